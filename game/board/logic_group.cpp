/*
 * Fills one clue strip with a pooled number for each run and keeps its look in step with the
 * line's judgement and the board's zoom. SetUp rebuilds the numbers; after that Show only
 * recolours them, and FollowZoom rescales their holder. The background's alpha carries completion
 * and its colour carries the highlight, so the two can change independently.
 */
#include "game/board/logic_group.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/raw_image.h"
#include "game/board/clue_number_fit.h"

namespace Gridlo {

void LogicGroup::SetUp(const ClueLine& line, eng::RectTransform* poolHolder, int maxCellIndex, bool isHorizontal) {
  if (logicHolder) logicHolder->SetLocalScale({1, 1, 1});
  transform().SetLocalScale({1, 1, 1});
  isHorizontal_ = isHorizontal;

  // The pool is made on the first call with that call's holder; a later poolHolder is not used.
  if (logicPool) logicPool->CollectionAll();
  else logicPool = std::make_unique<MonoObjPool<Logic>>(logicTemplate, 5, 5, poolHolder);
  logics.clear();
  // With a numberSpacing of 0.5 on a board of 10, the gap is 0.5 * 18 = 9 units.
  if (logicHolder)
    if (auto* layout = logicHolder->gameObject().GetComponent<eng::HorizontalOrVerticalLayoutGroup>())
      layout->SetSpacing(numberSpacing * Logic::GetSize(maxCellIndex).x);
  for (const LogicData& run : line.clue) {
    Logic* logic = logicPool->Pop();
    logic->gameObject().SetParent(logicHolder ? &logicHolder->gameObject() : &gameObject());
    logic->SetUp(run, maxCellIndex);
    logics.push_back(logic);
  }
  // Flag and alpha are set here because Show leaves the background alone when the flag is
  // unchanged, and a reused strip may still have the alpha of its former line.
  isCompleted_ = line.completed;
  ChangeImageAlpha(line.completed);
  Show(line);
}

LogicDatas LogicGroup::ClueDatas() const {
  LogicDatas datas;
  datas.reserve(logics.size());
  for (const Logic* logic : logics) datas.push_back(logic->Data());
  return datas;
}

void LogicGroup::Show(const ClueLine& line) {
  for (std::size_t i = 0; i < logics.size() && i < line.greyed.size(); ++i) logics[i]->ChangeColor(line.greyed[i]);
  if (line.completed == isCompleted_) return;
  isCompleted_ = line.completed;
  ChangeImageAlpha(line.completed);
}

void LogicGroup::SetLogicScale(eng::Vec3 scale) {
  if (logicHolder) logicHolder->SetLocalScale(scale);
}

float LogicGroup::ContentLength() const {
  if (!logicHolder) return 0.0f;
  const auto* layout = logicHolder->gameObject().GetComponent<eng::HorizontalOrVerticalLayoutGroup>();
  float length = 0.0f;
  for (const Logic* logic : logics) length += isHorizontal_ ? logic->transform().size().x : logic->transform().size().y;
  if (layout) {
    // The gaps are one fewer than the numbers; the test keeps an empty clue from wrapping the
    // unsigned 0 - 1.
    length += layout->spacing() * static_cast<float>(logics.size() > 1 ? logics.size() - 1 : 0);
    const eng::Padding padding = layout->padding();
    length += isHorizontal_ ? padding.left + padding.right : padding.top + padding.bottom;
  }
  return length;
}

void LogicGroup::FollowZoom(float zoom, bool growNumbers, float cellSide) {
  // Written this way round so that NaN is turned away too, before zoom is used as a divisor.
  if (!(zoom > 0.0f)) return;
  // Growth 1 keeps the numbers' own size: at zoom 2 a row's holder is scaled (1, 0.5), which the
  // strip's vertical stretch of 2 brings back to (1, 1).
  float growth = 1.0f;
  if (growNumbers && logicHolder && !logics.empty()) {
    const eng::Vec2 holder = logicHolder->size();
    const eng::Vec2 number = logics.front()->transform().size();
    growth = LargeClueGrowth(zoom, isHorizontal_ ? number.y : number.x, cellSide, ContentLength(),
                             isHorizontal_ ? holder.x : holder.y);
  }
  // Rows stretch with the board vertically, columns horizontally; the numbers undo that.
  SetLogicScale(isHorizontal_ ? eng::Vec3{growth, growth / zoom, 1} : eng::Vec3{growth / zoom, growth, 1});
}

void LogicGroup::ChangeImageAlpha(bool complete) {
  if (!rawImage) return;
  eng::Color c = rawImage->color();
  c.a = complete ? 0.0f : 1.0f;
  rawImage->SetColor(c);
}

void LogicGroup::ChangeHighlightColor(bool highlight) {
  if (!rawImage) return;
  eng::Color c = highlight ? highlightColor : basicColor;
  // Keeps the present alpha, so highlighting a completed line does not bring its hidden background
  // back.
  c.a = rawImage->color().a;
  rawImage->SetColor(c);
}

}  // namespace Gridlo
