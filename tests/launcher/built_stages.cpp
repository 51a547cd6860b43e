/*
 * Reads the chapter texts and one shared picture from the resources and turns each catalogued
 * stage into a grid of solution bits. The catalogue has to load first, since its stage rectangles
 * say which part of the picture to cut. A failed step records a test failure and returns an empty
 * list, never a partial one.
 */
#include "tests/launcher/built_stages.h"

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/platform/resources.h"
#include "game/catalogue/chapter_file.h"

namespace gridlo::testing {
namespace {

BuiltStage Cut(const JsonClass::StageInfo& stage, const eng::Image& picture, int chapter, int bigStage) {
  BuiltStage built{stage.uniqueKey, chapter, bigStage, stage.width, stage.height, {}};
  // Any alpha above zero makes a filled cell; the pixel's colour is ignored.
  for (int y = 0; y < stage.height; ++y) {
    built.cells.emplace_back();
    for (int x = 0; x < stage.width; ++x) built.cells.back().push_back(picture.GetPixel(stage.x + x, stage.y + y).a > 0);
  }
  return built;
}

}  // namespace

std::vector<BuiltStage> LoadBuiltStages() {
  eng::Resources resources{GRIDLO_RESOURCES};
  std::vector<Gridlo::ChapterText> files;
  auto listed = resources.ListTexts("JsonFiles/Chapter");
  if (!listed.ok()) {
    // ADD_FAILURE because the fatal ASSERT macros do not compile in a function that returns a
    // value.
    ADD_FAILURE() << listed.error().message;
    return {};
  }
  for (auto& text : listed.value()) files.push_back({text.name, text.text});
  const Gridlo::CatalogueResult loaded = Gridlo::LoadCatalogue(files);
  if (!loaded) {
    ADD_FAILURE() << loaded.error().Summary();
    return {};
  }
  const auto bytes = resources.ReadBytes("TotalPicture.png");
  if (!bytes.ok()) {
    ADD_FAILURE() << bytes.error().message;
    return {};
  }
  const eng::Result<eng::Image> picture = eng::DecodeImage(bytes.value());
  if (!picture) {
    ADD_FAILURE() << picture.error().message;
    return {};
  }
  std::vector<BuiltStage> stages;
  for (const JsonClass::Chapter& chapter : loaded.value().chapters) {
    for (const JsonClass::StageInfo& stage : chapter.normalStages) stages.push_back(Cut(stage, picture.value(), chapter.index, -1));
    // Panels follow the chapter's normal stages and carry their big stage's position: big stages
    // of 3 and 2 panels give 0, 0, 0, 1, 1.
    for (std::size_t big = 0; big < chapter.bigStages.size(); ++big) {
      for (const JsonClass::StageInfo& stage : chapter.bigStages[big].stageInfos) {
        stages.push_back(Cut(stage, picture.value(), chapter.index, static_cast<int>(big)));
      }
    }
  }
  return stages;
}

}  // namespace gridlo::testing
