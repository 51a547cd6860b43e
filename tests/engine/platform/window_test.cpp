/*
 * Opens windows through Window::Create on the dummy driver and checks their size, flags and event
 * translation. The fixture sets the driver hint before each test body, so it is in place when
 * Create runs. Create returns a Result, so value() is touched only after ok() has been asserted.
 * The pump test puts raw SDL events into SDL's process-wide queue and reads them back through
 * EventPump::Poll.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/event_pump.h"
#include "engine/platform/window_internal.h"

namespace eng {
namespace {

// SDL's dummy video driver opens windows without a display.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
};

TEST_F(WindowTest, OpensAPortraitResizableHighDpiWindowThatKeepsTheScreenAwake) {
  Result<std::unique_ptr<Window>> window = Window::Create({});
  ASSERT_TRUE(window.ok()) << window.error().message;
  EXPECT_EQ(window.value()->WindowSize(), (PixelSize{540, 960}));
  EXPECT_EQ(window.value()->DrawableSize(), (PixelSize{540, 960}));

  SDL_Window* native = NativeWindow(*window.value());
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(SDL_GetWindowID(native), window.value()->Id());
  Uint32 flags = SDL_GetWindowFlags(native);
  EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
}

TEST_F(WindowTest, TakesTheRequestedSizeAndRefusesEmptyOnes) {
  Result<std::unique_ptr<Window>> window = Window::Create({"Test", {300, 400}});
  ASSERT_TRUE(window.ok()) << window.error().message;
  EXPECT_EQ(window.value()->WindowSize(), (PixelSize{300, 400}));

  // One side of zero is enough for a refusal, even when the other is valid.
  EXPECT_FALSE(Window::Create({"Test", {0, 400}}).ok());
}

TEST_F(WindowTest, PumpDeliversQueuedEventsTranslated) {
  Result<std::unique_ptr<Window>> window = Window::Create({});
  ASSERT_TRUE(window.ok()) << window.error().message;
  EventPump pump;
  (void)pump.Poll(*window.value());  // whatever opening the window queued

  // Zeroed, so the fields not set here, such as the repeat count, hold 0 and not stack garbage.
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_PushEvent returns 1 only if the event was queued; 0 means a filter dropped it.
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  ASSERT_EQ(SDL_PushEvent(&quit), 1);

  std::vector<InputEvent> events = pump.Poll(*window.value());
  // Two pushed events come out as three, because SDL_QUIT turns into Pause followed by Quit.
  ASSERT_EQ(events.size(), 3u);
  ASSERT_TRUE(std::holds_alternative<KeyEvent>(events[0]));
  EXPECT_TRUE(std::get<KeyEvent>(events[0]).down);
  EXPECT_EQ(std::get<AppEvent>(events[1]), AppEvent::Pause);
  EXPECT_EQ(std::get<AppEvent>(events[2]), AppEvent::Quit);
  EXPECT_TRUE(pump.Poll(*window.value()).empty());
}

}  // namespace
}  // namespace eng
