/*
 * Measures the catalogue's stage names with one StageNameFit, loaded once and shared by all
 * chapters, and turns each misfit into a fault that names the chapter file and the stage.
 */
#include "tools/puzzle_tool/stage_name_rules.h"

#include "game/catalogue/chapter_file.h"
#include "tools/stage_names/stage_name_fit.h"

namespace puzzle_tool {
namespace {

// Where the game's own loading finds its shipped font.
constexpr const char* kShippedFont = "Fonts/NotoSansCJK-Regular.ttc";

}  // namespace

void CheckStageNames(const std::filesystem::path& resourceDir, const Catalogue& catalogue,
                     std::vector<std::string>& faults) {
  std::filesystem::path font = resourceDir / kShippedFont;
  // Only absence brings in the system font; a shipped font that exists but fails to load is
  // reported below.
  if (!std::filesystem::exists(font)) font = std::string(eng::kSystemCjkFontPath);
  auto loaded = stage_names::StageNameFit::Load(font);
  if (!loaded) {
    // Without a font no name can be measured, so one fault stands for the whole check.
    faults.push_back(font.string() + ": cannot measure the stage names (" + loaded.error().message + ")");
    return;
  }
  stage_names::StageNameFit& fit = *loaded.value();
  for (std::size_t c = 0; c < catalogue.chapters.size(); ++c) {
    const JsonClass::Chapter& chapter = catalogue.chapters[c];
    // fileNames runs parallel to chapters and needs an entry for each.
    const std::string& file = catalogue.fileNames[c];
    for (const JsonClass::StageInfo& stage : chapter.normalStages) {
      const std::string fault = fit.Fault(stage.name, stage_names::NormalStageNameRoom());
      if (!fault.empty()) faults.push_back(file + ": " + Gridlo::DescribeStage(stage) + ": " + fault);
    }
    for (const JsonClass::BigStage& big : chapter.bigStages) {
      const std::string fault = fit.Fault(big.name, stage_names::BigStageNameRoom(big.xCount));
      if (!fault.empty()) faults.push_back(file + ": " + Gridlo::DescribeBigStage(big) + ": " + fault);
    }
  }
}

}  // namespace puzzle_tool
