// The real play page on a small catalogue: one chapter with the how-to stage, a 5 x 5
// stage whose solution is drawn below, and a 10 x 15 stage, in a total picture made here.
// Pages Play, Complete and Main and the Fail popup exist, so every path of a stage runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/app_folders.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/resources.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/raw_image.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/hint_controller.h"
#include "game/board/hint_rules.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/setting_change_controller.h"
#include "scenes/page_frames.h"
#include "scenes/play_page.h"
#include "scenes/ui_build.h"
#include "tests/support/temp_folder.h"

namespace Gridlo::testing {

// Stage "1", top row first ('#' coloured). Rows: 3 · 1 1 · 5 · 1 · 2 2 (top to bottom).
inline const std::vector<std::string> kStage1 = {
    "###..",
    "#.#..",
    "#####",
    "...#.",
    "##.##",
};

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Resources::Shared() = eng::Resources(resources.path());
    eng::AppFolders::SetData(data.path());
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
    resources.Write("JsonFiles/Chapter/0.json",
                    R"({"name":["A","A","A"],"index":0,"normalStages":[)" + Stage("0", 0, 5, 5) + "," +
                        Stage("1", 5, 5, 5) + "," + Stage("2", 10, 10, 15) + "]}");

    mgr = scene.CreateObject("GridloMgr")->AddComponent<GridloMgr>();
    mgr->totalTexture = TotalPicture();
    eng::GameObject* canvas = scenes::MakeCanvas(scene, "Canvas");
    screens = canvas->AddComponent<Ubo::ScreenMgr>();
    for (Ubo::ScreenId id : {Ubo::ScreenId::Main, Ubo::ScreenId::Play, Ubo::ScreenId::Complete}) {
      Ubo::GameScreen* page = scenes::BuildPageFrame(*canvas, id, eng::Color::White());
      screens->screens.push_back(page);
      if (id == Ubo::ScreenId::Play) scenes::BuildPlayPage(*page, *mgr);
    }
    eng::GameObject* fader = scenes::FullChild(*canvas, "Fader");
    screens->fader = fader->AddComponent<eng::RawImage>();
    fader->SetActive(false);
    popups = scene.CreateObject("PopupMgr")->AddComponent<PopupMgr>();
    popups->popups.push_back(scenes::BuildPopupFrame(*canvas, PopupId::Fail, {400, 400}));
    mgr->Initialize();
    screens->Initialize();
    popups->Initialize();
    board = mgr->GetGridloController();
  }
  void TearDown() override { eng::PreferenceStore::Shared() = eng::PreferenceStore(); }

  static std::string Stage(const std::string& key, int x, int w, int h) {
    return R"({"uniqueKey":")" + key + R"(","name":["s","s","s"],"x":)" + std::to_string(x) +
           R"(,"y":0,"width":)" + std::to_string(w) + R"(,"height":)" + std::to_string(h) + "}";
  }
  // Stage 0 is empty but for its bottom-left cell, stage 1 is kStage1, stage 2 a diagonal.
  static std::shared_ptr<eng::Texture> TotalPicture() {
    auto picture = std::make_shared<eng::Texture>(20, 15);
    picture->SetPixel(0, 0, {0, 0, 0, 1});
    for (int row = 0; row < 5; ++row)
      for (int x = 0; x < 5; ++x)
        if (kStage1[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '#')
          picture->SetPixel(5 + x, 4 - row, {0.2f, 0.4f, 0.8f, 1});
    for (int i = 0; i < 10; ++i) picture->SetPixel(10 + i, i, {1, 0, 0, 1});
    picture->SetPixel(19, 14, {1, 1, 1, 1.0f / 255.0f});
    picture->SetPixel(18, 14, {1, 0, 0, 0});
    return picture;
  }
  static bool Solution(int x, int y) { return kStage1[static_cast<std::size_t>(4 - y)][static_cast<std::size_t>(x)] == '#'; }

  // Starts a stage the way the stage list does.
  void Play(const std::string& key) {
    for (JsonClass::StageInfo* stage : mgr->StageInfos())
      if (stage->uniqueKey == key) mgr->SetActiveStageInfo(stage);
    if (screens->ActiveScreen() && screens->ActiveScreen()->ID() == Ubo::ScreenId::Play)
      screens->RestartScreen(true, std::nullopt, false, 0);
    else
      screens->ShowScreenById(Ubo::ScreenId::Play, true, std::nullopt, false, 0);
  }
  void Frames(int n) { eng::RunFrames(engine, n); }
  bool Warned(const std::string& part) const {
    for (const std::string& m : log.Messages(eng::LogLevel::Warning))
      if (m.find(part) != std::string::npos) return true;
    return false;
  }

  GridloChecker& Checker() { return *board->GetGridloChecker(); }
  LogicGroupController& Lines() { return *board->GetLogicGroupController(); }
  CellState At(int x, int y) { return Checker().StateAt(x, y); }
  std::string Progress() { return Checker().GetProgress().value_or("null"); }
  // The cells of row y (from the left) as the progress digits.
  std::string Row(int y) {
    std::string row;
    for (int x = 0; x < Checker().Width(); ++x) row += static_cast<char>('0' + static_cast<int>(At(x, y)));
    return row;
  }
  // Paints every solution cell of stage 1 row by row with strokes of one cell.
  void ColourSolution() {
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x)
        if (Solution(x, y) && At(x, y) != CellState::Color) Checker().CheckTouchCells(TouchDir::Down, {x, y}, 1);
  }

  eng::testing::TempFolder resources;
  eng::testing::TempFolder data;
  eng::Engine engine;
  eng::EngineTweens tweens{engine};
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;
  GridloMgr* mgr = nullptr;
  Ubo::ScreenMgr* screens = nullptr;
  PopupMgr* popups = nullptr;
  GridloController* board = nullptr;
};

}  // namespace Gridlo::testing
