// A small resource folder, data folder and preference store for catalogue tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/app/app_folders.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/resources.h"
#include "game/catalogue/gridlo_mgr.h"
#include "tests/support/temp_folder.h"

namespace Gridlo::testing {

// A stage object of a chapter file.
inline std::string Stage(int key, int w = 5, int h = 5) {
  // Every stage sits at (0, 0), so these stages overlap; a test that cares about places needs its
  // own JSON.
  return R"({"uniqueKey":")" + std::to_string(key) + R"(","name":["s","s","s"],"x":0,"y":0,"width":)" +
         std::to_string(w) + R"(,"height":)" + std::to_string(h) + "}";
}

class CatalogueFixture : public ::testing::Test {
 protected:
  // The stores are shared by the whole process, so they must point at this test's folders before a
  // manager starts. Write the chapter files before StartManager too.
  void SetUp() override {
    eng::Resources::Shared() = eng::Resources(resources.path());
    eng::AppFolders::SetData(data.path());
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
  }
  // Drops the store tied to the data folder, so the next test does not inherit it.
  void TearDown() override { eng::PreferenceStore::Shared() = eng::PreferenceStore(); }

  void WriteChapter(int index, const std::string& body) {
    resources.Write("JsonFiles/Chapter/" + std::to_string(index) + ".json", body);
  }
  // Chapter 0: stages 0-2 and a 2 x 2 big stage (3-6); chapter 1: stages 7-8.
  void WriteTwoChapters() {
    // Keys run on through the big stage's panels and into the next chapter, as the loader wants
    // each key to equal the stage's position.
    WriteChapter(0, R"({"name":["A","A","A"],"info":["i","i","i"],"index":0,"normalStages":[)" +
                        Stage(0) + "," + Stage(1) + "," + Stage(2) +
                        R"(],"bigStages":[{"name":["Big","B","B"],"xCount":2,"yCount":2,"stageInfos":[)" +
                        Stage(3) + "," + Stage(4) + "," + Stage(5) + "," + Stage(6) + "]}]}");
    WriteChapter(1, R"({"name":["B","B","B"],"index":1,"normalStages":[)" + Stage(7, 10, 15) + "," +
                        Stage(8) + "]}");
  }
  // Each call adds another manager, so a test can change the files and start again. The scene owns
  // it; the reference ends when its object is destroyed.
  GridloMgr& StartManager() {
    GridloMgr* mgr = scene.CreateObject("GridloMgr")->AddComponent<GridloMgr>();
    mgr->Initialize();
    return *mgr;
  }

  // Members are destroyed in reverse order, so the folders outlast the engine, and scene needs
  // engine built before it.
  eng::testing::TempFolder resources;
  eng::testing::TempFolder data;
  eng::Engine engine;
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;
};

}  // namespace Gridlo::testing
