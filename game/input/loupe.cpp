/*
 * Lays out and fills a magnified view of the cells round the finger. Each Follow call first
 * decides whether the view is wanted at all, then picks the block of cells, sizes everything from
 * one magnified cell, places the frame beside the finger and refills cells and clues from the
 * board. Nothing on the board is changed, and the scene's widgets are reused from call to call, so
 * whatever a call doesn't need has to be switched off or blanked. Sizes are in layer units, while
 * the finger and the placement are in screen pixels.
 */
#include "game/input/loupe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "engine/platform/screen_density.h"
#include "engine/widgets/text.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_renderer.h"
#include "game/input/zoom_limit.h"

namespace Gridlo {
namespace {

// The loupe's parts in magnified cells.
constexpr float kBarShare = 0.72f;      // a clue bar's height
constexpr float kPaddingShare = 0.14f;  // round the cells and the bars
constexpr float kThinLineShare = 0.035f;
constexpr float kFrameShare = 0.09f;     // the finger cell's frame
constexpr float kFontShare = 0.7f;      // of a bar's height
constexpr int kSmallestFont = 9;

void Put(eng::RectTransform& rt, eng::Vec2 position, eng::Vec2 size) {
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
}

// Joins the clue's lengths in order, so 3 and 1 become "3  1"; a line without numbers gives an
// empty text.
std::string ClueText(const ClueLine& line) {
  std::string text;
  for (const LogicData& number : line.clue) {
    if (!text.empty()) text += "  ";  // two spaces: neighbouring numbers never run together
    text += std::to_string(number.Length());
  }
  return text;
}

// The font size at which the text fits `width`, from the bar's own size down.
void FitText(eng::Text& text, const std::string& value, float barHeight, float width) {
  text.SetText(value);
  // A bar of 18 units asks for size 13 (12.6 rounded).
  int size = std::max(kSmallestFont, static_cast<int>(std::lround(barHeight * kFontShare)));
  text.SetFontSize(size);
  const float natural = text.PreferredSize().value_or(eng::Vec2{}).x;
  // Shrinks in proportion, taking the text's width to follow its font size: 120 wide at size 13 in
  // a space of 89 gives 9. The size stops at kSmallestFont even if the text is still wider, and a
  // text with no measured width keeps the first size.
  if (natural > width && natural > 0.0f) {
    size = std::max(kSmallestFont, static_cast<int>(std::floor(static_cast<float>(size) * width / natural)));
    text.SetFontSize(size);
  }
}

}  // namespace

float LoupeDotsPerInch() {
  return eng::Engine::HasCurrent() ? eng::Engine::Current().ScreenDpi() : eng::kBaselineDpi;
}

bool Loupe::Showing() const { return gameObject().activeSelf(); }

// Asks for the whole hierarchy, unlike Showing, so a loupe under an inactive parent has no
// rectangle either.
std::optional<eng::Rect> Loupe::ScreenRect() const {
  if (!gameObject().activeInHierarchy()) return std::nullopt;
  return transform().ScreenBounds();
}

void Loupe::Hide() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void Loupe::Follow(const GridloChecker& board, const GridloRenderer& renderer, eng::Vec2 finger, CellIndex cell,
                   float boardCellPixels, CellIndex runStart, const DragRun& run, float keepClear) {
  const float dpi = LoupeDotsPerInch();
  if (!enabled || !cells || !board.HasGrid() || !CellsNeedLoupe(boardCellPixels, dpi)) {
    Hide();
    return;
  }
  const CellWindow window = LoupeWindow(cell, kSpan, board.Width(), board.Height());
  if (window.width <= 0 || window.height <= 0) {
    Hide();
    return;
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);

  // Its parent's pixels per unit: the loupe is sized in units and placed in pixels.
  const eng::GameObject* layer = gameObject().parent();
  const eng::Rect layerOnScreen = layer ? layer->transform().ScreenBounds() : eng::Rect{};
  const float layerWidth = layer ? layer->transform().size().x : 0.0f;
  // Falls back to 1 when there is no layer or it has no width, which also keeps the divisions here
  // and below away from zero.
  const float pixelsPerUnit = layerWidth > 0.0f && layerOnScreen.width > 0.0f ? layerOnScreen.width / layerWidth : 1.0f;

  const float fingertip = FingerCellPixels(dpi);
  const float cellPixels = LoupeCellPixels(boardCellPixels, fingertip, layerOnScreen.width, kSpan);
  const float cellUnits = cellPixels / pixelsPerUnit;
  const float bar = cellUnits * kBarShare;
  const float padding = cellUnits * kPaddingShare;
  const eng::Vec2 cellsSize{static_cast<float>(window.width) * cellUnits, static_cast<float>(window.height) * cellUnits};
  // Four paddings, because there is one outside each bar and one between each bar and the cells.
  // With cells of 25 units and a 5 by 5 window, the bars are 18 and the padding 3.5, so the loupe
  // is 132 by 175.
  const eng::Vec2 size{cellsSize.x + 2 * padding, cellsSize.y + 2 * bar + 4 * padding};

  // A fingertip's width clear of the finger's centre, so the finger never covers it.
  const LoupePlacement place =
      PlaceLoupe(finger, size * pixelsPerUnit, layerOnScreen, std::max(fingertip, keepClear + fingertip * 0.25f));
  // Kept for Side(), which reports the last placement.
  side_ = place.side;
  transform().SetSizeDelta(size);
  transform().SetPosition(place.rect.center());

  // The cells hang below the top padding, the column bar and a second padding: 3.5 + 18 + 3.5 = 25
  // units down in the example above. The bars' negative width is an inset from the loupe's width,
  // which leaves them as wide as the cells.
  Put(*cells, {padding, -(2 * padding + bar)}, cellsSize);
  if (columnBar) Put(*columnBar, {0, -padding}, {-2 * padding, bar});
  if (rowBar) Put(*rowBar, {0, padding}, {-2 * padding, bar});
  ShowCells(board, renderer, window, cell, runStart, run, cellUnits);
  // Has to run before the fitting below, which reads the new clue text back from the widgets.
  ShowClues(board, cell);
  for (eng::RectTransform* icon : {columnIcon, rowIcon})
    if (icon) icon->SetSizeDelta({bar, 0});
  for (eng::Text* clue : {columnClue, rowClue}) {
    if (!clue) continue;
    // The inset leaves one bar height free at either end, the left one for the icon; FitText gets
    // the same remaining width.
    clue->transform().SetSizeDelta({-2 * bar, 0});
    FitText(*clue, clue->text(), bar, cellsSize.x - 2 * bar);
  }
}

void Loupe::ShowCells(const GridloChecker& board, const GridloRenderer& renderer, CellWindow window, CellIndex finger,
                      CellIndex runStart, const DragRun& run, float c) {
  const float w = static_cast<float>(board.Width());
  const float h = static_cast<float>(board.Height());
  if (picture) {
    if (picture->texture() != renderer.GridloTexture()) picture->SetTexture(renderer.GridloTexture());
    // The window as a share of the board: 5 cells from x 10 on a board 20 wide start at 0.5 and
    // span 0.25.
    picture->SetUvRect({static_cast<float>(window.x) / w, static_cast<float>(window.y) / h,
                        static_cast<float>(window.width) / w, static_cast<float>(window.height) / h});
    Put(picture->transform(), {0, 0}, {static_cast<float>(window.width) * c, static_cast<float>(window.height) * c});
  }

  std::size_t used = 0;
  for (int y = window.y; y < window.y + window.height; ++y) {
    for (int x = window.x; x < window.x + window.width; ++x) {
      const CellState state = board.StateAt(x, y);
      if (state != CellState::Cross && state != CellState::Wrong) continue;
      // Leaves only the inner loop, but with the pool used up no later row can place a cross
      // either.
      if (used >= crosses.size()) break;
      eng::RawImage* cross = crosses[used++];
      cross->gameObject().SetActive(true);
      cross->SetColor(state == CellState::Wrong ? wrongColor : crossColor);
      Put(cross->transform(), {static_cast<float>(x - window.x) * c, static_cast<float>(y - window.y) * c}, {c, c});
    }
  }
  // Crosses are dealt out in scan order and not tied to cells, so the ones left over from the
  // previous call must go dark.
  for (std::size_t i = used; i < crosses.size(); ++i) crosses[i]->gameObject().SetActive(false);

  if (highlight) {
    // The stroke's run in cells, seen through the window (the mask trims what lies outside).
    const eng::Rect runCells = RunRect(runStart, run, 1.0f);
    Put(highlight->transform(), {(runCells.x - static_cast<float>(window.x)) * c, (runCells.y - static_cast<float>(window.y)) * c},
        runCells.size() * c);
  }

  const float thin = std::max(c * kThinLineShare, 1.0f);
  const std::size_t vertical = static_cast<std::size_t>(kSpan + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool isVertical = i < vertical;
    const int k = static_cast<int>(isVertical ? i : i - vertical);
    const int count = isVertical ? window.width : window.height;
    eng::ImageWidget* line = lines[i];
    line->gameObject().SetActive(k <= count);
    if (k > count) continue;
    // Counted from the board's edge and not the window's, so the double lines stay on the board's
    // own fives: with the window at 3, the line at k = 2 is boundary 5.
    const int boundary = (isVertical ? window.x : window.y) + k;
    const float t = boundary % 5 == 0 ? thin * 2.0f : thin;
    const float along = static_cast<float>(k) * c - t * 0.5f;
    if (isVertical) Put(line->transform(), {along, 0}, {t, static_cast<float>(window.height) * c});
    else Put(line->transform(), {0, along}, {static_cast<float>(window.width) * c, t});
  }

  if (fingerFrame.size() == 4) {
    // The finger's cell isn't always the middle one: at x 19 on a board 20 wide the window starts
    // at 15 and the frame stands 4 cells in.
    const eng::Vec2 corner{static_cast<float>(finger.x - window.x) * c, static_cast<float>(finger.y - window.y) * c};
    const float t = c * kFrameShare;
    Put(fingerFrame[0]->transform(), corner, {t, c});                 // left
    Put(fingerFrame[1]->transform(), corner + eng::Vec2{c - t, 0}, {t, c});  // right
    Put(fingerFrame[2]->transform(), corner + eng::Vec2{0, c - t}, {c, t});  // top
    Put(fingerFrame[3]->transform(), corner, {c, t});                 // bottom
  }
}

void Loupe::ShowClues(const GridloChecker& board, CellIndex cell) {
  const BoardState& state = board.Board();
  const auto show = [this](eng::Text* text, const std::vector<ClueLine>& clueLines, int index) {
    if (!text) return;
    // A cell off the board blanks the text, so the clue of the previous cell doesn't linger.
    if (index < 0 || index >= static_cast<int>(clueLines.size())) {
      text->SetText("");
      return;
    }
    const ClueLine& line = clueLines[static_cast<std::size_t>(index)];
    text->SetText(ClueText(line));
    text->SetColor(line.completed ? completedClueColor : clueColor);
  };
  show(columnClue, state.Columns(), cell.x);
  show(rowClue, state.Rows(), cell.y);
}

}  // namespace Gridlo
