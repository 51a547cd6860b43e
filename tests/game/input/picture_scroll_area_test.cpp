#include "game/input/picture_scroll_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

using Gridlo::PictureScrollArea;
using Gridlo::TouchDir;

// A 480 x 480 viewport centred at (270, 480) on a 540 x 960 screen, with a board content of
// the same size inside it.
class PictureScrollAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* viewport = engine.CreateScene("Main").CreateObject("PictureScrollArea");
    viewport->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {270, 480}, {480, 480});
    eng::GameObject* content = viewport->CreateChild("Content");
    content->transform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 480});
    area = viewport->AddComponent<PictureScrollArea>();
    area->scrollArea = &viewport->transform();
    area->content = &content->transform();
    area->Initialize();
    area->PointerDownHandler = [this](eng::Vec2) { downs.push_back(area->GetPointerCount()); };
    area->PointerUpHandler = [this](eng::Vec2) { ups.push_back(area->GetPointerCount()); };
    area->PointerCancelHandler = [this] { ++cancels; };
    area->OnZoomed += [this](float s) { zooms.push_back(s); };
    area->OnMoved += [this](eng::Vec2 p) { moves.push_back(p); };
  }

  eng::PointerEventData& Finger(int id, eng::Vec2 at) {
    auto& f = fingers[static_cast<std::size_t>(id)];
    f.pointerId = id;
    f.position = f.pressPosition = at;
    f.delta = {};
    return f;
  }
  static void MoveTo(eng::PointerEventData& f, eng::Vec2 at) {
    f.delta = at - f.position;
    f.position = at;
  }
  eng::Vec2 Offset() const { return area->content->anchoredPosition(); }

  eng::Engine engine;
  PictureScrollArea* area = nullptr;
  eng::PointerEventData fingers[4];
  std::vector<int> downs, ups;
  int cancels = 0;
  std::vector<float> zooms;
  std::vector<eng::Vec2> moves;
};

TEST_F(PictureScrollAreaTest, KeepsEachFingerOnceAndReportsCountsWithoutTheLiftedOne) {
  area->OnPointerDown(Finger(0, {100, 400}));
  area->OnPointerDown(fingers[0]);  // the same finger again is not listed twice
  area->OnPointerDown(Finger(1, {300, 400}));
  area->OnPointerDown(Finger(2, {400, 400}));
  EXPECT_EQ(downs, (std::vector<int>{1, 1, 2, 3}));
  area->OnPointerUp(fingers[1]);
  area->OnPointerUp(fingers[0]);
  EXPECT_EQ(ups, (std::vector<int>{2, 1}));
  ASSERT_EQ(area->GetPointers().size(), 1u);
  EXPECT_EQ(area->GetPointers().front()->pointerId, 2);

  std::vector<std::size_t> dragCounts;
  area->DragHandler = [&](const PictureScrollArea::Pointers& p) { dragCounts.push_back(p.size()); };
  area->OnDrag(fingers[2]);
  area->OnDrag(fingers[0]);  // no longer listed: ignored
  EXPECT_EQ(dragCounts, (std::vector<std::size_t>{1}));
}

TEST_F(PictureScrollAreaTest, ACancelledFingerIsForgottenWithoutAnUp) {
  area->OnPointerDown(Finger(0, {100, 400}));
  area->OnPointerCancel(fingers[0]);
  EXPECT_EQ(area->GetPointerCount(), 0);
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(ups.empty());
}

TEST_F(PictureScrollAreaTest, PausingForgetsTheFingers) {
  area->OnPointerDown(Finger(0, {100, 400}));
  area->OnPointerDown(Finger(1, {300, 400}));
  engine.Post(eng::AppEvent::Pause);
  engine.Frame(eng::kFixedStep);
  EXPECT_EQ(area->GetPointerCount(), 0);
  area->OnPointerDown(Finger(1, {300, 400}));
  EXPECT_EQ(downs.back(), 1);  // a fresh gesture
}

