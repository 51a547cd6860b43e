// Readable type names, written the way the game's logs spell them: namespace and
// class joined with a point ("Ubo.ScreenMgr"), or the bare class name.
#pragma once

#include <string>
#include <typeinfo>

namespace eng {

std::string DemangledTypeName(const std::type_info& type);

// "Ubo.ScreenMgr" for Ubo::ScreenMgr, "GameMgr" for a type without namespace.
template <class T>
std::string FullTypeName() {
  return DemangledTypeName(typeid(T));
}

// The class name alone, without namespaces.
template <class T>
std::string ShortTypeName() {
  std::string full = FullTypeName<T>();
  auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace eng
