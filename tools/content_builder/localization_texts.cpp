/*
 * Turns one JSON file of keys, each with three texts, into a small JSON file per key.
 * LoadLocalizedTexts checks everything while reading and throws ContentError at the first problem,
 * so its caller gets a complete map or none. WriteLocalizationFiles checks nothing itself and
 * relies on that, since each key becomes a file name.
 */
#include "tools/content_builder/localization_texts.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/support/game_facts.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/text_file.h"

using nlohmann::json;

namespace content {
namespace {

// Keeps separators and dots out of the file names made from keys. The explicit ranges do not
// depend on the locale.
bool IsSafeKey(const std::string& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Counts newlines plus one, so a trailing newline adds a line: "a\n" has two.
std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

std::vector<std::string> RequiredTextKeys() { return GameFacts::RequiredTextKeys(); }

LocalizedTexts LoadLocalizedTexts(const std::string& path) {
  const json root = ReadJsonFile(path);
  if (!root.is_object()) throw ContentError(path, "expected an object of keys");
  LocalizedTexts texts;
  for (const auto& item : root.items()) {
    const std::string where = path + " key \"" + item.key() + "\"";
    if (!IsSafeKey(item.key())) throw ContentError(where, "a key may hold only letters, digits and '_'");
    const json& value = item.value();
    if (!value.is_array() || value.size() != 3)
      throw ContentError(where, "must be an array of 3 texts (English, Korean, Japanese)");
    Texts3 entry;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!value[i].is_string() || value[i].get<std::string>().empty())
        throw ContentError(where, "entry " + std::to_string(i) + " must be a non-empty text");
      entry[i] = value[i].get<std::string>();
    }
    // Pages show one line per text widget, so every language needs the same lines.
    if (LineCount(entry[1]) != LineCount(entry[0]) || LineCount(entry[2]) != LineCount(entry[0]))
      throw ContentError(where, "the three languages must have the same number of lines");
    texts[item.key()] = entry;
  }
  // Checks only for absent keys; keys beyond the required ones are accepted and written too.
  for (const std::string& key : RequiredTextKeys())
    if (texts.find(key) == texts.end()) throw ContentError(path, "missing key \"" + key + "\"");
  return texts;
}

// Does not clear the folder, so files of keys no longer in `texts` stay there.
void WriteLocalizationFiles(const LocalizedTexts& texts, const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [key, entry] : texts) {
    // The position in the array is what identifies the language, so the order of loading is kept.
    const json file = {{"texts", json::array({entry[0], entry[1], entry[2]})}};
    WriteTextFile((std::filesystem::path(folder) / (key + ".json")).string(), file.dump(2) + "\n");
  }
}

}  // namespace content