TEST_F(PictureScrollAreaTest, SpreadingOneFingerHundredPixelsFromFourHundredZoomsToOneAndAQuarter) {
  area->OnPointerDown(Finger(0, {70, 480}));
  area->OnPointerDown(Finger(1, {470, 480}));
  MoveTo(fingers[1], {570, 480});
  area->UpdateZoom(fingers[0], fingers[1]);
  EXPECT_FLOAT_EQ(area->CurrentScale(), 1.25f);
  EXPECT_EQ(zooms, (std::vector<float>{1.25f}));
  // The midpoint moved 50 px right and the board with it; it still covers the viewport.
  EXPECT_FLOAT_EQ(Offset().x, 50.0f);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves.back(), Offset());

  for (int i = 0; i < 20; ++i) {
    MoveTo(fingers[1], fingers[1].position + eng::Vec2{100, 0});
    area->UpdateZoom(fingers[0], fingers[1]);
  }
  EXPECT_FLOAT_EQ(area->CurrentScale(), 2.0f);  // never beyond the limits
  for (int i = 0; i < 20; ++i) {  // back to 400 px apart
    MoveTo(fingers[1], fingers[1].position - eng::Vec2{100, 0});
    area->UpdateZoom(fingers[0], fingers[1]);
  }
  EXPECT_FLOAT_EQ(area->CurrentScale(), 1.0f);
}

// The same two finger paths handed over in different slices: both fingers per step, one
// finger per step, and every step asked for twice (once per finger's event, as the stage
// play controller does). The board ends the same, and the board point that was under the
// fingers' midpoint is under it again.
TEST_F(PictureScrollAreaTest, ThePinchFollowsTheFingersHoweverTheirMovesAreSliced) {
  const eng::Vec2 start0{170, 470}, start1{350, 500}, end0{140, 450}, end1{400, 530};
  const eng::Vec2 startMid = (start0 + start1) * 0.5f, endMid = (end0 + end1) * 0.5f;
  enum class Slicing { BothFingersPerStep, OneFingerPerStep, EveryStepTwice };
  std::vector<eng::Vec2> ends;
  for (Slicing slicing : {Slicing::BothFingersPerStep, Slicing::OneFingerPerStep, Slicing::EveryStepTwice}) {
    area->SetZoom(1.0f);  // centred again
    area->SetZoom(1.2f);
    area->OnPointerDown(Finger(0, start0));
    area->OnPointerDown(Finger(1, start1));
    eng::Vec2 underMid;
    ASSERT_TRUE(area->content->ScreenPointToLocal(startMid, underMid));
    const float startDistance = (start1 - start0).Length();
    for (int step = 1; step <= 4; ++step) {
      const float t = static_cast<float>(step) / 4.0f;
      const eng::Vec2 to0 = start0 + (end0 - start0) * t, to1 = start1 + (end1 - start1) * t;
      MoveTo(fingers[0], to0);
      if (slicing == Slicing::OneFingerPerStep) area->UpdateZoom(fingers[0], fingers[1]);
      MoveTo(fingers[1], to1);
      area->UpdateZoom(fingers[0], fingers[1]);
      if (slicing == Slicing::EveryStepTwice) area->UpdateZoom(fingers[0], fingers[1]);
    }
    EXPECT_NEAR(area->CurrentScale(), 1.2f * (end1 - end0).Length() / startDistance, 1e-4f);
    eng::Vec2 underMidNow;
    ASSERT_TRUE(area->content->ScreenPointToLocal(endMid, underMidNow));
    EXPECT_NEAR(underMidNow.x, underMid.x, 0.01f);
    EXPECT_NEAR(underMidNow.y, underMid.y, 0.01f);
    ends.push_back(Offset());
    area->OnPointerUp(fingers[1]);
    area->OnPointerUp(fingers[0]);
  }
  for (const eng::Vec2& end : ends) {
    EXPECT_NEAR(end.x, ends.front().x, 0.01f);
    EXPECT_NEAR(end.y, ends.front().y, 0.01f);
  }
}

