/*
 * Checks the small helpers that turn screen points into rectangle points, find the finger on the
 * screen, and change one channel or axis of a value. The touch helper takes no engine argument, so
 * an engine must exist and must have run a frame before posted events show. The New helpers return
 * a changed copy, while the Set helpers write to the object they are given.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/support/expansion_method.h"
#include "game/support/utility.h"

namespace {

TEST(IsContainsInRectTest, EdgesCountAsInsideAndTheShiftedPointIsKept) {
  eng::Engine engine;
  eng::GameObject* board = engine.CreateScene("Main").CreateObject("board");
  // Centred on {270, 480} with sides of 480, the board spans x 30 to 510 and y 240 to 720. Local
  // points count from its lower-left corner, so x 511 becomes 481.
  board->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {270, 480}, {480, 480});
  struct Case {
    eng::Vec2 screen;
    bool inside;
    eng::Vec2 local;
  };
  const Case cases[] = {
      {{270, 480}, true, {240, 240}},  // centre
      {{510, 480}, true, {480, 240}},  // right edge
      {{511, 480}, false, {481, 240}}, // one pixel beyond
      {{30, 240}, true, {0, 0}},       // lower-left corner
      {{30, 239}, false, {0, -1}},
  };
  for (const auto& c : cases) {
    // A value no case expects, so a miss that left the output unwritten would show.
    eng::Vec2 local{-99, -99};
    EXPECT_EQ(Utility::IsContainsInRect(c.screen, board->transform(), local), c.inside);
    EXPECT_EQ(local, c.local);
  }
}

TEST(GetTouchingPositionTest, ReportsTheFirstFingerDown) {
  eng::Engine engine;
  eng::Vec2 pos{5, 5};
  EXPECT_FALSE(Utility::GetTouchingPosition(pos));
  // With no finger down the output is reset to zero and does not keep its old value.
  EXPECT_EQ(pos, (eng::Vec2{0, 0}));
  // Finger 2 goes down before finger 0: the order of arrival decides, not the lower id.
  engine.Post(eng::PointerEvent{2, eng::PointerPhase::Down, {30, 40}});
  engine.Post(eng::PointerEvent{0, eng::PointerPhase::Down, {50, 60}});
  engine.Frame(eng::kFixedStep);
  EXPECT_TRUE(Utility::GetTouchingPosition(pos));
  EXPECT_EQ(pos, (eng::Vec2{30, 40}));
}

TEST(ExpansionMethodTest, AlphaHelpersKeepTheOtherChannels) {
  eng::Engine engine;
  const eng::Color original{0.2f, 0.4f, 0.6f, 1.0f};
  const eng::Color faded = ExpansionMethod::NewAlpha(original, 0.5f);
  EXPECT_EQ(faded, (eng::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(original.a, 1.0f);

  auto* g = engine.CreateScene("Main").CreateObject("g")->AddComponent<eng::Graphic>();
  g->SetColor(original);
  ExpansionMethod::SetAlpha(*g, 0.25f);
  EXPECT_EQ(g->color(), (eng::Color{0.2f, 0.4f, 0.6f, 0.25f}));

  auto& t = g->transform();
  t.SetLocalScale({2, 3, 4});
  ExpansionMethod::SetLocalScaleX(t, 5);
  ExpansionMethod::SetLocalScaleY(t, 6);
  EXPECT_EQ(t.localScale(), (eng::Vec3{5, 6, 4}));
  ExpansionMethod::SetLocalPositionX(t, 11);
  ExpansionMethod::SetLocalPositionY(t, 12);
  // Setting y after x must keep the x of 11 just written.
  EXPECT_EQ(t.localPosition().xy(), (eng::Vec2{11, 12}));
  EXPECT_EQ(ExpansionMethod::NewX({1, 2}, 9), (eng::Vec2{9, 2}));
  EXPECT_EQ(ExpansionMethod::NewY({1, 2}, 9), (eng::Vec2{1, 9}));
}

}  // namespace
