// One line's clue: a strip of numbers on a background that shows while the line is open,
// and the judgement of the line against the player's runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/vec.h"
#include "game/app/obj_pool.h"
#include "game/board/clue_judges.h"
#include "game/board/line_clues.h"
#include "game/board/logic.h"

namespace eng {
class RawImage;
class RectTransform;
}  // namespace eng

namespace Gridlo {

class LogicGroup : public eng::Component {
 public:
  // Set in the template.
  eng::Color basicColor{0, 0, 1, 1};
  eng::Color highlightColor{0, 0, 1, 1};
  eng::Prefab<Logic> logicTemplate;
  eng::RawImage* rawImage = nullptr;
  eng::RectTransform* logicHolder = nullptr;
  // Gap between numbers as a share of a number's width; the holder's layout takes it.
  float numberSpacing = 0.0f;

  // Builds the numbers; 0 for an empty line (complete from the start), else 1.
  int SetUp(const LogicDatas& logicDatas, eng::RectTransform* poolHolder, int maxCellIndex, bool isHorizontal);
  // The judges; each answers -1 (just completed), +1 (just reopened) or 0. The length
  // judge may reopen a line; the place judge only when `canReopen` (a full re-judge).
  int CheckLogicHints(const LogicDatas& otherDatas);
  int AutoCheckModeCheckLogicHints(const LogicDatas& otherDatas, bool canReopen = false);

  void SetLogicScale(eng::Vec3 scale);
  void ChangeImageAlpha(bool complete);
  void ChangeHighlightColor(bool highlight);

  bool IsCompleted() const { return isCompleted_; }
  bool IsHorizontal() const { return isHorizontal_; }
  const std::vector<Logic*>& Logics() const { return logics; }
  LogicDatas ClueDatas() const;

 private:
  int ApplyJudgement(const LineJudgement& judgement, bool canReopen);

  std::vector<Logic*> logics;
  std::unique_ptr<MonoObjPool<Logic>> logicPool;
  bool isHorizontal_ = false;
  bool isCompleted_ = false;
};

}  // namespace Gridlo
