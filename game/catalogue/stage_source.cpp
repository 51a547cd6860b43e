/*
 * Cuts a stage key at its first colon. The result is a view into the caller's key, so the key must
 * outlive it.
 */
#include "game/catalogue/stage_source.h"

namespace Gridlo {

std::string_view StageKeyPrefix(std::string_view key) {
  const auto colon = key.find(':');
  return colon == std::string_view::npos ? std::string_view() : key.substr(0, colon);
}

}  // namespace Gridlo
