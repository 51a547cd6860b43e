// The event pump's wake-up: work finished on a worker thread ends the idle loop's sleep
// through the window's event queue, so a still page handles it on the next frame.
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "engine/app/idle_wait.h"
#include "engine/core/engine.h"
#include "engine/core/game_time.h"
#include "engine/core/loop_wake.h"
#include "engine/core/routine.h"
#include "engine/services/cloud_folder_games_service.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

// Far longer than any idle sleep: a wait that lasts this long was never woken. The test
// counts frames; it never measures how long anything took.
constexpr int kNeverWokenMilliseconds = 20000;

class EventPumpWake : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

// Runs still frames until the idle loop would sleep its longest.
void SettleStill(Engine& engine, IdleWait& idle) {
  double sleep = 0.0;
  for (int i = 0; i < kStillFramesBeforeIdle; ++i) {
    engine.Frame(kFixedStep);
    sleep = idle.After({}, engine.NextTimedWork() - engine.Time());
  }
  ASSERT_DOUBLE_EQ(sleep, kLongestIdleSleep);
}

Routine ResumeOnceSignedIn(const std::optional<bool>& signedIn, int& resumedAtFrame, const Engine& engine) {
  co_await WaitUntil{[&signedIn] { return signedIn.has_value(); }};
  resumedAtFrame = static_cast<int>(engine.FrameCount());
}

TEST_F(EventPumpWake, AServiceAnswerEndsTheIdleSleepAndIsHandledOnTheNextFrame) {
  testing::TempFolder cloud;
  Engine engine;
  auto service = std::make_shared<CloudFolderGamesService>(cloud.path());
  PumpEachFrame(engine, service);
  EventPump pump;
  IdleWait idle;
  std::optional<bool> signedIn;
  int resumedAtFrame = -1;
  engine.routines().Start(ResumeOnceSignedIn(signedIn, resumedAtFrame, engine));
  SettleStill(engine, idle);

  service->Authenticate([&](bool ok) { signedIn = ok; });
  ASSERT_TRUE(pump.WaitForEvent(kNeverWokenMilliseconds)) << "the answer did not wake the loop";
  const int wokenFrame = static_cast<int>(engine.FrameCount());
  engine.Frame(kFixedStep);
  EXPECT_EQ(signedIn, true);
  // The routine waiting for the answer goes on in that same frame.
  EXPECT_EQ(resumedAtFrame, wokenFrame + 1);
}

TEST_F(EventPumpWake, ManyWakesBeforeTheLoopRunsLeaveOneEvent) {
  EventPump pump;
  for (int i = 0; i < 50; ++i) WakeLoop();
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
  SDL_FlushEvents(SDL_USEREVENT, SDL_LASTEVENT);
  WakeLoop();
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
}

TEST_F(EventPumpWake, WithoutAPumpWakingDoesNothing) {
  { EventPump pump; }
  WakeLoop();
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
}

}  // namespace
}  // namespace eng
