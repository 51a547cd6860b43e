#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/main_scene_builder.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace {

using MainSceneLayersTest = Gridlo::testing::CatalogueFixture;

// The canvas's children draw, and take touches, in order: the fader must come after the
// popups and the settings panel, or a stage picked during a fade would be dropped unseen.
TEST_F(MainSceneLayersTest, TheFaderCoversPopupsAndTheSettingsPanel) {
  // Loaded as the game loads it: the managers wake once every step has run.
  engine.RegisterScene("Built", scenes::BuildMainScene);
  engine.LoadScene("Built");
  eng::GameObject* canvas = engine.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  std::vector<std::string> order;
  for (const auto& child : canvas->children()) order.push_back(child->name());
  auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  ASSERT_LT(at("Fader"), static_cast<long>(order.size()));
  EXPECT_GT(at("Fader"), at("Popups"));
  EXPECT_GT(at("Fader"), at("SettingPanel"));
}

}  // namespace
