/*
 * Draws a logic hint over the board: one tinted bar across a whole row or column and a four-bar
 * outline round each unbroken group of hinted cells. SetUp has to come first, since it stores the
 * board and cell sizes that turn cells into positions. Show then groups the cells and lays out
 * tint and outlines from objects that are created on first need and kept for later hints.
 */
#include "game/input/logic_hint_overlay.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/image_widget.h"

namespace Gridlo {
namespace {

// A stretch of neighbouring cells of one line, in cells: the lower-left cell and its size.
struct Stretch {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

// Sorts the cells along the line and joins neighbours: in a row, x values 6, 2, 1, 3 give a
// stretch at 1 of width 3 and one at 6 of width 1. The cells are taken by value, so the sort
// leaves the caller's list alone.
std::vector<Stretch> Stretches(HintAxis axis, std::vector<HintCell> cells) {
  const bool row = axis == HintAxis::Row;
  std::sort(cells.begin(), cells.end(), [row](const HintCell& a, const HintCell& b) {
    return row ? a.x < b.x : a.y < b.y;
  });
  std::vector<Stretch> stretches;
  for (const HintCell& cell : cells) {
    Stretch* last = stretches.empty() ? nullptr : &stretches.back();
    if (last && row && cell.x == last->x + last->width) {
      ++last->width;
    } else if (last && !row && cell.y == last->y + last->height) {
      ++last->height;
    } else {
      stretches.push_back({cell.x, cell.y});
    }
  }
  return stretches;
}

eng::ImageWidget* AddImage(eng::GameObject& object, eng::Color color) {
  auto* image = object.AddComponent<eng::ImageWidget>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

void LogicHintOverlay::SetUp(int width, int height, float cellSize) {
  width_ = width;
  height_ = height;
  cellSize_ = cellSize;
  transform().Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  Hide();
}

void LogicHintOverlay::Place(eng::RectTransform& rect, float x, float y, float width, float height) {
  rect.Place({0, 0}, {0, 0}, {0, 0}, {x * cellSize_, y * cellSize_}, {width * cellSize_, height * cellSize_});
}

eng::ImageWidget& LogicHintOverlay::Tint() {
  if (!tint_) tint_ = AddImage(*gameObject().CreateChild("LogicHintLine"), lineColor);
  return *tint_;
}

// Creates outlines up to index i. Growing the vector can move its elements, so a returned
// reference holds only until a later call adds one.
LogicHintOverlay::Outline& LogicHintOverlay::OutlineAt(std::size_t i) {
  while (outlines_.size() <= i) {
    Outline outline;
    outline.frame = gameObject().CreateChild("LogicHintCells");
    const eng::Vec2 sides[] = {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}};
    for (const eng::Vec2 side : sides) {
      eng::GameObject* bar = outline.frame->CreateChild("Bar");
      bar->transform().Place(side, side, side, {0, 0}, {0, 0});
      outline.bars.push_back(AddImage(*bar, outlineColor));
    }
    outlines_.push_back(outline);
  }
  return outlines_[i];
}

void LogicHintOverlay::Show(HintAxis axis, int index, const std::vector<HintCell>& cells) {
  gameObject().SetActive(true);
  eng::ImageWidget& tint = Tint();
  tint.gameObject().SetActive(true);
  if (axis == HintAxis::Row) {
    Place(tint.transform(), 0, static_cast<float>(index), static_cast<float>(width_), 1);
  } else {
    Place(tint.transform(), static_cast<float>(index), 0, 1, static_cast<float>(height_));
  }
  const std::vector<Stretch> stretches = Stretches(axis, cells);
  // Runs over old outlines too: with three kept from an earlier hint and one stretch now, outline
  // 0 is reused while 1 and 2 are switched off.
  for (std::size_t i = 0; i < std::max(stretches.size(), outlines_.size()); ++i) {
    if (i >= stretches.size()) {
      outlines_[i].frame->SetActive(false);
      continue;
    }
    const Stretch& stretch = stretches[i];
    Outline& outline = OutlineAt(i);
    outline.frame->SetActive(true);
    Place(outline.frame->transform(), static_cast<float>(stretch.x), static_cast<float>(stretch.y),
          static_cast<float>(stretch.width), static_cast<float>(stretch.height));
    // Three cells of 20 units in a row give two side bars of 3 by 20 and two of 60 by 3.
    const float w = static_cast<float>(stretch.width) * cellSize_, h = static_cast<float>(stretch.height) * cellSize_;
    outline.bars[0]->transform().SetSizeDelta({THICKNESS, h});
    outline.bars[1]->transform().SetSizeDelta({THICKNESS, h});
    outline.bars[2]->transform().SetSizeDelta({w, THICKNESS});
    outline.bars[3]->transform().SetSizeDelta({w, THICKNESS});
  }
}

void LogicHintOverlay::Hide() { gameObject().SetActive(false); }

}  // namespace Gridlo