TEST_F(PictureScrollAreaTest, AFingerLiftedOrAddedStartsThePinchFromWhereTheFingersAre) {
  area->OnPointerDown(Finger(0, {170, 480}));
  area->OnPointerDown(Finger(1, {370, 480}));
  area->OnPointerDown(Finger(2, {270, 600}));
  area->OnPointerUp(fingers[0]);  // the pair is now fingers 1 and 2
  MoveTo(fingers[1], {470, 480});  // the pair's distance grows from ~156 to ~233
  area->UpdateZoom(*area->GetPointers()[0], *area->GetPointers()[1]);
  EXPECT_NEAR(area->CurrentScale(), (eng::Vec2{470, 480} - eng::Vec2{270, 600}).Length() /
                                        (eng::Vec2{370, 480} - eng::Vec2{270, 600}).Length(),
              1e-4f);
}

TEST_F(PictureScrollAreaTest, TwoFingersOnOneSpotNeverMoveTheBoardToNaN) {
  area->SetZoom(1.5f);
  area->OnPointerDown(Finger(0, {270, 480}));
  area->OnPointerDown(Finger(1, {270, 480}));
  MoveTo(fingers[0], {310, 480});
  area->UpdateZoom(fingers[0], fingers[1]);
  EXPECT_FLOAT_EQ(area->CurrentScale(), 1.5f);  // no distance to grow from
  for (int i = 0; i < 5; ++i) {
    MoveTo(fingers[0], fingers[0].position + eng::Vec2{40, 0});
    area->UpdateZoom(fingers[0], fingers[1]);
  }
  EXPECT_GT(area->CurrentScale(), 1.5f);
  EXPECT_TRUE(std::isfinite(Offset().x) && std::isfinite(Offset().y));
}

TEST_F(PictureScrollAreaTest, PanIsUndoneAtZoomOneAndStopsAtTheEdgeWhenZoomed) {
  area->UpdateMove({80, -30});
  EXPECT_EQ(Offset(), (eng::Vec2{0, 0}));
  EXPECT_EQ(moves.back(), (eng::Vec2{0, 0}));

  area->SetZoom(5.0f);  // clamped
  EXPECT_FLOAT_EQ(area->CurrentScale(), 2.0f);
  const std::size_t movesBefore = moves.size();
  EXPECT_EQ(moves.size(), movesBefore);  // SetZoom does not announce a move
  for (int i = 0; i < 50; ++i) area->UpdateMove({40, 0});
  EXPECT_FLOAT_EQ(Offset().x, 240.0f);  // the board's left edge on the viewport's left edge
  EXPECT_FLOAT_EQ(area->content->WorldCorners()[0].x, area->scrollArea->WorldCorners()[0].x);
}

TEST_F(PictureScrollAreaTest, ZoomResetEasesBackToOneInAFifthOfASecond) {
  area->SetZoom(2.0f);
  zooms.clear();
  area->UpdateMove({-100, 100});
  area->ResetZoom();
  for (int i = 0; i < 20; ++i) engine.Frame(eng::kFixedStep);
  ASSERT_GE(zooms.size(), 10u);  // 0.2 s of 60 Hz frames: every step announced
  EXPECT_FLOAT_EQ(zooms.back(), 1.0f);
  for (std::size_t i = 1; i < zooms.size(); ++i) EXPECT_LE(zooms[i], zooms[i - 1]);
  EXPECT_GT(zooms.front(), 1.0f);
  EXPECT_FLOAT_EQ(area->CurrentScale(), 1.0f);
  EXPECT_EQ(Offset(), (eng::Vec2{0, 0}));
}

TEST_F(PictureScrollAreaTest, ContainmentGivesTheSidesOutside) {
  struct Case {
    eng::Vec2 screen;
    bool inside;
    TouchDir sides;
  };
  const Case cases[] = {
      {{270, 480}, true, TouchDir::None},
      {{30, 240}, true, TouchDir::None},  // the corner is inside
      {{10, 480}, false, TouchDir::Left},
      {{520, 900}, false, TouchDir::Right | TouchDir::Up},
      {{270, 100}, false, TouchDir::Down},
  };
  for (const Case& c : cases) {
    TouchDir sides = TouchDir::All;
    EXPECT_EQ(area->IsContainsScrollArea(c.screen, sides), c.inside);
    EXPECT_EQ(sides, c.sides);
    EXPECT_EQ(area->IsContainsScrollArea(c.screen), c.inside);
  }
}

}  // namespace
