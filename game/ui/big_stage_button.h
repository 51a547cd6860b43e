// A big stage in the stage list: its panels as small stage buttons in a mosaic, and, once
// every panel is solved, the joined picture in their place.
#pragma once

#include <vector>

#include "engine/core/prefab.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "game/ui/stage_button.h"
#include "game/ui/stage_list_layout.h"

namespace eng {
class RawImage;
}  // namespace eng

class BigStageButton : public eng::Component {
 public:
  static constexpr float PADDING = 1.0f;

  // Set in the scene.
  eng::Text* nameText = nullptr;
  eng::Prefab<StageButton> stageButtonTemplate;
  eng::RawImage* completedImage = nullptr;
  eng::CanvasGroup* stageButtonHolder = nullptr;

  void SetUp(JsonClass::BigStage* bigStage, eng::Vec2 anchoredPosition, eng::Vec2 size,
             const StageButton::OnButtonClicked& onButtonClicked);
  // Adds the panels giving way to the joined picture to `sequence`.
  void FadeImage(eng::Sequence& sequence);
  bool IsCompleted() const { return bigStage && bigStage->IsCompleted(); }
  void SetNameText();
  const std::vector<StageButton*>& Panels() const { return panels; }

  // The big stage's columns and the aspect of each panel row, as the layout needs them.
  static StageListLayout::BigStageShape ShapeOf(const JsonClass::BigStage& bigStage);

 private:
  JsonClass::BigStage* bigStage = nullptr;
  std::vector<StageButton*> panels;
};
