// The device's system language, as a lower-case language code ("en", "ko", "ja", ...).
// On a desktop it comes from the locale variables; the command line can override it.
#pragma once

#include <functional>
#include <string>

namespace eng {

class DeviceLanguage {
 public:
  // The override when set, else the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that
  // names a language; "en" when none does. Read anew on every call.
  static std::string Current();
  static void SetOverride(std::string code);  // empty clears it

  // The language part of a locale text: "ko_KR.UTF-8" -> "ko", "ja:en" -> "ja",
  // "C" or "POSIX" -> "".
  static std::string CodeFromLocale(const std::string& locale);

  // Where the variables are read from; tests replace it.
  using Environment = std::function<const char*(const char*)>;
  static void SetEnvironment(Environment environment);
};

}  // namespace eng
