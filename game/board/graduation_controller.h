// A ruler beside the board that numbers every fifth row (the row ruler) or column (the
// column ruler) while the board is zoomed in. The ruler stretches with the board along its
// axis and follows its pan; the labels are counter-scaled so their text keeps its size.
// Given the area it is seen through, a label whose line is in sight is kept whole inside it
// and one whose line is out of sight is hidden, so no label is ever cut at an edge.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/widgets/image_widget.h"
#include "game/app/obj_pool.h"
#include "game/app/page_interfaces.h"
#include "game/board/stage_board.h"

namespace Gridlo {

class GraduationController : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene: a label, a backing image with a text inside it.
  eng::Prefab<eng::ImageWidget> graduationTemplate;
  // Optional: the masked area the ruler shows in (it is stretched inside it).
  eng::RectTransform* visibleArea = nullptr;

  void Initialize() override;
  // At every stage start: row ruler with true (rows counted from the top), column ruler
  // with false (columns counted from the left).
  void SetUp(bool isHorizontal, const StageBoard& stage);
  // Shown exactly while zoomed in (scale > 1).
  void SetScale(float Scale);
  // After every zoom and pan: each label on its line, or moved to stay whole in sight.
  void KeepLabelsWhole();

  bool IsHorizontal() const { return isHorizontal; }
  const MonoObjPool<eng::ImageWidget>* Pool() const { return graduationPool.get(); }

 private:
  std::unique_ptr<MonoObjPool<eng::ImageWidget>> graduationPool;
  bool isHorizontal = false;
  float cellSize_ = 0.0f;
  int count_ = 0;
};

}  // namespace Gridlo
