#include "game/catalogue/chapter_file.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Gridlo {
namespace {

using nlohmann::json;
using JsonClass::BigStage;
using JsonClass::Chapter;
using JsonClass::LocalizedTexts;
using JsonClass::StageInfo;

template <class T>
void ReadMember(const json& object, const char* key, T& field) {
  auto it = object.find(key);
  if (it != object.end() && !it->is_null()) it->get_to(field);
}

// Whole numbers only, within range: a fraction or a huge value is a fault, not a cast.
void ReadMember(const json& object, const char* key, int& field) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw std::runtime_error(std::string("\"") + key + "\" is out of range");
  field = static_cast<int>(value);
}

void ReadTexts(const json& object, const char* key, LocalizedTexts& texts) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
  for (std::size_t i = 0; i < texts.size() && i < it->size(); ++i)
    if (!(*it)[i].is_null()) (*it)[i].get_to(texts[i]);
}

StageInfo ReadStage(const json& o) {
  StageInfo s;
  ReadMember(o, "uniqueKey", s.uniqueKey);
  ReadTexts(o, "name", s.name);
  ReadMember(o, "x", s.x);
  ReadMember(o, "y", s.y);
  ReadMember(o, "width", s.width);
  ReadMember(o, "height", s.height);
  ReadMember(o, "completed", s.completed);
  return s;
}

template <class T, class F>
void ReadList(const json& o, const char* key, std::vector<T>& out, F read) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
  for (const auto& item : *it) {
    if (!item.is_object())
      throw std::runtime_error(std::string("an entry of \"") + key + "\" is not an object");
    out.push_back(read(item));
  }
}

BigStage ReadBigStage(const json& o) {
  BigStage b;
  ReadTexts(o, "name", b.name);
  ReadMember(o, "xCount", b.xCount);
  ReadMember(o, "yCount", b.yCount);
  ReadList(o, "stageInfos", b.stageInfos, ReadStage);
  return b;
}

Chapter ReadChapter(const json& o) {
  if (!o.is_object()) throw std::runtime_error("the file does not hold a JSON object");
  Chapter c;
  ReadTexts(o, "name", c.name);
  ReadTexts(o, "info", c.info);
  ReadMember(o, "index", c.index);
  ReadList(o, "normalStages", c.normalStages, ReadStage);
  ReadList(o, "bigStages", c.bigStages, ReadBigStage);
  return c;
}

}  // namespace

std::vector<StageInfo*> FlattenStages(std::vector<Chapter>& chapters) {
  std::vector<StageInfo*> flat;
  for (auto& chapter : chapters) {
    for (auto& stage : chapter.normalStages) flat.push_back(&stage);
    for (auto& big : chapter.bigStages)
      for (auto& panel : big.stageInfos) flat.push_back(&panel);
  }
  return flat;
}

CatalogueResult LoadCatalogue(const std::vector<ChapterText>& files) {
  CatalogueResult result;
  for (const auto& file : files) {
    try {
      result.catalogue.chapters.push_back(ReadChapter(json::parse(file.text)));
    } catch (const std::exception& e) {
      result.error = "chapter file " + file.name + " cannot be read: " + e.what();
      result.catalogue = {};
      return result;
    }
  }
  result.catalogue.stageInfos = FlattenStages(result.catalogue.chapters);
  return result;
}

}  // namespace Gridlo
