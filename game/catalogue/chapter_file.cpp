/*
 * Turns chapter texts into a checked catalogue. LoadCatalogue parses each file into records,
 * flattens their stages into one list, and checks the whole only if reading found no fault. Faults
 * are collected as lines of text instead of stopping at the first, so one run can report many. The
 * result is either a complete catalogue or the faults. The flat order matters throughout:
 * CheckCatalogue counts positions in the same order in which FlattenStages lists the stages.
 */
#include "game/catalogue/chapter_file.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/platform/json_int32.h"
#include "game/support/game_facts.h"

namespace Gridlo {
namespace {

using nlohmann::json;
using JsonClass::BigStage;
using JsonClass::Chapter;
using JsonClass::LocalizedTexts;
using JsonClass::StageInfo;

// Reads the members of one JSON object into record fields, noting every fault.
class MemberReader {
 public:
  // The object, `where` and the fault list are held by reference and must outlive the reader; only
  // the path is its own.
  MemberReader(const json& object, std::string path, const std::string& where, std::vector<std::string>& faults)
      : object_(object), path_(std::move(path)), where_(where), faults_(faults) {}

  // A faulty member leaves `out` as it was, so reading goes on with the remaining members.
  void Int(const char* member, int& out) {
    const json* value = Find(member);
    if (!value) return;
    const eng::Result<std::int32_t> number = eng::ReadJsonInt32(*value);
    if (!number) return Fault(member, number.error().message);
    out = number.value();
  }

  void Text(const char* member, std::string& out) {
    const json* value = Find(member);
    if (!value) return;
    if (!value->is_string()) return Fault(member, "is not a string");
    out = value->get<std::string>();
  }

  // All tests come before the first write, so `out` is never half filled. Element types are tested
  // before the count: a list of one string and one number is reported as not being strings, not as
  // having 2 texts.
  void Texts(const char* member, LocalizedTexts& out) {
    const json* value = Find(member);
    if (!value) return;
    if (!value->is_array()) return Fault(member, "is not an array of strings");
    for (const json& text : *value)
      if (!text.is_string()) return Fault(member, "is not an array of strings");
    if (value->size() != out.size())
      return Fault(member, "has " + std::to_string(value->size()) + " texts; it needs 3 (English, Korean, Japanese)");
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = (*value)[i].get<std::string>();
  }

  void Bool(const char* member, bool& out) {
    const json* value = Find(member);
    if (!value) return;
    if (!value->is_boolean()) return Fault(member, "is not true or false");
    out = value->get<bool>();
  }

  // Calls read(element, pathOfElement) for each object of an array member.
  template <typename Read>
  void Objects(const char* member, Read read) {
    const json* value = Find(member);
    if (!value) return;
    if (!value->is_array()) return Fault(member, "is not an array");
    for (std::size_t i = 0; i < value->size(); ++i) {
      // Paths nest through Join: a panel reads as "bigStages[1].stageInfos[0]".
      const std::string path = Join(member) + "[" + std::to_string(i) + "]";
      if (!(*value)[i].is_object()) {
        // A skipped element leaves no gap: in a list whose second element is a number, the third
        // is stored at position 1 while its path still says [2].
        faults_.push_back(where_ + ": " + path + " is not an object");
        continue;
      }
      read((*value)[i], path);
    }
  }

 private:
  // Treats null like an absent member. The pointer refers into the JSON object and is good only as
  // long as that is unchanged.
  const json* Find(const char* member) const {
    const auto found = object_.find(member);
    return found == object_.end() || found->is_null() ? nullptr : &*found;
  }
  std::string Join(const char* member) const { return path_.empty() ? member : path_ + "." + member; }
  void Fault(const char* member, const std::string& problem) { faults_.push_back(where_ + ": " + Join(member) + " " + problem); }

