/*
 * Loads the numbered chapter files of a resource folder and flattens their stages into one
 * game-wide list. Faults are collected as lines of text instead of stopping the load, so one run
 * can report many of them. A chapter's place in the sorted list, not the number in its file name,
 * is its index from then on, and FlatStageList hands out pointers into the loaded catalogue.
 */
#include "tools/puzzle_tool/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/catalogue/chapter_file.h"
#include "game/support/game_facts.h"
#include "nonogram/picture.h"

namespace puzzle_tool {

std::filesystem::path ChapterFolder(const std::filesystem::path& resourceDir) {
  return resourceDir / GameFacts::kChapterFolder;
}

std::filesystem::path LocalizationFolder(const std::filesystem::path& resourceDir) {
  return resourceDir / GameFacts::kLocalizationFolder;
}

long long CanonicalNumber(const std::string& text) {
  // Nine digits at most keeps stoll within range. "0" gives 0, while "007", "-1" and an empty text
  // give -1, so no two different texts give the same number.
  if (text.empty() || text.size() > 9) return -1;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return -1;
  }
  if (text.size() > 1 && text.front() == '0') return -1;
  return std::stoll(text);
}

Catalogue LoadCatalogue(const std::filesystem::path& resourceDir,
                        std::vector<std::string>& faults) {
  Catalogue catalogue;
  const std::filesystem::path folder = ChapterFolder(resourceDir);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    faults.push_back("JsonFiles/Chapter: folder missing");
    return catalogue;
  }
  std::vector<std::pair<long long, std::filesystem::path>> numbered;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const long long number = CanonicalNumber(entry.path().stem().string());
    // A stem that is not a canonical number, such as "01", is reported here and its file is left
    // out of the list.
    if (!entry.is_regular_file() || entry.path().extension() != ".json" || number < 0) {
      faults.push_back("JsonFiles/Chapter/" + name +
                       ": not a chapter file (chapter files are named <index>.json)");
      continue;
    }
    numbered.emplace_back(number, entry.path());
  }
  if (error) faults.push_back("JsonFiles/Chapter: cannot be listed (" + error.message() + ")");
  // Sorting by number puts 2 before 10, which sorting by file name would not.
  std::sort(numbered.begin(), numbered.end());

  for (const auto& [number, path] : numbered) {
    const std::string where = "JsonFiles/Chapter/" + path.filename().string();
    const int position = static_cast<int>(catalogue.chapters.size());
    // With files 0, 1 and 3, the last has position 2 and is reported, yet still loaded. Each file
    // after a gap is reported as well.
    if (number != position) {
      faults.push_back(where +
                       ": chapter files must be numbered 0, 1, 2 ... without gaps; this "
                       "one loads at position " +
                       std::to_string(position));
    }
    const nonogram::Result<std::vector<std::uint8_t>> bytes = nonogram::ReadFileBytes(path);
    catalogue.fileNames.push_back(where);
    if (!bytes.ok()) {
      faults.push_back(where + ": cannot be read");
      // An empty chapter holds the place, so `chapters` and `fileNames` stay the same length and
      // later chapters keep their positions.
      catalogue.chapters.emplace_back();
      continue;
    }
    const std::string text(bytes.value().begin(), bytes.value().end());
    Gridlo::ChapterFileRead read = Gridlo::ReadChapterFile(text, where);
    faults.insert(faults.end(), read.faults.begin(), read.faults.end());
    catalogue.chapters.push_back(std::move(read.chapter));
  }
  return catalogue;
}

// The entries point into `catalogue`, so it has to outlive the list, and its chapter and stage
// vectors must not be changed while the list is in use.
std::vector<FlatStage> FlatStageList(const Catalogue& catalogue) {
  std::vector<FlatStage> flat;
  for (std::size_t c = 0; c < catalogue.chapters.size(); ++c) {
    const JsonClass::Chapter& chapter = catalogue.chapters[c];
    const int position = static_cast<int>(c);
    for (const JsonClass::StageInfo& stage : chapter.normalStages) {
      flat.push_back({&stage, position, nullptr, 0});
    }
    // Panels follow all of the chapter's normal stages: two normal stages and a big stage of four
    // panels give six entries, the last four with panel 0 to 3.
    for (const JsonClass::BigStage& big : chapter.bigStages) {
      for (std::size_t p = 0; p < big.stageInfos.size(); ++p) {
        flat.push_back({&big.stageInfos[p], position, &big, static_cast<int>(p)});
      }
    }
  }
  return flat;
}

}  // namespace puzzle_tool
