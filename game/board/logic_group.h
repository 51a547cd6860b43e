// One line's clue: a strip of numbers on a background that shows while the line is open,
// each number greyed once the player's runs satisfy it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/vec.h"
#include "game/app/obj_pool.h"
#include "game/board/board_state.h"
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

  // Builds the numbers of the line and shows its judgement.
  void SetUp(const ClueLine& line, eng::RectTransform* poolHolder, int maxCellIndex, bool isHorizontal);
  // The line's judgement as the board now has it.
  void Show(const ClueLine& line);

  void SetLogicScale(eng::Vec3 scale);
  // The numbers at the board's `zoom`: their own size along the strip while the strip
  // stretches with the board, or, with `growNumbers`, grown with the zoom as far as a
  // cell (`cellSide` units unzoomed) and the strip allow.
  void FollowZoom(float zoom, bool growNumbers, float cellSide);
  void ChangeImageAlpha(bool complete);
  void ChangeHighlightColor(bool highlight);

  bool IsCompleted() const { return isCompleted_; }
  bool IsHorizontal() const { return isHorizontal_; }
  const std::vector<Logic*>& Logics() const { return logics; }
  LogicDatas ClueDatas() const;

 private:
  // The numbers' length along the strip with their gaps and padding, unscaled.
  float ContentLength() const;

  std::vector<Logic*> logics;
  std::unique_ptr<MonoObjPool<Logic>> logicPool;
  bool isHorizontal_ = false;
  bool isCompleted_ = false;
};

}  // namespace Gridlo
