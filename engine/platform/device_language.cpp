/*
 * Finds a lower-case language code: the override first, then the first environment variable that
 * yields a code, then "en". The override and the environment lookup are process-wide and
 * replaceable, and are consulted anew on each call to Current.
 */
#include "engine/platform/device_language.h"

#include <cctype>
#include <cstdlib>

namespace eng {
namespace {

std::string& Override() {
  static std::string code;
  return code;
}

DeviceLanguage::Environment& Env() {
  static DeviceLanguage::Environment env = [](const char* name) { return std::getenv(name); };
  return env;
}

}  // namespace

std::string DeviceLanguage::CodeFromLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    // Stops at the first character that is not a letter: "pt_BR.UTF-8" gives "pt", and the list
    // "de:en" gives "de".
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C" and "POSIX" name no language; the empty result makes Current try the next variable.
  if (code == "c" || code == "posix") return {};
  return code;
}

std::string DeviceLanguage::Current() {
  if (!Override().empty()) return Override();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = Env()(name);
    if (!value || !*value) continue;
    const std::string code = CodeFromLocale(value);
    if (!code.empty()) return code;
  }
  return "en";
}

void DeviceLanguage::SetOverride(std::string code) { Override() = std::move(code); }

void DeviceLanguage::SetEnvironment(Environment environment) {
  // An empty function restores the real environment, so Current can call the lookup without a
  // check.
  Env() = environment ? std::move(environment)
                      : Environment([](const char* name) { return std::getenv(name); });
}

}  // namespace eng
