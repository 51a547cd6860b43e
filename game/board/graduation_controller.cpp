/*
 * Places pooled number labels along a ruler and corrects them as the view moves. SetUp fixes the
 * axis, cell size and count that the later calls rely on, so it comes before SetScale. Both end in
 * KeepLabelsWhole, which puts the labels back on their lines and then shifts or hides them against
 * the visible area.
 */
#include "game/board/graduation_controller.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/text.h"
#include "game/board/overlay_layout.h"

namespace Gridlo {

void GraduationController::Initialize() {
  // SetUp may get here first, so a second call must keep the pool whose labels are already in use.
  if (graduationPool) return;
  graduationPool = std::make_unique<MonoObjPool<eng::ImageWidget>>(graduationTemplate, 3, 1, &transform());
}

void GraduationController::SetUp(bool isHorizontal_, const StageBoard& stage) {
  if (!graduationPool) Initialize();
  isHorizontal = isHorizontal_;
  graduationPool->CollectionAll();
  const float cellSize = stage.cellSize;
  const int count = isHorizontal ? stage.height : stage.width;
  cellSize_ = cellSize;
  count_ = count;
  // Labels made while zoomed in start counter-scaled like the others.
  const float along = isHorizontal ? transform().localScale().y : transform().localScale().x;
  for (int k : RulerMarks(count)) {
    eng::ImageWidget* label = graduationPool->Pop();
    label->gameObject().SetParent(&gameObject());
    if (auto* text = label->gameObject().GetComponentInChildren<eng::Text>(true)) text->SetText(std::to_string(k));
    eng::RectTransform& rt = label->transform();
    // The inverse of the ruler's own scale cancels its stretch: at scale 2 a label gets 0.5 along
    // the axis. A scale of zero or less falls back to 1.
    const float counter = along > 0 ? 1.0f / along : 1.0f;
    if (isHorizontal) {
      rt.SetPivot({0.0f, 0.5f});
      // Rows are counted downwards, hence the minus: with cells of 20, mark 5 sits at -100. The
      // centred pivot puts the label's middle on that line.
      rt.SetAnchoredPosition({rt.anchoredPosition().x, -(cellSize * static_cast<float>(k))});
      rt.SetLocalScale({1.0f, counter, 1.0f});
    } else {
      rt.SetPivot({0.5f, 1.0f});
      rt.SetAnchoredPosition({cellSize * static_cast<float>(k), rt.anchoredPosition().y});
      rt.SetLocalScale({counter, 1.0f, 1.0f});
    }
  }
  KeepLabelsWhole();
}

void GraduationController::SetScale(float Scale) {
  const bool show = Scale > 1.0f;
  // Switched before the labels are placed, since KeepLabelsWhole returns early while the ruler is
  // inactive.
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
  const float counter = Scale != 0.0f ? 1.0f / Scale : 1.0f;
  eng::RectTransform& rt = transform();
  const eng::Vec3 own = rt.localScale();
  // The stretch goes on the ruler's long axis alone; the other two components keep what they had.
  rt.SetLocalScale(isHorizontal ? eng::Vec3{own.x, Scale, own.z} : eng::Vec3{Scale, own.y, own.z});
  if (!graduationPool) return;
  for (eng::ImageWidget* label : graduationPool->UseObjs()) {
    label->transform().SetLocalScale(isHorizontal ? eng::Vec3{1.0f, counter, 1.0f} : eng::Vec3{counter, 1.0f, 1.0f});
  }
  KeepLabelsWhole();
}

void GraduationController::KeepLabelsWhole() {
  if (!graduationPool || !visibleArea || !gameObject().activeInHierarchy()) return;
  const eng::Rect area = visibleArea->ScreenBounds();
  const eng::Rect ruler = transform().ScreenBounds();
  const float along = isHorizontal ? ruler.height : ruler.width;
  const float size = isHorizontal ? transform().size().y : transform().size().x;
  if (!(along > 0.0f) || !(size > 0.0f)) return;
  // Bounds are measured on screen but positions are set in the ruler's units. A ruler 400 units
  // long that covers 800 pixels gives 0.5, so a shift of 6 pixels moves a label 3 units.
  const float unitsPerPixel = size / along;
  const std::vector<int> marks = RulerMarks(count_);
  std::size_t i = 0;
  for (eng::ImageWidget* label : graduationPool->UseObjs()) {
    if (i >= marks.size()) break;
    // The pool hands out the most recent first: the last mark is the first label.
    const float line = cellSize_ * static_cast<float>(marks[marks.size() - 1 - i++]);
    eng::RectTransform& rt = label->transform();
    const eng::Vec2 at = rt.anchoredPosition();
    // Back on its line before measuring: otherwise the shift from the previous call would count in
    // the bounds, and both the sight test and the new shift would start from the wrong place.
    rt.SetAnchoredPosition(isHorizontal ? eng::Vec2{at.x, -line} : eng::Vec2{line, at.y});
    const eng::Rect tag = rt.ScreenBounds();
    const float lo = isHorizontal ? tag.y : tag.x;
    const float hi = isHorizontal ? tag.yMax() : tag.xMax();
    const float areaLo = isHorizontal ? area.y : area.x;
    const float areaHi = isHorizontal ? area.yMax() : area.xMax();
    const float middle = (lo + hi) * 0.5f;
    // Judged by the label's middle, which is where its line runs, so a label half over the edge
    // still counts as in sight and is pushed inwards.
    const bool inSight = middle >= areaLo && middle <= areaHi;
    if (label->gameObject().activeSelf() != inSight) label->gameObject().SetActive(inSight);
    if (!inSight) continue;
    const float shift = ShiftInside(lo, hi, areaLo, areaHi) * unitsPerPixel;
    if (shift != 0.0f) rt.SetAnchoredPosition(isHorizontal ? eng::Vec2{at.x, -line + shift} : eng::Vec2{line + shift, at.y});
  }
}

}  // namespace Gridlo
