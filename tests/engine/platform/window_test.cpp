#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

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

  EXPECT_FALSE(Window::Create({"Test", {0, 400}}).ok());
}

}  // namespace
}  // namespace eng