  const json& object_;
  std::string path_;
  const std::string& where_;
  std::vector<std::string>& faults_;
};

// Only types are checked here; sizes, keys and positions wait for CheckCatalogue, which knows the
// whole list.
StageInfo ReadStage(const json& object, const std::string& path, const std::string& where,
                    std::vector<std::string>& faults) {
  StageInfo stage;
  MemberReader reader(object, path, where, faults);
  reader.Text("uniqueKey", stage.uniqueKey);
  reader.Texts("name", stage.name);
  reader.Int("x", stage.x);
  reader.Int("y", stage.y);
  reader.Int("width", stage.width);
  reader.Int("height", stage.height);
  reader.Bool("completed", stage.completed);
  return stage;
}

std::string Size(long long width, long long height) { return std::to_string(width) + "x" + std::to_string(height); }

// Checks what a stage can show by itself; its key depends on its position and is checked by the
// caller.
void CheckStage(const StageInfo& stage, const std::string& where, std::optional<PictureSize> picture,
                std::vector<std::string>& faults) {
  const std::string subject = where + ": " + DescribeStage(stage);
  if (stage.width < 1 || stage.height < 1 || stage.width > GameFacts::kMaxStageSide ||
      stage.height > GameFacts::kMaxStageSide) {
    faults.push_back(subject + ": size " + Size(stage.width, stage.height) +
                     "; width and height must be at least 1 and at most " + std::to_string(GameFacts::kMaxStageSide));
    // Stops here so that the rectangle test below works only with sides in range.
    return;
  }
  // In 64 bits: hostile files may hold coordinates near the ends of the 32-bit range.
  const long long right = static_cast<long long>(stage.x) + stage.width;
  const long long top = static_cast<long long>(stage.y) + stage.height;
  // Touching the edge counts as inside: x = 90 with width 10 fits a picture 100 wide, while x = 91
  // does not.
  if (picture && (stage.x < 0 || stage.y < 0 || right > picture->width || top > picture->height)) {
    faults.push_back(subject + ": rectangle at (" + std::to_string(stage.x) + ", " + std::to_string(stage.y) +
                     ") of " + Size(stage.width, stage.height) + " is not inside the " +
                     Size(picture->width, picture->height) + " total picture");
  }
}

}  // namespace

// Uses the first of the three names, the English one, and fills in for an empty key or name so
// that the fault line still reads clearly.
std::string DescribeStage(const StageInfo& stage) {
  return "stage " + (stage.uniqueKey.empty() ? std::string("(no key)") : stage.uniqueKey) + " " +
         (stage.name[0].empty() ? std::string("(no name)") : "\"" + stage.name[0] + "\"");
}

std::string DescribeBigStage(const BigStage& big) {
  return "big stage " + (big.name[0].empty() ? std::string("(no name)") : "\"" + big.name[0] + "\"");
}

// Text that is not JSON, or not an object at the top, ends the read with one fault and a default
// chapter. Later faults only add up, and the chapter keeps what could be read.
ChapterFileRead ReadChapterFile(std::string_view text, const std::string& name) {
  ChapterFileRead read;
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    // Numbers too large for a double are out_of_range, not parse errors.
    read.faults.push_back(name + ": not valid JSON (" + error.what() + ")");
    return read;
  }
  if (!document.is_object()) {
    read.faults.push_back(name + ": does not hold a JSON object");
    return read;
  }
  Chapter& chapter = read.chapter;
  std::vector<std::string>& faults = read.faults;
  // The empty path makes top-level members appear by their bare name, without a leading dot.
  MemberReader reader(document, "", name, faults);
  reader.Texts("name", chapter.name);
  reader.Texts("info", chapter.info);
  reader.Int("index", chapter.index);
  reader.Objects("normalStages", [&](const json& stage, const std::string& path) {
    chapter.normalStages.push_back(ReadStage(stage, path, name, faults));
  });
  reader.Objects("bigStages", [&](const json& object, const std::string& path) {
    BigStage big;
    MemberReader bigReader(object, path, name, faults);
    bigReader.Texts("name", big.name);
    bigReader.Int("xCount", big.xCount);
    bigReader.Int("yCount", big.yCount);
    bigReader.Objects("stageInfos", [&](const json& stage, const std::string& stagePath) {
      big.stageInfos.push_back(ReadStage(stage, stagePath, name, faults));
    });
    // Added even when some of its members were faulty; LoadCatalogue refuses the whole catalogue
    // in that case.
    chapter.bigStages.push_back(std::move(big));
  });
  return read;
}

