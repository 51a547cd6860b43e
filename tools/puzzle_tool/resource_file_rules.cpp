/*
 * Checks the files that lie beside the catalogue. The helpers look at one file each and return a
 * short reason, or an empty string when it passes; the public functions choose the files, put the
 * path in front of the reason and append the line. A bad file does not stop the walk, so one run
 * lists the faults of all the files visited.
 */
#include "tools/puzzle_tool/resource_file_rules.h"


#include <nlohmann/json.hpp>
#include <set>

#include "engine/gfx/image.h"
#include "nonogram/picture.h"
#include "tools/puzzle_tool/catalogue.h"
#include "game/support/game_facts.h"

namespace puzzle_tool {
namespace {

std::string CheckLocalizationFile(const std::filesystem::path& path) {
  const nonogram::Result<std::vector<std::uint8_t>> bytes = nonogram::ReadFileBytes(path);
  if (!bytes.ok()) return "cannot be read";
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(bytes.value().begin(), bytes.value().end());
  } catch (const nlohmann::json::exception& error) {
    return std::string("not valid JSON (") + error.what() + ")";
  }
  const auto texts = document.is_object() ? document.find("texts") : document.end();
  // The object test comes first, so `texts` is dereferenced only after it was found in a real
  // object.
  if (!document.is_object() || texts == document.end() || !texts->is_array()) {
    return "has no \"texts\" array";
  }
  if (static_cast<int>(texts->size()) != GameFacts::kLanguageCount) {
    // The message spells out the number and the languages, so it has to change together with
    // kLanguageCount.
    return "\"texts\" has " + std::to_string(texts->size()) +
           " entries; it needs 3 (English, Korean, Japanese)";
  }
  for (const auto& text : *texts) {
    // Must precede get<std::string>(), which throws on any other JSON type, here outside the try
    // block.
    if (!text.is_string()) return "\"texts\" holds something other than strings";
    if (text.get<std::string>().empty()) return "\"texts\" holds an empty text";
  }
  return {};
}

// Decodes the whole picture: a file whose header reads fine may still be cut short.
std::string CheckPng(const std::filesystem::path& path) {
  const nonogram::Result<std::vector<std::uint8_t>> bytes = nonogram::ReadFileBytes(path);
  if (!bytes.ok()) return "missing";
  // Tested before decoding, so that a file of another kind is named as such and not called a
  // damaged PNG.
  if (!nonogram::HasPngSignature(bytes.value())) return "not a PNG picture";
  if (!eng::DecodeImage(bytes.value()).ok()) return "damaged PNG";
  return {};
}

std::string CheckWave(const std::filesystem::path& path) {
  const nonogram::Result<std::vector<std::uint8_t>> bytes = nonogram::ReadFileBytes(path);
  if (!bytes.ok()) return "missing";
  const std::vector<std::uint8_t>& b = bytes.value();
  // The length test keeps the comparison inside the data: the tag at 8 needs at least 12 bytes.
  // Only these two tags of the RIFF header are looked at, not the sound data.
  const auto tagAt = [&b](std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
  };
  if (!tagAt(0, "RIFF") || !tagAt(8, "WAVE")) return "not a WAVE sound";
  return {};
}

}  // namespace

void CheckLocalization(const std::filesystem::path& resourceDir, std::vector<std::string>& faults) {
  const std::filesystem::path folder = LocalizationFolder(resourceDir);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    faults.push_back("JsonFiles/Localization: folder missing");
    return;
  }
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string where = "JsonFiles/Localization/" + entry.path().filename().string();
    // The game loads every file there and takes the key from the name without extension.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") {
      faults.push_back(where + ": not a localization file (<key>.json)");
      continue;
    }
    // Recorded before the contents are checked, so a broken howto1.json is reported once, for its
    // contents, and not again as missing.
    keys.insert(entry.path().stem().string());
    if (std::string fault = CheckLocalizationFile(entry.path()); !fault.empty()) {
      faults.push_back(where + ": " + fault);
    }
  }
  // Runs one way only: a file whose key is not on the list is held to the format but is no fault
  // in itself.
  for (const std::string& key : GameFacts::RequiredTextKeys()) {
    if (keys.count(key) == 0) {
      faults.push_back("JsonFiles/Localization/" + key +
                       ".json: missing; the game asks for "
                       "the text \"" +
                       key + "\"");
    }
  }
}

// Pictures are numbered by chapter position from 0, so eleven chapters need 0.png to 10.png in
// both folders, 22 files in all.
void CheckChapterPictures(const std::filesystem::path& resourceDir, int chapterCount,
                          std::vector<std::string>& faults) {
  for (const char* folder : {"SmallBGImages", "DownloadBGImages"}) {
    for (int index = 0; index < chapterCount; ++index) {
      const std::string name = std::string(folder) + "/" + std::to_string(index) + ".png";
      if (std::string fault = CheckPng(resourceDir / name); !fault.empty()) {
        faults.push_back(name + ": " + fault + "; every chapter needs both its pictures");
      }
    }
  }
}

void CheckEffects(const std::filesystem::path& resourceDir, std::vector<std::string>& faults) {
  // The file name is the effect's name plus ".wav", so "wrong" is looked for at
  // Sounds/Efx/wrong.wav.
  for (std::string_view effect : GameFacts::kEffectNames) {
    const std::string name = "Sounds/Efx/" + std::string(effect) + ".wav";
    if (std::string fault = CheckWave(resourceDir / name); !fault.empty()) {
      faults.push_back(name + ": " + fault + "; the game plays the effect \"" +
                       std::string(effect) + "\"");
    }
  }
}

}  // namespace puzzle_tool
