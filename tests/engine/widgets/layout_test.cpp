/*
 * Checks layout in two layers. The first tests feed plain numbers to the scaling, stacking and
 * grid functions and compare exact placements. The later ones build real objects with layout
 * components, call UiFrame::Prepare to apply the layout, and only then read sizes and screen
 * corners. After a change, such as showing a hidden child, Prepare has to run again before the new
 * positions can be read.
 */
#include "engine/widgets/layout_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_math.h"
#include "engine/widgets/ui_frame.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

TEST(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightLogarithmically) {
  struct Case {
    Vec2 screen, reference;
    float match, expected;
  };
  // The result is the width ratio to the power (1 - match) times the height ratio to the power
  // match. Ratios 2 and 1 at one half give the square root of 2; ratios 0.5 and 2 cancel to 1. By
  // height alone it is 1800 / 960 = 1.875. A zero screen or reference side falls back to 1, as it
  // has no usable ratio.
  const Case cases[] = {
      {{1080, 1920}, {540, 960}, 0.0f, 2.0f},
      {{1080, 1800}, {540, 960}, 1.0f, 1.875f},        // by height
      {{1080, 1800}, {540, 960}, 0.0f, 2.0f},          // by width
      {{1080, 960}, {540, 960}, 0.5f, std::sqrt(2.0f)},  // half way on a log scale
      {{270, 1920}, {540, 960}, 0.5f, 1.0f},           // half and double cancel out
      {{0, 960}, {540, 960}, 0.0f, 1.0f},              // a degenerate screen stays unscaled
      {{540, 960}, {0, 0}, 0.0f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ScaleWithScreenSize(c.screen, c.reference, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class CanvasFitTest : public WidgetTest {};

TEST_F(CanvasFitTest, RootCanvasCoversTheScreenInCanvasUnits) {
  auto* scaler = canvasObject->GetComponent<CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({540, 960});
  engine.SetScreenSize({1080, 1800});
  // Matching the height gives 1800 / 960 = 1.875, so the canvas is 1080 / 1.875 = 576 units wide
  // and 960 high. Its size is in canvas units, while the world corners stay in screen pixels.
  scaler->SetMatchWidthOrHeight(1.0f);
  UiFrame::Prepare(engine);

  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.875f);
  EXPECT_FLOAT_EQ(canvasObject->transform().size().x, 576.0f);
  EXPECT_FLOAT_EQ(canvasObject->transform().size().y, 960.0f);
  const auto corners = canvasObject->transform().WorldCorners();
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, 1080.0f, 1e-3f);
  EXPECT_NEAR(corners[2].y, 1800.0f, 1e-3f);
}

// Along the stacking axis: flexible space, alignment, shrinking and uncontrolled sizes.
TEST(LayoutMathTest, PlaceAlongStack) {
  struct Case {
    const char* what;
    // Each child is given as minimum, preferred and flexible size. The current sizes matter only
    // when the group does not control its children.
    std::vector<LayoutSizes> children;
    std::vector<float> current;
    AxisSettings settings;
    std::vector<AxisPlacement> expected;
  };
  // Settings are space, leading padding, padding of both sides together, spacing, alignment and
  // control. Centred: 200 - 110 leaves 90, so the row starts at 45. Surplus: 200 spare split 1 to
  // 3 adds 50 and 150. Too small: 80 is half way from the minimum 40 to the preferred 120, so each
  // child gets 40. Padding: 300 - 10 - 20 = 270, or 90 each. Uncontrolled: each 30 sits in the
  // middle of a share of 100, at 35 and 135.
  const Case cases[] = {
      {"no flexible child: the row is centred",
       {{0, 50, 0}, {0, 50, 0}}, {0, 0}, {200, 0, 0, 10, 0.5f, true},
       {{45, 50}, {105, 50}}},
      {"surplus shared by flexibility",
       {{0, 50, 1}, {0, 50, 3}}, {0, 0}, {300, 0, 0, 0, 0, true},
       {{0, 100}, {100, 200}}},
      {"too small: between minimum and preferred",
       {{20, 60, 0}, {20, 60, 0}}, {0, 0}, {80, 0, 0, 0, 0, true},
       {{0, 40}, {40, 40}}},
      {"padding and spacing",
       {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {0, 0, 0}, {300, 5, 10, 10, 0, true},
       {{5, 90}, {105, 90}, {205, 90}}},
      {"uncontrolled children keep their size, aligned in their share",
       {ChildSizesForAxis({}, 30, false, true), ChildSizesForAxis({}, 30, false, true)},
       {30, 30}, {200, 0, 0, 0, 0.5f, false},
       {{35, 30}, {135, 30}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceAlongStack(c.children, c.current, c.settings), c.expected) << c.what;
}

TEST(LayoutMathTest, PlaceAcrossStack) {
  const AxisSettings start{100, 4, 10, 0, 0.0f, true};
  const AxisSettings end{100, 4, 10, 0, 1.0f, true};
  // Padding of 10 in total leaves 90 across, and a flexible child fills it. A fixed child of 20
  // aligned to the end starts at 4 + (90 - 20) = 74. A minimum of 120 overflows by 30, so the same
  // sum gives 4 - 30 = -26.
  EXPECT_EQ(PlaceAcrossStack({{0, 20, 1}}, {0}, start), (std::vector<AxisPlacement>{{4, 90}}));
  EXPECT_EQ(PlaceAcrossStack({{0, 20, 0}}, {0}, end), (std::vector<AxisPlacement>{{74, 20}}));
  EXPECT_EQ(PlaceAcrossStack({{120, 130, 0}}, {0}, end), (std::vector<AxisPlacement>{{-26, 120}}))
      << "the minimum wins over the space";
}

TEST(LayoutMathTest, GridCellPositions) {
  struct Case {
    const char* what;
    int count;
    GridSettings settings;
    std::vector<Vec2> expected;
  };
  // With one fixed row, pages line up sideways however many there are; the third starts at 960
  // although only 480 is available.
  GridSettings pages;
  pages.available = {480, 700};
  pages.cellSize = {480, 700};
  pages.constraint = GridConstraint::FixedRowCount;
  pages.constraintCount = 1;

  // The cell size stays at its default of 100 x 100, so with a spacing of 10 the cells are 110
  // apart. The three settings below are copies of this one with a few changes.
  GridSettings columns;
  columns.available = {500, 500};
  columns.spacing = {10, 10};
  columns.constraint = GridConstraint::FixedColumnCount;
  columns.constraintCount = 3;

  GridSettings lowerRight = columns;
  // A width of 320 holds exactly three columns: 3 * 100 + 2 * 10. Positions count from the top
  // left with y going down, so the first of four cells lands in the second row at (220, 110), and
  // the fourth wraps to the row above.
  lowerRight.available = {320, 500};
  lowerRight.constraint = GridConstraint::Flexible;
  lowerRight.startCorner = GridCorner::LowerRight;

  GridSettings downFirst = columns;
  downFirst.startAxis = GridAxis::Vertical;
  downFirst.constraint = GridConstraint::FixedRowCount;
  downFirst.constraintCount = 2;

  GridSettings centred = columns;
  centred.available = {400, 400};
  // Two columns take 210 of the 400, leaving 95 on each side; the single row of 100 leaves 150
  // above and below.
  centred.constraintCount = 2;
  centred.childAlignment = ChildAlignment::MiddleCenter;

  const Case cases[] = {
      {"one row of pages", 3, pages, {{0, 0}, {480, 0}, {960, 0}}},
      {"fixed columns wrap", 5, columns, {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
      {"as many columns as fit, from the lower right", 4, lowerRight,
       {{220, 110}, {110, 110}, {0, 110}, {220, 0}}},
      {"columns first", 3, downFirst, {{0, 0}, {0, 110}, {110, 0}}},
      {"centred block", 2, centred, {{95, 150}, {205, 150}}},
      {"nothing to place", 0, columns, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(GridCellPositions(c.count, c.settings), c.expected) << c.what;

  // The last argument picks the axis, 0 for width and 1 for height. Five children in three columns
  // need two rows: 3 * 100 + 2 * 10 = 320 wide and 2 * 100 + 10 = 210 high.
  EXPECT_EQ(GridTotals(5, columns, 0), (LayoutSizes{320, 320, 0}));
  EXPECT_EQ(GridTotals(5, columns, 1), (LayoutSizes{210, 210, 0}));
  EXPECT_EQ(GridShapeFor(2, columns), (GridShape{2, 1})) << "only the columns the children fill";
}

class LayoutGroupTest : public WidgetTest {
 protected:
  // A child of a layout group; the group decides where it goes.
  GameObject* Item(GameObject* parent, const char* name) {
    GameObject* o = parent->CreateChild(name);
    // The small starting size of 10 x 10 makes it easy to tell whether a group has resized the
    // child.
    o->transform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    return o;
  }
  // The child's screen rectangle.
  static Rect ScreenRect(const GameObject* o) {
    const auto c = o->transform().WorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
};

TEST_F(LayoutGroupTest, ColumnStripSharesItsHeightAndSkipsIgnoredChildren) {
  GameObject* strip = Box("strip", {100, 100, 60, 300}, nullptr, false);
  auto* column = strip->AddComponent<VerticalLayoutGroup>();
  column->SetChildAlignment(ChildAlignment::LowerRight);
  GameObject* top = Item(strip, "top");
  GameObject* loose = Item(strip, "loose");
  loose->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  GameObject* hidden = Item(strip, "hidden");
  hidden->SetActive(false);
  GameObject* bottom = Item(strip, "bottom");

  // Only top and bottom count, so each gets 300 / 2 = 150, with the first child uppermost. The
  // ignored child keeps its own 10 x 10. Showing the hidden one later makes three shares of 100.
  UiFrame::Prepare(engine);
  EXPECT_EQ(ScreenRect(top), (Rect{100, 250, 60, 150}));
  EXPECT_EQ(ScreenRect(bottom), (Rect{100, 100, 60, 150}));
  EXPECT_EQ(loose->transform().size(), (Vec2{10, 10}));

  hidden->SetActive(true);
  UiFrame::Prepare(engine);
  EXPECT_EQ(ScreenRect(bottom), (Rect{100, 100, 60, 100})) << "layout follows the children";
}

TEST_F(LayoutGroupTest, NestedGroupsUseTheirChildrensPreferredSizes) {
  GameObject* list = Box("list", {0, 0, 200, 400}, nullptr, false);
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  // Without this, the children would stretch to share the 400 units instead of keeping their
  // preferred heights.
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(5);
  column->SetPadding({0, 0, 10, 0});

  GameObject* row = Item(list, "row");
  row->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
  GameObject* shortCell = Item(row, "short");
  shortCell->AddComponent<LayoutElement>()->SetPreferredHeight(40);
  GameObject* tallCell = Item(row, "tall");
  tallCell->AddComponent<LayoutElement>()->SetPreferredHeight(60);
  GameObject* footer = Item(list, "footer");
  footer->AddComponent<LayoutElement>()->SetPreferredHeight(30);

  UiFrame::Prepare(engine);
  // The row takes the height of its tallest cell, 60. From the top at 400, the padding of 10 and
  // the row lead down to 330; the spacing of 5 and the footer's 30 lead to 295. The two cells
  // share the width of 200, and the shorter one hangs from the row's top at 390, so it starts at
  // 350.
  EXPECT_EQ(ScreenRect(row), (Rect{0, 330, 200, 60}));
  EXPECT_EQ(ScreenRect(footer), (Rect{0, 295, 200, 30}));
  EXPECT_EQ(ScreenRect(tallCell), (Rect{100, 330, 100, 60}));
  EXPECT_EQ(ScreenRect(shortCell), (Rect{0, 350, 100, 40})) << "aligned to the row's top";
}

TEST_F(LayoutGroupTest, GridSizesPagesToItsCells) {
  GameObject* window = Box("window", {0, 0, 480, 700}, nullptr, false);
  auto* grid = window->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({480, 700});
  grid->SetConstraint(GridConstraint::FixedRowCount);
  grid->SetConstraintCount(1);
  GameObject* first = window->CreateChild("Page");
  // One page has stretching anchors and the other is left as created. Both must come out at
  // exactly the cell size, so the grid has to override the anchors.
  first->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});  // stretched, as made
  first->AddComponent<LayoutElement>();
  GameObject* second = window->CreateChild("Page");
  second->AddComponent<LayoutElement>();

  UiFrame::Prepare(engine);
  EXPECT_EQ(ScreenRect(first), (Rect{0, 0, 480, 700}));
  EXPECT_EQ(ScreenRect(second), (Rect{480, 0, 480, 700}));
}

}  // namespace
}  // namespace eng::testing
