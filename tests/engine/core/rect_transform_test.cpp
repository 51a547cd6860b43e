/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a size
 * and a place on screen, and back. A table of placements runs against one fixed parent; separate
 * tests cover root objects, which measure from the screen, and points and corners under scale and
 * rotation. The last test changes the screen, the parents and their values in turn, reading the
 * same leaf after each change to catch a kept placement that was not renewed.
 */
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace eng {
namespace {

// Compares each axis by itself within a thousandth of a pixel, since the placements are worked out
// in floats.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct PlacementCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 size;       // expected
  Vec2 screenPos;  // expected position of the pivot on screen
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// PlacementCase. A failure then names the case instead of dumping its bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.what; }

class RectTransformTest : public ::testing::TestWithParam<PlacementCase> {
 protected:
  Engine engine;
  Scene& scene = engine.CreateScene("Test");
};

// The parent is a 400 x 200 rectangle whose lower-left corner is at (100, 50).
TEST_P(RectTransformTest, PlacesTheChildInsideItsParent) {
  const auto& c = GetParam();
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().Place({0, 0}, {0, 0}, {0, 0}, {100, 50}, {400, 200});
  GameObject* child = parent->CreateChild("child");
  child->transform().Place(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
  ExpectNear(child->transform().size(), c.size);
  ExpectNear(child->transform().position(), c.screenPos);

  // Setting the position back gives the same anchored position.
  const Vec2 anchored = child->transform().anchoredPosition();
  // Setting the position has to undo the whole placement, so a round trip shows that both
  // directions use the same rule.
  child->transform().SetPosition(child->transform().position());
  ExpectNear(child->transform().anchoredPosition(), anchored);
}

// The size is the parent's size times the anchor span, plus the size delta; the pivot sits at the
// anchors' point plus the anchored position. For "stretched with margins" that is 400 - 20 = 380
// by 200 - 40 = 160, with the pivot at (100 + 200, 50 + 100) = (300, 150).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformTest,
    ::testing::Values(
        PlacementCase{"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                      {50, 30}, {50, 30}, {300, 150}},
        PlacementCase{"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10},
                      {20, 20}, {20, 20}, {110, 240}},
        PlacementCase{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
                      {380, 160}, {300, 150}},
        PlacementCase{"stretched horizontally, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5},
                      {0, 30}, {400, 30}, {300, 55}},
        PlacementCase{"pivot right, anchored right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-4, 0},
                      {60, 60}, {60, 60}, {496, 150}}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must
      // differ from each other after the replacement too. The cast is needed because isalnum is
      // undefined for negative char values.
      std::string n = param.param.what;
      for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(RectTransformScreen, RootObjectsMeasureFromTheScreen) {
  Engine engine;
  engine.SetScreenSize({540, 960});
  GameObject* full = engine.CreateScene("S").CreateObject("full");
  full->transform().Stretch();
  ExpectNear(full->transform().size(), {540, 960});
  // The position is that of the pivot, here the middle of the 540 x 960 screen.
  ExpectNear(full->transform().position(), {270, 480});
}

TEST(RectTransformScreen, ScreenPointToLocalUndoesScaleAndRotation) {
  Engine engine;
  GameObject* o = engine.CreateScene("S").CreateObject("o");
  o->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 300}, {100, 100});
  o->transform().SetLocalScale({2, 2, 1});
  o->transform().SetLocalRotation(90);
  Vec2 local;
  ASSERT_TRUE(o->transform().ScreenPointToLocal({200, 320}, local));
  // The point is (0, 20) from the pivot; turned back a quarter that is (20, 0), and divided by the
  // scale of 2 it is (10, 0).
  ExpectNear(local, {10, 0});
  const auto corners = o->transform().WorldCorners();
  // Scaled to (-100, -100), the turn makes it (100, -100) from the pivot at (200, 300).
  ExpectNear(corners[0], {300, 200});  // local lower-left (-50, -50) turned a quarter
  // The 100 square is drawn 200 wide and a quarter turn keeps it upright, so it reaches 100 to
  // each side of (200, 300).
  const Rect bounds = o->transform().ScreenBounds();
  EXPECT_NEAR(bounds.x, 100, 1e-3f);
  EXPECT_NEAR(bounds.y, 200, 1e-3f);
  EXPECT_NEAR(bounds.width, 200, 1e-3f);
  EXPECT_NEAR(bounds.height, 200, 1e-3f);

  // A width scaled to nothing cannot be undone, so the call must report failure rather than divide
  // by zero.
  o->transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(o->transform().ScreenPointToLocal({200, 320}, local));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Placements are kept once worked out; every kind of change above an object must reach it.
TEST(RectTransformKept, ChangesAboveAnObjectReachItsKeptPlacement) {
  Engine engine;
  engine.SetScreenSize({1000, 1000});
  Scene& scene = engine.CreateScene("Test");
  GameObject* root = scene.CreateObject("root");
  root->transform().Stretch();
  GameObject* middle = root->CreateChild("middle");
  middle->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -200});  // inset 100
  GameObject* leaf = middle->CreateChild("leaf");
  leaf->transform().Place({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});  // top-right corner
  GameObject* other = scene.CreateObject("other");
  other->transform().Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});

  // Corner 2 is the top-right one. The leaf hangs by that corner from the same corner of middle,
  // so it shows where middle ends.
  const auto corner = [&] { return leaf->transform().WorldCorners()[2]; };
  ExpectNear(corner(), {900, 900});
  engine.SetScreenSize({600, 1000});
  // The inset of 100 holds while the screen narrows: 600 - 100 = 500.
  ExpectNear(corner(), {500, 900});
  // The size delta is shared by both sides, so -100 makes an inset of 50.
  middle->transform().SetSizeDelta({-100, -100});
  ExpectNear(corner(), {550, 950});
  root->transform().SetLocalScale({0.5f, 0.5f, 1});
  // From the centre, (250, 450) is halved to (125, 225).
  ExpectNear(corner(), {425, 725});  // about the screen's centre (300, 500)
  ExpectNear(leaf->transform().lossyScale(), {0.5f, 0.5f});
  middle->SetParent(other);
  // Middle is now 50 - 100 = -50 across around (25, 25), so its right edge lies at 25 - 25 = 0.
  ExpectNear(corner(), {0, 0});  // `other` is only 50 across: the inset rectangle turns inside out
  other->transform().SetAnchoredPosition({20, 30});
  ExpectNear(leaf->transform().position(), {20, 30});
  // The half scale belonged to root, so it is gone with the move.
  ExpectNear(leaf->transform().lossyScale(), {1, 1});
}

}  // namespace
}  // namespace eng
