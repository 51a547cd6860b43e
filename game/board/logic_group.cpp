/*
 * Builds one line's clue numbers from a pool and keeps them in step with the player's runs. Both
 * judging methods produce a LineJudgement and pass it to ApplyJudgement, which recolours the
 * numbers, updates the completed flag and returns the change for the caller's count of open lines.
 */
#include "game/board/logic_group.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/raw_image.h"

namespace Gridlo {

int LogicGroup::SetUp(const LogicDatas& logicDatas, eng::RectTransform* poolHolder, int maxCellIndex,
                      bool isHorizontal) {
  isCompleted_ = false;
  if (logicHolder) logicHolder->SetLocalScale({1, 1, 1});
  transform().SetLocalScale({1, 1, 1});
  isHorizontal_ = isHorizontal;

  // The pool is made once and reused, so a later call's poolHolder has no effect on it.
  if (logicPool) logicPool->CollectionAll();
  else logicPool = std::make_unique<MonoObjPool<Logic>>(logicTemplate, 5, 5, poolHolder);
  logics.clear();
  if (logicHolder)
    if (auto* layout = logicHolder->gameObject().GetComponent<eng::HorizontalOrVerticalLayoutGroup>())
      layout->SetSpacing(numberSpacing * Logic::GetSize(maxCellIndex).x);
  for (const LogicData& run : logicDatas) {
    Logic* logic = logicPool->Pop();
    logic->gameObject().SetParent(logicHolder ? &logicHolder->gameObject() : &gameObject());
    logic->SetUp(run, maxCellIndex);
    logics.push_back(logic);
  }
  // The sole number, 0, is greyed at once, and the returned 0 keeps this line out of the count of
  // open lines.
  if (IsEmptyLine(logicDatas)) {
    ChangeImageAlpha(true);
    isCompleted_ = true;
    for (Logic* logic : logics) logic->ChangeColor(true);
    return 0;
  }
  ChangeImageAlpha(false);
  return 1;
}

LogicDatas LogicGroup::ClueDatas() const {
  LogicDatas datas;
  datas.reserve(logics.size());
  for (const Logic* logic : logics) datas.push_back(logic->Data());
  return datas;
}

int LogicGroup::ApplyJudgement(const LineJudgement& judgement, bool canReopen) {
  // Untouched numbers keep their present colour, and the shorter of the two lists ends the loop.
  for (std::size_t i = 0; i < logics.size() && i < judgement.numbers.size(); ++i)
    if (judgement.numbers[i] != NumberMark::Untouched) logics[i]->ChangeColor(judgement.numbers[i] == NumberMark::Greyed);
  // The flag and the background change only when the line's status does, so repeated judgements
  // with the same outcome are not counted twice.
  const int change = LineCountChange(isCompleted_, judgement.satisfied, canReopen);
  if (change == -1) {
    isCompleted_ = true;
    ChangeImageAlpha(true);
  } else if (change == +1) {
    isCompleted_ = false;
    ChangeImageAlpha(false);
  }
  return change;
}

int LogicGroup::CheckLogicHints(const LogicDatas& otherDatas) {
  return ApplyJudgement(JudgeByLengths(ClueDatas(), otherDatas), true);
}

int LogicGroup::AutoCheckModeCheckLogicHints(const LogicDatas& otherDatas, bool canReopen) {
  // Marks can be Untouched, so without this reset a number greyed earlier could stay grey.
  if (canReopen)  // a full re-judge starts from open numbers
    for (Logic* logic : logics) logic->ChangeColor(false);
  return ApplyJudgement(JudgeByPlaces(ClueDatas(), otherDatas, isHorizontal_), canReopen);
}

void LogicGroup::SetLogicScale(eng::Vec3 scale) {
  if (logicHolder) logicHolder->SetLocalScale(scale);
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
  // Alpha tells open from complete, so the highlight replaces the colour but carries the alpha
  // over.
  c.a = rawImage->color().a;
  rawImage->SetColor(c);
}

}  // namespace Gridlo
