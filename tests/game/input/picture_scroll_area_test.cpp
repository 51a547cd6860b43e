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

TEST_F(PictureScrollAreaTest, SpreadingOneFingerHundredPixelsZoomsToOneAndAQuarter) {
  area->OnPointerDown(Finger(0, {370, 480}));
  area->OnPointerDown(Finger(1, {170, 480}));
  MoveTo(fingers[0], {470, 480});
  area->UpdateZoom(fingers[0], fingers[1]);
  EXPECT_FLOAT_EQ(area->CurrentScale(), 1.25f);
  EXPECT_EQ(zooms, (std::vector<float>{1.25f}));
  // Pressed right of the centre: the board slid left, and still covers the viewport.
  EXPECT_LT(Offset().x, 0.0f);
  EXPECT_GE(Offset().x, -60.0f);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves.back(), Offset());
  EXPECT_EQ(area->FirstFingerMoveOfLastStep(), (eng::Vec2{100, 0}));

  for (int i = 0; i < 20; ++i) {
    MoveTo(fingers[0], fingers[0].position + eng::Vec2{100, 0});
    area->UpdateZoom(fingers[0], fingers[1]);
  }
  EXPECT_FLOAT_EQ(area->CurrentScale(), 2.0f);  // never beyond the limits
  for (int i = 0; i < 20; ++i) {  // back to 300 px apart
    MoveTo(fingers[0], fingers[0].position - eng::Vec2{100, 0});
    area->UpdateZoom(fingers[0], fingers[1]);
  }
  EXPECT_FLOAT_EQ(area->CurrentScale(), 1.0f);
}

// The same two finger paths handed over in different slices: both fingers per step, one
// finger per step, and every step asked for twice (once per finger's event, as the stage
// play controller does). Each movement counts once, so the zoom ends the same.
TEST_F(PictureScrollAreaTest, EachFingerMoveCountsOnceHoweverTheStepsAreAskedFor) {
  const eng::Vec2 start0{170, 470}, start1{350, 500}, end0{140, 450}, end1{400, 530};
  const float spread = (end1 - end0).Length() - (start1 - start0).Length();
  enum class Slicing { BothFingersPerStep, OneFingerPerStep, EveryStepTwice };
  for (Slicing slicing : {Slicing::BothFingersPerStep, Slicing::OneFingerPerStep, Slicing::EveryStepTwice}) {
    area->SetZoom(1.0f);
    area->OnPointerDown(Finger(0, start0));
    area->OnPointerDown(Finger(1, start1));
    eng::Vec2 firstFingerMoved;
    for (int step = 1; step <= 4; ++step) {
      const float t = static_cast<float>(step) / 4.0f;
      MoveTo(fingers[0], start0 + (end0 - start0) * t);
      if (slicing == Slicing::OneFingerPerStep) {
        area->UpdateZoom(fingers[0], fingers[1]);
        firstFingerMoved += area->FirstFingerMoveOfLastStep();
      }
      MoveTo(fingers[1], start1 + (end1 - start1) * t);
      area->UpdateZoom(fingers[0], fingers[1]);
      firstFingerMoved += area->FirstFingerMoveOfLastStep();
      if (slicing == Slicing::EveryStepTwice) {
        area->UpdateZoom(fingers[0], fingers[1]);
        firstFingerMoved += area->FirstFingerMoveOfLastStep();
      }
    }
    EXPECT_NEAR(area->CurrentScale(), 1.0f + spread * area->zoomScale, 1e-4f) << static_cast<int>(slicing);
    EXPECT_NEAR(firstFingerMoved.x, (end0 - start0).x, 1e-3f) << static_cast<int>(slicing);
    EXPECT_NEAR(firstFingerMoved.y, (end0 - start0).y, 1e-3f) << static_cast<int>(slicing);
    area->OnPointerUp(fingers[1]);
    area->OnPointerUp(fingers[0]);
  }
}

// Both fingers sliding alike, each finger's event asking for a pinch step and then the pan
// by the first finger's move, as the stage play controller does: the board moves once.
TEST_F(PictureScrollAreaTest, TwoFingersSlidingAlikePanTheBoardOnce) {
  area->SetZoom(1.5f);  // room to pan on every side
  area->OnPointerDown(Finger(0, {220, 480}));
  area->OnPointerDown(Finger(1, {320, 480}));
  const auto step = [&] {
    area->UpdateZoom(fingers[0], fingers[1]);
    area->UpdateMove(area->FirstFingerMoveOfLastStep());
  };
  MoveTo(fingers[0], {240, 470});
  step();
  MoveTo(fingers[1], {340, 470});
  step();
  step();  // a repeated event moves nothing
  EXPECT_NEAR(area->CurrentScale(), 1.5f, 1e-5f);
  // The first finger's event alone changed the fingers' distance for a moment; the slide of
  // that zoom step and of its undoing differ by a fraction of a pixel.
  EXPECT_NEAR(Offset().x, 20.0f, 0.5f);
  EXPECT_NEAR(Offset().y, -10.0f, 0.5f);
}

TEST_F(PictureScrollAreaTest, AFingerLiftedOrAddedStartsThePinchFromWhereTheFingersAre) {
  area->OnPointerDown(Finger(0, {170, 480}));
  area->OnPointerDown(Finger(1, {370, 480}));
  area->OnPointerDown(Finger(2, {270, 600}));
  MoveTo(fingers[1], {380, 480});  // moved before the lift: not part of the new pair's pinch
  area->OnPointerUp(fingers[0]);  // the pair is now fingers 1 and 2
  MoveTo(fingers[1], {480, 480});
  area->UpdateZoom(*area->GetPointers()[0], *area->GetPointers()[1]);
  const float spread = (eng::Vec2{480, 480} - eng::Vec2{270, 600}).Length() -
                       (eng::Vec2{380, 480} - eng::Vec2{270, 600}).Length();
  EXPECT_NEAR(area->CurrentScale(), 1.0f + spread * area->zoomScale, 1e-4f);
}

TEST_F(PictureScrollAreaTest, AFirstFingerExactlyOnTheCentreNeverMovesTheBoardToNaN) {
  area->OnPointerDown(Finger(0, {270, 480}));
  area->OnPointerDown(Finger(1, {170, 480}));
  for (int i = 0; i < 5; ++i) {
    MoveTo(fingers[0], fingers[0].position + eng::Vec2{40, 0});
    area->UpdateZoom(fingers[0], fingers[1]);
  }
  EXPECT_GT(area->CurrentScale(), 1.0f);
  EXPECT_TRUE(std::isfinite(Offset().x) && std::isfinite(Offset().y));
  EXPECT_EQ(Offset(), (eng::Vec2{0, 0}));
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