std::vector<std::string> CheckCatalogue(const std::vector<Chapter>& chapters, const std::vector<std::string>& fileNames,
                                        std::optional<PictureSize> totalPicture) {
  std::vector<std::string> faults;
  // Runs on across chapters: after 3 normal stages and a big stage of 2 x 2 panels, which take
  // keys 0 to 2 and 3 to 6, the next chapter starts at 7.
  std::size_t flatPosition = 0;
  for (std::size_t p = 0; p < chapters.size(); ++p) {
    const Chapter& chapter = chapters[p];
    const std::string where = p < fileNames.size() ? fileNames[p] : "chapter " + std::to_string(p);
    if (chapter.index != static_cast<int>(p))
      faults.push_back(where + ": index is " + std::to_string(chapter.index) + " but the chapter loads at position " +
                       std::to_string(p));
    // Completion flag i belongs to the stage at position i: the key must say so.
    auto checkStage = [&](const StageInfo& stage) {
      // Compared as text, so "07" is a fault at position 7.
      if (stage.uniqueKey != std::to_string(flatPosition))
        faults.push_back(where + ": " + DescribeStage(stage) + ": key must be \"" + std::to_string(flatPosition) +
                         "\", its position in the stage list");
      // Counts on after a wrong key too, so that one bad key does not make the following ones look
      // wrong.
      ++flatPosition;
      CheckStage(stage, where, totalPicture, faults);
    };
    for (const StageInfo& stage : chapter.normalStages) checkStage(stage);
    for (const BigStage& big : chapter.bigStages) {
      const std::string subject = where + ": " + DescribeBigStage(big);
      // Tested before the product, since -2 x -2 would otherwise match a list of 4 panels.
      if (big.xCount < 1 || big.yCount < 1) {
        faults.push_back(subject + ": " + Size(big.xCount, big.yCount) + " panels; xCount and yCount must be at least 1");
      } else if (const long long panels = static_cast<long long>(big.xCount) * big.yCount;
                 static_cast<long long>(big.stageInfos.size()) != panels) {
        faults.push_back(subject + ": " + std::to_string(big.stageInfos.size()) + " panels but xCount x yCount is " +
                         std::to_string(panels));
      }
      // The panels are checked even when their number is wrong, because each still takes a place
      // in the flat list.
      for (const StageInfo& panel : big.stageInfos) checkStage(panel);
    }
  }
  return faults;
}

// The pointers lead into the chapters' own stage vectors, so adding or removing stages there can
// leave them dangling, and the list must then be built again.
std::vector<StageInfo*> FlattenStages(std::vector<Chapter>& chapters) {
  std::vector<StageInfo*> flat;
  for (auto& chapter : chapters) {
    for (auto& stage : chapter.normalStages) flat.push_back(&stage);
    for (auto& big : chapter.bigStages)
      for (auto& panel : big.stageInfos) flat.push_back(&panel);
  }
  return flat;
}

// Three faults give the first followed by "(and 2 more)"; the fixed text covers an empty list,
// which has no front().
std::string CatalogueFaults::Summary() const {
  if (faults.empty()) return "the catalogue is not sound";
  std::string summary = faults.front();
  if (faults.size() > 1) summary += " (and " + std::to_string(faults.size() - 1) + " more)";
  return summary;
}

CatalogueResult LoadCatalogue(const std::vector<ChapterText>& files, std::optional<PictureSize> totalPicture) {
  Catalogue catalogue;
  CatalogueFaults faults;
  std::vector<std::string> names;
  for (const auto& file : files) {
    ChapterFileRead read = ReadChapterFile(file.text, file.name);
    // Faults are gathered from all files before any decision, so a bad first file does not hide
    // those in the second.
    faults.faults.insert(faults.faults.end(), read.faults.begin(), read.faults.end());
    catalogue.chapters.push_back(std::move(read.chapter));
    names.push_back(file.name);
  }
  // Built after the loop, when no further push_back can relocate the chapters.
  catalogue.stageInfos = FlattenStages(catalogue.chapters);
  // After a reading fault the check would mislead: unread members hold defaults and skipped
  // elements shift the positions behind them, giving faults that merely follow from the first.
  if (faults.faults.empty()) faults.faults = CheckCatalogue(catalogue.chapters, names, totalPicture);
  if (!faults.faults.empty()) return faults;
  // Catalogue cannot be copied, so it is moved into the result, which keeps the stage pointers
  // valid.
  return catalogue;
}

}  // namespace Gridlo
