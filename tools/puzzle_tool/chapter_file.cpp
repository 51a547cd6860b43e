/*
 * Turns the JSON text of one chapter into records, collecting faults of type instead of stopping
 * at the first. ParseChapter parses the text and then walks it with one MemberReader per object;
 * nested lists go through Objects, whose callback builds a reader with a longer path. A fault can
 * therefore name its exact place, such as bigStages[0].stageInfos[2].width. A member that is
 * missing or of the wrong type leaves its field at the default, and reading goes on.
 */
#include "tools/puzzle_tool/chapter_file.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace puzzle_tool {
namespace {

using nlohmann::json;

// Reads the members of one JSON object into record fields, noting type faults.
class MemberReader {
 public:
  // Keeps references to the object, the file name and the fault list, so a reader must not outlive
  // them. The path is its own copy.
  MemberReader(const json& object, std::string path, const std::string& where,
               std::vector<std::string>& faults)
      : object_(object), path_(std::move(path)), where_(where), faults_(faults) {}

  void Int(const char* member, int& out) {
    const json* value = Find(member);
    if (value == nullptr) return;
    // The type test comes first because the comparisons make sense for whole numbers only. 3.0 is
    // a float to the library and is refused, as is 2147483648, one above the largest int.
    if (!value->is_number_integer() || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
      Fault(member, "is not a whole number that fits in 32 bits");
      return;
    }
    out = value->get<int>();
  }

  void Text(const char* member, std::string& out) {
    const json* value = Find(member);
    if (value == nullptr) return;
    if (!value->is_string()) {
      Fault(member, "is not a string");
      return;
    }
    out = value->get<std::string>();
  }

  void Texts(const char* member, std::vector<std::string>& out) {
    const json* value = Find(member);
    if (value == nullptr) return;
    if (!value->is_array()) {
      Fault(member, "is not an array of strings");
      return;
    }
    for (const json& text : *value) {
      if (!text.is_string()) {
        Fault(member, "is not an array of strings");
        // Drops the texts taken so far: ["a", 5] leaves an empty list, not half of one.
        out.clear();
        return;
      }
      out.push_back(text.get<std::string>());
    }
  }

  // Stores nothing, as the records have no field for such a member; only its type is checked.
  void Bool(const char* member) {
    const json* value = Find(member);
    if (value != nullptr && !value->is_boolean()) Fault(member, "is not true or false");
  }

  // Calls read(element, pathOfElement) for each object of an array member.
  template <typename Read>
  void Objects(const char* member, Read read) {
    const json* value = Find(member);
    if (value == nullptr) return;
    if (!value->is_array()) {
      Fault(member, "is not an array");
      return;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
      const std::string path = Join(member) + "[" + std::to_string(i) + "]";
      if (!(*value)[i].is_object()) {
        faults_.push_back(where_ + ": " + path + " is not an object");
        // The paths keep counting over a skipped element, but the records close up: if element 1
        // is no object, element 2 becomes the second record while its faults still say [2].
        continue;
      }
      read((*value)[i], path);
    }
  }

 private:
  // Points into the parsed document, so the result is valid only while that lives. A member whose
  // value is JSON null is found, and its reader then reports the wrong type; only an absent one
  // gives nullptr.
  const json* Find(const char* member) const {
    const auto found = object_.find(member);
    return found == object_.end() ? nullptr : &*found;
  }

  std::string Join(const char* member) const {
    // The top-level object has an empty path, giving "index"; further down it gives
    // "normalStages[3].width".
    return path_.empty() ? member : path_ + "." + member;
  }

  void Fault(const char* member, const char* problem) {
    faults_.push_back(where_ + ": " + Join(member) + " " + problem);
  }

  const json& object_;
  std::string path_;
  const std::string& where_;
  std::vector<std::string>& faults_;
};

StageRecord ReadStage(const json& object, const std::string& path, const std::string& where,
                      std::vector<std::string>& faults) {
  StageRecord stage;
  MemberReader reader(object, path, where, faults);
  reader.Text("uniqueKey", stage.uniqueKey);
  reader.Texts("name", stage.name);
  reader.Int("x", stage.x);
  reader.Int("y", stage.y);
  reader.Int("width", stage.width);
  reader.Int("height", stage.height);
  reader.Bool("completed");
  return stage;
}

}  // namespace

ChapterRecord ParseChapter(std::string_view text, const std::string& where,
                           std::vector<std::string>& faults) {
  ChapterRecord chapter;
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    faults.push_back(where + ": not valid JSON (" + error.what() + ")");
    // Both early returns give back a chapter with default values, so a caller tells failure from
    // the fault list, not from the record.
    return chapter;
  }
  if (!document.is_object()) {
    faults.push_back(where + ": does not hold a JSON object");
    return chapter;
  }
  MemberReader reader(document, "", where, faults);
  reader.Texts("name", chapter.name);
  reader.Texts("info", chapter.info);
  reader.Int("index", chapter.index);
  // The callbacks capture by reference, which holds because Objects calls them before it returns
  // and does not keep them.
  reader.Objects("normalStages", [&](const json& stage, const std::string& path) {
    chapter.normalStages.push_back(ReadStage(stage, path, where, faults));
  });
  reader.Objects("bigStages", [&](const json& big, const std::string& path) {
    BigStageRecord record;
    MemberReader bigReader(big, path, where, faults);
    bigReader.Texts("name", record.name);
    bigReader.Int("xCount", record.xCount);
    bigReader.Int("yCount", record.yCount);
    // `stagePath` already contains the path of the big stage, since bigReader was built with it.
    bigReader.Objects("stageInfos", [&](const json& stage, const std::string& stagePath) {
      record.stageInfos.push_back(ReadStage(stage, stagePath, where, faults));
    });
    // Moved only after its members and panels are read; `record` is not used again.
    chapter.bigStages.push_back(std::move(record));
  });
  return chapter;
}

}  // namespace puzzle_tool
