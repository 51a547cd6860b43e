/*
 * Posts key events to an Engine and checks what its InputState reports after each frame, then
 * checks that key names and key values convert both ways. Key events last for one frame, while a
 * held key stays held until its release is handled.
 */
#include "engine/core/keys.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace eng {
namespace {

TEST(InputStateTest, KeepsTheFramesKeyEventsAndWhichKeysAreHeld) {
  Engine engine;
  engine.Post(KeyEvent{Key::LeftCtrl, true});
  engine.Post(KeyEvent{Key::Z, true, false, {.ctrl = true}});
  engine.Post(KeyEvent{Key::Back, true, true});  // an auto-repeat is not a new back press
  engine.Frame(kFixedStep);
  // The reference is bound once and read again after later frames, so it must follow the engine's
  // current state.
  const InputState& input = engine.input();
  ASSERT_EQ(input.keyEvents().size(), 3u);
  EXPECT_EQ(input.keyEvents()[1].key, Key::Z);
  EXPECT_TRUE(input.keyEvents()[1].modifiers.ctrl);
  EXPECT_TRUE(input.IsKeyHeld(Key::Z));
  EXPECT_TRUE(input.heldModifiers().ctrl);
  EXPECT_FALSE(input.heldModifiers().shift);
  EXPECT_FALSE(input.backKeyDown());

  engine.Post(KeyEvent{Key::Z, false});
  engine.Post(KeyEvent{Key::LeftCtrl, false});
  engine.Frame(kFixedStep);
  EXPECT_EQ(input.keyEvents().size(), 2u);
  EXPECT_FALSE(input.IsKeyHeld(Key::Z));
  EXPECT_FALSE(input.heldModifiers().any());
  engine.Frame(kFixedStep);
  EXPECT_TRUE(input.keyEvents().empty());
}

TEST(KeysTest, NamesAreSdlsAndReadBackInAnyCase) {
  // Casting from 0 upwards needs Key's values to be contiguous below kKeyCount. A name shared by
  // two keys would fail here, since it could read back as only one of them.
  for (int i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    ASSERT_FALSE(KeyName(key).empty()) << i;
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("left ctrl"), Key::LeftCtrl);
  EXPECT_EQ(KeyFromName("RETURN"), Key::Return);
  EXPECT_EQ(KeyFromName("back"), Key::Back);
  EXPECT_EQ(KeyFromName("AC Back"), Key::Back);
  EXPECT_EQ(KeyFromName("z"), Key::Z);
  EXPECT_EQ(KeyFromName("F13"), std::nullopt);
  EXPECT_EQ(KeyFromName(""), std::nullopt);
  EXPECT_TRUE(IsModifierKey(Key::RightShift));
  EXPECT_FALSE(IsModifierKey(Key::Space));
}

}  // namespace
}  // namespace eng
