#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/ui_frame.h"

namespace eng::testing {
namespace {

// An engine kept in a static, as the benchmarks keep theirs, ends at exit after the
// statics first used while it ran. Its end must still find the frame cache and the list of
// run-state resets whole.
TEST(UiFrameExitTest, AnEngineKeptInAStaticEndsCleanlyAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: nothing made before the engine
  EXPECT_EXIT(
      {
        static Engine engine;
        GameObject* canvas = engine.CreateScene("Main").CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->CreateChild("Picture")->AddComponent<ImageWidget>();
        UiFrame::Prepare(engine);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace eng::testing
