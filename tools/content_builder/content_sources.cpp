/*
 * Reads themes and chapters from JSON, loads the pictures they name, and stops with a ContentError
 * at the first problem. LoadThemes has to run first, because LoadChapters checks theme names
 * against its map. The helpers pass along a `where` text that grows more exact on the way down,
 * from file to stage to picture, and becomes the start of the message. When a rules object is
 * given, stages go to it as they are read.
 */
#include "tools/content_builder/content_sources.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "game/support/game_facts.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/content_rules_check.h"
#include "tools/content_builder/text_file.h"
#include "tools/content_builder/text_grid.h"
#include "nonogram/colour_contrast.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace content {
namespace {

// The length test comes first, as the subtraction would wrap around for a text shorter than the
// suffix. Case matters, so ".PNG" does not match ".png".
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Refusing unknown members catches a misspelt optional one, such as "icon" or "bigStages", which
// would otherwise be skipped in silence. It also ensures that the value is an object before the
// readers look up members in it.
void RequireOnlyMembers(const json& object, std::initializer_list<const char*> allowed,
                        const std::string& where) {
  if (!object.is_object()) throw ContentError(where, "expected a JSON object");
  for (const auto& item : object.items()) {
    const bool known = std::any_of(allowed.begin(), allowed.end(),
                                   [&](const char* name) { return item.key() == name; });
    if (!known) throw ContentError(where, "unknown member \"" + item.key() + "\"");
  }
}

// The reference points into `object`, which must outlive it.
const json& Member(const json& object, const char* name, const std::string& where) {
  const auto it = object.find(name);
  if (it == object.end()) throw ContentError(where, std::string("missing member \"") + name + "\"");
  return *it;
}

Texts3 ReadTexts3(const json& object, const char* name, const std::string& where) {
  const json& value = Member(object, name, where);
  const std::string what = where + " \"" + name + "\"";
  if (!value.is_array() || value.size() != 3)
    throw ContentError(what, "must be an array of 3 texts (English, Korean, Japanese)");
  Texts3 texts;
  // The order is fixed: entry 0 is the English text, which LoadChapters uses to tell chapters and
  // big stages apart.
  for (std::size_t i = 0; i < 3; ++i) {
    if (!value[i].is_string() || value[i].get<std::string>().empty())
      throw ContentError(what, "entry " + std::to_string(i) + " must be a non-empty text");
    texts[i] = value[i].get<std::string>();
  }
  return texts;
}

int ReadInt(const json& object, const char* name, const std::string& where) {
  const json& value = Member(object, name, where);
  // A number written with a fraction, even 3.0, is refused rather than cut down.
  if (!value.is_number_integer()) throw ContentError(where, std::string("\"") + name + "\" must be an integer");
  return value.get<int>();
}

std::string ReadString(const json& object, const char* name, const std::string& where) {
  const json& value = Member(object, name, where);
  if (!value.is_string()) throw ContentError(where, std::string("\"") + name + "\" must be a text");
  return value.get<std::string>();
}

void CheckStageSize(int width, int height, const std::string& where) {
  if (!IsAllowedStageSide(width) || !IsAllowedStageSide(height))
    throw ContentError(where, "stage size " + std::to_string(width) + "x" + std::to_string(height) +
                                  " is not allowed (sides 5, 10, 15, 20, 25 or 30)");
}

// Names the chapter file as well as the picture, so a mistyped path is easy to find.
Image LoadPictureFor(const std::string& picturesDir, const std::string& picture, const std::string& where) {
  try {
    return DarkenedForTheBoard(LoadPicture((fs::path(picturesDir) / picture).string()));
  } catch (const ContentError& e) {
    // The caught message is kept behind `where`; a wrong file ending, for example, reads "where:
    // path: a picture must be a .png file or a .txt grid".
    throw ContentError(where, e.what());
  }
}

StageSource ReadStage(const json& object, const std::string& picturesDir, const std::string& where) {
  RequireOnlyMembers(object, {"name", "picture"}, where);
  StageSource stage;
  stage.name = ReadTexts3(object, "name", where);
  stage.picturePath = ReadString(object, "picture", where);
  stage.picture = LoadPictureFor(picturesDir, stage.picturePath, where);
  // From here on the picture is loaded, so faults in its size or content name it too.
  const std::string named = where + " (" + stage.picturePath + ")";
  CheckStageSize(stage.picture.Width(), stage.picture.Height(), named);
  if (stage.picture.CellCount() == 0) throw ContentError(named, "picture has no cell to colour");
  return stage;
}

BigStageSource ReadBigStage(const json& object, const std::string& picturesDir, const std::string& where) {
  RequireOnlyMembers(object, {"name", "picture", "panels"}, where);
  BigStageSource big;
  big.name = ReadTexts3(object, "name", where);
  big.picturePath = ReadString(object, "picture", where);
  const json& panels = Member(object, "panels", where);
  // Type and length are tested before the entries are, since indexing past the end of a constant
  // JSON array is undefined.
  if (!panels.is_array() || panels.size() != 2 || !panels[0].is_number_integer() ||
      !panels[1].is_number_integer())
    throw ContentError(where, "\"panels\" must be [columns, rows]");
  big.xCount = panels[0].get<int>();
  big.yCount = panels[1].get<int>();
  // Must come before the remainders below, which would divide by zero for a count of 0. The limits
  // are tested before the product, so it stays small; 1 by 1 is refused because a single panel is
  // no big stage.
  if (big.xCount < 1 || big.yCount < 1 || big.xCount > kMaxPanelCount || big.yCount > kMaxPanelCount ||
      big.xCount * big.yCount < 2)
    throw ContentError(where, "\"panels\" must be 1 to 4 columns by 1 to 4 rows, at least two panels");
  big.picture = LoadPictureFor(picturesDir, big.picturePath, where);
  const std::string named = where + " (" + big.picturePath + ")";
  // The panels must share the picture out without a remainder: 41 cells across cannot make 2
  // columns. The stage size rule then applies to one panel, not to the whole picture.
  if (big.picture.Width() % big.xCount != 0 || big.picture.Height() % big.yCount != 0)
    throw ContentError(named, "picture " + std::to_string(big.picture.Width()) + "x" +
                                  std::to_string(big.picture.Height()) + " does not split into " +
                                  std::to_string(big.xCount) + "x" + std::to_string(big.yCount) + " panels");
  CheckStageSize(big.PanelWidth(), big.PanelHeight(), named + " panel");
  // Each panel is played as a stage of its own, so one empty panel fails even when the rest of the
  // picture has cells.
  for (int row = 0; row < big.yCount; ++row)
    for (int col = 0; col < big.xCount; ++col) {
      const Image panel = big.picture.Crop(col * big.PanelWidth(), row * big.PanelHeight(),
                                           big.PanelWidth(), big.PanelHeight());
      if (panel.CellCount() == 0)
        throw ContentError(named, "panel at column " + std::to_string(col) + ", row " +
                                      std::to_string(row) + " (from the top) has no cell to colour");
    }
  return big;
}

// Names must match exactly, in lower case. A new Pattern needs an entry here as well as a case in
// DrawPattern.
Pattern ParsePattern(const std::string& name, const std::string& where) {
  static const std::map<std::string, Pattern> kPatterns = {
      {"dots", Pattern::Dots},   {"stripes", Pattern::Stripes}, {"checks", Pattern::Checks},
      {"waves", Pattern::Waves}, {"stars", Pattern::Stars},     {"snow", Pattern::Snow},
      {"hearts", Pattern::Hearts}};
  const auto it = kPatterns.find(name);
  if (it == kPatterns.end()) throw ContentError(where, "unknown pattern \"" + name + "\"");
  return it->second;
}

// An empty text is not a number; "12" is, while "-1" and "12a" are not.
bool IsDecimal(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Works on its own copy of the picture and leaves transparent cells and alpha values as they are.
// LoadPictureFor calls it straight after loading, so the stage checks, the content rules and the
// drawn chapter pictures see the darkened colours.
Image DarkenedForTheBoard(Image picture) {
  const nonogram::Rgb ground{GameFacts::kEmptyCellColour[0], GameFacts::kEmptyCellColour[1],
                             GameFacts::kEmptyCellColour[2]};
  for (int row = 0; row < picture.Height(); ++row)
    for (int x = 0; x < picture.Width(); ++x) {
      Rgba& cell = picture.At(x, row);
      if (cell.a == 0) continue;
      const nonogram::Rgb dark = nonogram::DarkenedToContrast({cell.r, cell.g, cell.b}, ground, nonogram::kMinCellContrast);
      cell = {dark.r, dark.g, dark.b, cell.a};
    }
  return picture;
}

// Besides the two limits, a side must be a multiple of 5, so 12 is refused.
bool IsAllowedStageSide(int side) {
  return side >= kMinStageSide && side <= kMaxStageSide && side % 5 == 0;
}

// The ending alone picks the reader.
Image LoadPicture(const std::string& path) {
  if (EndsWith(path, ".png")) return LoadPng(path);
  if (EndsWith(path, ".txt")) return LoadTextGrid(path);
  throw ContentError(path, "a picture must be a .png file or a .txt grid");
}

std::map<std::string, Theme> LoadThemes(const std::string& path) {
  const json root = ReadJsonFile(path);
  if (!root.is_object() || root.empty()) throw ContentError(path, "expected an object of themes");
  std::map<std::string, Theme> themes;
  for (const auto& item : root.items()) {
    const std::string where = path + " theme \"" + item.key() + "\"";
    RequireOnlyMembers(item.value(), {"top", "bottom", "accent", "pattern", "icon"}, where);
    Theme theme;
    theme.top = ParseHexColor(ReadString(item.value(), "top", where), where);
    theme.bottom = ParseHexColor(ReadString(item.value(), "bottom", where), where);
    theme.accent = ParseHexColor(ReadString(item.value(), "accent", where), where);
    theme.pattern = ParsePattern(ReadString(item.value(), "pattern", where), where);
    // The icon is the one optional member; without it theme.icon keeps its default.
    if (item.value().contains("icon")) theme.icon = ReadString(item.value(), "icon", where);
    themes[item.key()] = theme;
  }
  return themes;
}

// `rules` may be null: the content rules are then skipped, while the checks on structure, names,
// sizes and empty pictures still run.
std::vector<ChapterSource> LoadChapters(const std::string& chaptersDir, const std::string& picturesDir,
                                        const std::map<std::string, Theme>& themes, ContentRulesCheck* rules) {
  std::vector<std::string> files;
  if (!fs::is_directory(chaptersDir)) throw ContentError(chaptersDir, "chapter folder not found");
  for (const auto& entry : fs::directory_iterator(chaptersDir))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
  // Folder listings come in no set order, so the paths are sorted as texts. "10.json" sorts before
  // "2.json", so numbers in file names need leading zeros.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw ContentError(chaptersDir, "no chapter files (*.json)");

  std::vector<ChapterSource> chapters;
  std::set<std::string> chapterNames, bigNames;
  for (const std::string& file : files) {
    const json root = ReadJsonFile(file);
    RequireOnlyMembers(root, {"index", "name", "info", "theme", "normalStages", "bigStages"}, file);
    ChapterSource chapter;
    chapter.file = file;
    chapter.index = ReadInt(root, "index", file);
    // The count of chapters read so far is the index expected next: the first file must say 0. A
    // gap, a repeat or a wrongly sorted file stops at the first chapter out of step.
    if (chapter.index != static_cast<int>(chapters.size()))
      throw ContentError(file, "index " + std::to_string(chapter.index) + " but chapter files in name order make it chapter " +
                                   std::to_string(chapters.size()));
    chapter.name = ReadTexts3(root, "name", file);
    chapter.info = ReadTexts3(root, "info", file);
    // The stage list keeps one window per chapter under its English name.
    if (!chapterNames.insert(chapter.name[0]).second)
      throw ContentError(file, "another chapter already has the English name \"" + chapter.name[0] + "\"");
    chapter.theme = ReadString(root, "theme", file);
    // Only the name is checked and kept; the theme's values stay in the map.
    if (themes.find(chapter.theme) == themes.end())
      throw ContentError(file, "unknown theme \"" + chapter.theme + "\"");

    const json& normals = Member(root, "normalStages", file);
    if (!normals.is_array() || normals.empty()) throw ContentError(file, "\"normalStages\" must be a non-empty array");
    for (std::size_t i = 0; i < normals.size(); ++i) {
      const std::string where = file + " normal stage " + std::to_string(i);
      // The reference is valid only until the next emplace_back may move the stages, so it must
      // not be kept beyond this turn of the loop.
      const StageSource& stage = chapter.normalStages.emplace_back(ReadStage(normals[i], picturesDir, where));
      if (rules)
        rules->Stage(chapter.index, where + " (" + stage.picturePath + ")", stage.picture, 0, 0,
                     stage.picture.Width(), stage.picture.Height(), nonogram::StageKind::Normal);
    }

    // May be left out or be an empty array; normal stages, in contrast, are required.
    const auto bigs = root.find("bigStages");
    if (bigs != root.end()) {
      if (!bigs->is_array()) throw ContentError(file, "\"bigStages\" must be an array");
      for (std::size_t i = 0; i < bigs->size(); ++i) {
        const std::string where = file + " big stage " + std::to_string(i);
        BigStageSource big = ReadBigStage((*bigs)[i], picturesDir, where);
        // The picture cache keys stages by their decimal key and big stages by English name.
        if (IsDecimal(big.name[0])) throw ContentError(where, "an English name must not be a number");
        // The set lives outside the file loop, so names must differ across all chapters, not just
        // within one. Only the English text counts.
        if (!bigNames.insert(big.name[0]).second)
          throw ContentError(where, "another big stage already has the English name \"" + big.name[0] + "\"");
        // The whole picture is tested before its panels, so a crop fault is reported ahead of any
        // fault in a panel.
        if (rules) rules->BigPicture(where + " (" + big.picturePath + ")", big.picture, big.xCount, big.yCount);
        if (rules)
          for (int r = 0; r < big.yCount; ++r)
            for (int c = 0; c < big.xCount; ++c)
              rules->Stage(chapter.index,
                           where + " (" + big.picturePath + " panel " + std::to_string(c) + ", " +
                               std::to_string(r) + " from the top left)",
                           big.picture, c * big.PanelWidth(), r * big.PanelHeight(), big.PanelWidth(),
                           big.PanelHeight(), nonogram::StageKind::Panel);
        chapter.bigStages.push_back(std::move(big));
      }
    }
    // Has to follow the last stage of the chapter, and comes before the move below while `chapter`
    // is still whole.
    if (rules) rules->EndChapter(chapter.index, file);
    chapters.push_back(std::move(chapter));
  }
  return chapters;
}

}  // namespace content
