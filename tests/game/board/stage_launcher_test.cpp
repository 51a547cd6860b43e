// Opening a stage straight after start-up: from a browser page's address a key no stage has
// is passed over with a message and the game goes on; a known key opens the play page.
#include "game/start/stage_launcher.h"

#include "engine/widgets/toast.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

class StageLauncherTest : public BoardFixture {
 protected:
  void Launch(const std::string& key) {
    auto* launcher = scene.CreateObject("Launcher")->AddComponent<StageLauncher>();
    launcher->stageKey = key;
    launcher->unknownKeyEndsTheRun = false;
    Frames(2);
  }
};

TEST_F(StageLauncherTest, FromAnAddressAnUnknownKeyIsToldAndTheRunGoesOn) {
  Launch("99999");
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_TRUE(Warned("--stage 99999: no stage has that key"));
  EXPECT_NE(eng::Toast::CurrentMessage().find("no stage has that key"), std::string::npos) << eng::Toast::CurrentMessage();
  EXPECT_TRUE(!screens->ActiveScreen() || screens->ActiveScreen()->ID() != Ubo::ScreenId::Play);
}

TEST_F(StageLauncherTest, AKnownKeyOpensItsStage) {
  Launch("1");
  EXPECT_FALSE(engine.quitRequested());
  ASSERT_NE(screens->ActiveScreen(), nullptr);
  EXPECT_EQ(screens->ActiveScreen()->ID(), Ubo::ScreenId::Play);
  EXPECT_EQ(mgr->ActiveStageInfo()->uniqueKey, "1");
}

}  // namespace
}  // namespace Gridlo::testing
