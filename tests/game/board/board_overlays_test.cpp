/*
 * Checks the drawings laid over the board, namely grid lines, ruler numbers and the cursor frame,
 * by reading their transforms straight after the calls that place them, with no frames run. The
 * fixture builds a bare scene with a root object and a stage manager, and each fixture test hangs
 * the component it needs under that root. Colours and templates are assigned before Initialize.
 * Ruler tests must also call PlayStage before Stage(), which takes its size and cell size from the
 * manager. The label shift is tested as plain arithmetic, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/widgets/text.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/board/graduation_controller.h"
#include "game/board/line_maker.h"
#include "game/board/overlay_layout.h"
#include "game/input/selected_cell_grid.h"

namespace {

using namespace Gridlo;

// The two colours differ so that a line's colour alone shows whether it was treated as thick.
const eng::Color kThin{0.2f, 0.2f, 0.2f, 1};
const eng::Color kThick{0, 0, 0.5f, 1};

class BoardOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine.CreateScene("Main").CreateObject("Board");
    mgr = root->CreateChild("GridloMgr")->AddComponent<GridloMgr>();
  }
  // Can be called again within a test to switch boards; rulers follow only after another SetUp
  // with a new Stage().
  void PlayStage(int width, int height) {
    stage = JsonClass::StageInfo("1", {}, 0, 0, width, height);
    mgr->SetActiveStageInfo(&stage);
  }
  // The stage as the play controller hands it to the overlays.
  StageBoard Stage() const { return {mgr->Width(), mgr->Height(), mgr->CellSize(), false}; }
  LineMaker* MakeLines() {
    auto* lines = root->CreateChild("LineMaker")->AddComponent<LineMaker>();
    lines->lineColor = kThin;
    lines->edgeLineColor = kThick;
    lines->Initialize();
    return lines;
  }
  // The template gives each label a Text child because Labels() and the ruler test read the number
  // from there.
  GraduationController* MakeRuler(const std::string& name) {
    auto* ruler = root->CreateChild(name)->AddComponent<GraduationController>();
    ruler->graduationTemplate = eng::Prefab<eng::ImageWidget>([](eng::GameObject& parent) {
      eng::GameObject* label = parent.CreateChild("Graduation");
      // Anchored at the top left corner, so row labels go down with negative y and column labels
      // go right with positive x.
      label->transform().SetAnchors({0, 1}, {0, 1});
      label->CreateChild("Text")->AddComponent<eng::Text>();
      return label->AddComponent<eng::ImageWidget>();
    });
    ruler->Initialize();
    return ruler;
  }
  // Keeps the pool's own order, which the expected lists depend on.
  static std::vector<std::string> Labels(const GraduationController& ruler) {
    std::vector<std::string> out;
    for (const eng::ImageWidget* label : ruler.Pool()->UseObjs()) {
      out.push_back(label->gameObject().GetComponentInChildren<eng::Text>(true)->text());
    }
    return out;
  }

  eng::Engine engine;
  eng::GameObject* root = nullptr;
  GridloMgr* mgr = nullptr;
  // A member, not a local of PlayStage, because the manager is given its address.
  JsonClass::StageInfo stage;
};

TEST_F(BoardOverlaysTest, EveryFifthGridLineIsThickAndInTheEdgeColour) {
  LineMaker* lines = MakeLines();
  lines->CreateLine(10, 15, 32.0f);
  int vertical = 0, horizontal = 0;
  std::vector<float> thickVertical, thickHorizontal;
  for (const eng::ImageWidget* line : lines->Pool()->UseObjs()) {
    const eng::RectTransform& rt = line->transform();
    // The pivot tells the directions apart: a vertical line is centred across its width and grows
    // up from its bottom end. Its thickness is then x, and a horizontal line's is y.
    const bool isVertical = rt.pivot() == eng::Vec2{0.5f, 0.0f};
    const float width = isVertical ? rt.sizeDelta().x : rt.sizeDelta().y;
    const bool thick = width == 2.0f;
    EXPECT_EQ(line->color(), thick ? kThick : kThin);
    EXPECT_TRUE(thick || width == 1.0f);
    if (isVertical) {
      ++vertical;
      EXPECT_EQ(rt.sizeDelta().y, 480.0f);
      if (thick) thickVertical.push_back(rt.anchoredPosition().x);
    } else {
      ++horizontal;
      EXPECT_EQ(rt.sizeDelta().x, 320.0f);
      if (thick) thickHorizontal.push_back(rt.anchoredPosition().y);
    }
    EXPECT_EQ(rt.anchorMin(), (eng::Vec2{0, 0}));
    EXPECT_EQ(&line->gameObject().parent()->transform(), &lines->transform());
  }
  // One more line than cells each way, since both outer edges are drawn: 10 columns give 11 lines,
  // 15 rows give 16.
  EXPECT_EQ(vertical, 11);
  EXPECT_EQ(horizontal, 16);
  // Sorted so the check does not depend on pool order. With cells of 32, every fifth boundary
  // falls on a multiple of 160.
  std::sort(thickVertical.begin(), thickVertical.end());
  std::sort(thickHorizontal.begin(), thickHorizontal.end());
  EXPECT_EQ(thickVertical, (std::vector<float>{0, 160, 320}));
  EXPECT_EQ(thickHorizontal, (std::vector<float>{0, 160, 320, 480}));
}

TEST_F(BoardOverlaysTest, ASmallerBoardReusesTheLines) {
  LineMaker* lines = MakeLines();
  lines->CreateLine(25, 25, 19.2f);
  EXPECT_EQ(lines->Pool()->UseObjs().size(), 52u);
  // Lines no longer in use stay children of the maker, so going from 52 lines to 12 must leave
  // this count unchanged.
  const std::size_t made = lines->gameObject().childCount();
  lines->CreateLine(5, 5, 96.0f);
  EXPECT_EQ(lines->Pool()->UseObjs().size(), 12u);
  EXPECT_EQ(lines->gameObject().childCount(), made);

  // A 7 x 7 board: boundaries 0 and 5 thick, the outer edge at 7 thin.
  const auto layout = GridLineLayout(7, 7, 10.0f, LineMaker::THICKNESS);
  std::vector<bool> thickVertical;
  for (const GridLine& l : layout)
    if (l.vertical) thickVertical.push_back(l.thick);
  EXPECT_EQ(thickVertical, (std::vector<bool>{true, false, false, false, false, true, false, false}));
}

TEST_F(BoardOverlaysTest, RulersNumberEveryFifthLineAndShowOnlyWhileZoomedIn) {
  PlayStage(20, 15);
  GraduationController* rows = MakeRuler("RowRuler");
  GraduationController* columns = MakeRuler("ColumnRuler");
  rows->SetScale(1.0f);
  columns->SetScale(1.0f);
  rows->SetUp(true, Stage());
  columns->SetUp(false, Stage());
  // The outer edges get no number: 15 rows show 5 and 10, but neither 0 nor 15.
  EXPECT_EQ(Labels(*rows), (std::vector<std::string>{"10", "5"}));  // most recent first
  EXPECT_EQ(Labels(*columns), (std::vector<std::string>{"15", "10", "5"}));
  for (const eng::ImageWidget* label : rows->Pool()->UseObjs()) {
    EXPECT_EQ(label->transform().pivot(), (eng::Vec2{0, 0.5f}));
    const float k = std::stof(label->gameObject().GetComponentInChildren<eng::Text>(true)->text());
    // The cell size is 24 here, so the row label "10" sits 240 below the top.
    EXPECT_FLOAT_EQ(label->transform().anchoredPosition().y, -24.0f * k);
  }
  for (const eng::ImageWidget* label : columns->Pool()->UseObjs()) {
    EXPECT_EQ(label->transform().pivot(), (eng::Vec2{0.5f, 1}));
    const float k = std::stof(label->gameObject().GetComponentInChildren<eng::Text>(true)->text());
    EXPECT_FLOAT_EQ(label->transform().anchoredPosition().x, 24.0f * k);
  }

  EXPECT_FALSE(rows->gameObject().activeSelf());
  rows->SetScale(1.01f);
  columns->SetScale(1.01f);
  EXPECT_TRUE(rows->gameObject().activeSelf());
  EXPECT_TRUE(columns->gameObject().activeSelf());
  rows->SetScale(2.0f);
  columns->SetScale(2.0f);
  EXPECT_EQ(rows->transform().localScale(), (eng::Vec3{1, 2, 1}));
  EXPECT_EQ(columns->transform().localScale(), (eng::Vec3{2, 1, 1}));
  for (const eng::ImageWidget* label : rows->Pool()->UseObjs()) {
    // The label undoes its ruler's stretch along the same axis: 2 times 0.5 gives 1.
    EXPECT_EQ(label->transform().localScale(), (eng::Vec3{1, 0.5f, 1}));
    EXPECT_FLOAT_EQ(label->transform().lossyScale().y, 1.0f);  // text keeps its size
  }
  rows->SetScale(1.0f);
  EXPECT_FALSE(rows->gameObject().activeSelf());

  // The only multiple of five above zero is the outer edge itself, so no label is left.
  PlayStage(5, 5);
  rows->SetUp(true, Stage());
  EXPECT_TRUE(Labels(*rows).empty());
  // Boundary 5 is now inside the board; a single label also shows that SetUp starts the list
  // afresh.
  PlayStage(7, 7);
  rows->SetUp(true, Stage());
  EXPECT_EQ(Labels(*rows), (std::vector<std::string>{"5"}));
}

// The shift is what must be added to both ends: 90 to 120 passes 100 by 20, so it moves by -20. A
// label too long to fit is lined up with the low end, so -10 to 130 moves by 10 and still sticks
// out at the high end.
TEST(RulerLabelTest, ALabelIsMovedWhollyIntoItsArea) {
  struct Case {
    const char* what;
    float lo, hi, shift;
  };
  const Case cases[] = {
      {"inside", 20, 50, 0},
      {"touching the ends", 0, 100, 0},
      {"cut at the low end", -12, 18, 12},
      {"cut at the high end", 90, 120, -20},
      {"longer than the area", -10, 130, 10},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ShiftInside(c.lo, c.hi, 0, 100), c.shift) << c.what;
}

TEST_F(BoardOverlaysTest, CursorFrameOutlinesOneCell) {
  auto* frame = root->CreateChild("SelectedCellGrid")->AddComponent<SelectedCellGrid>();
  frame->Initialize();
  EXPECT_FALSE(frame->gameObject().activeSelf());
  frame->SetUp(24.0f);
  EXPECT_EQ(frame->transform().size(), (eng::Vec2{24, 24}));
  const char* names[] = {"left", "right", "top", "bottom"};
  const eng::Vec2 sizes[] = {{2, 24}, {2, 24}, {24, 2}, {24, 2}};
  // The order of Childs() is part of what is checked, as the left bar is later fetched by index 0.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(frame->Childs()[i]->gameObject().name(), names[i]);
    EXPECT_EQ(frame->Childs()[i]->transform().size(), sizes[i]);
  }
  // The position is the cell index times the cell size: 3 x 24 = 72 across and 7 x 24 = 168 up.
  frame->SetCell({3, 7}, 24.0f);
  frame->gameObject().SetActive(true);
  const eng::Rect bounds = frame->transform().ScreenBounds();
  const eng::Rect left = frame->Childs()[0]->transform().ScreenBounds();
  // The left bar starts flush with the frame's own edge, so the outline lies within the cell
  // instead of straddling its border.
  EXPECT_FLOAT_EQ(left.x, bounds.x);
  EXPECT_FLOAT_EQ(left.height, 24.0f);
  EXPECT_FLOAT_EQ(frame->transform().anchoredPosition().x, 72.0f);
  EXPECT_FLOAT_EQ(frame->transform().anchoredPosition().y, 168.0f);
}

}  // namespace
