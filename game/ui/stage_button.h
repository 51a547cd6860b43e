// A stage's button in the stage list, and the base of the normal buttons and of a big
// stage's panel buttons. Unsolved it shows the stage's size, or the saved-progress mark;
// solved it shows the stage's picture.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/vec.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "game/catalogue/json_class.h"

namespace eng {
class RawImage;
}  // namespace eng

class BigStageButton;

class StageButton : public eng::Component {
 public:
  static constexpr float TEXT_PADDING = 40.0f;
  static constexpr float BASIC_WIDTH = 100.0f;
  static constexpr int BASIC_FONT_SIZE = 28;

  using OnButtonClicked = std::function<void(StageButton* stageButton, BigStageButton* bigStageButton)>;

  // Set in the scene.
  eng::Text* sizeText = nullptr;
  eng::RawImage* stageImage = nullptr;
  eng::Graphic* buttonImage = nullptr;
  eng::GameObject* saveMark = nullptr;
  eng::Button* button = nullptr;

  OnButtonClicked ButtonClickHandler;

  // Names the button "Stage_<key>" and the mark's text "SaveMark_<key>".
  virtual void SetUp(JsonClass::StageInfo* stageInfo, BigStageButton* bigStageButton);
  // Adds the reveal of the solved picture to `sequence`.
  void FadeImage(eng::Sequence& sequence);
  // Places the top-left corner; returns the lower-right one.
  eng::Vec2 SetAnchoredPosition(eng::Vec2 anchoredPosition);
  void SetSize(eng::Vec2 size);
  void UpdateSaveMark();
  JsonClass::StageInfo* GetStageInfo() const { return stageInfo; }

  // The size text's font size for a button face `width` wide.
  static int SizeFontSize(float width);

 protected:
  JsonClass::StageInfo* stageInfo = nullptr;
  BigStageButton* bigStageButton = nullptr;

 private:
  void OnClick();
};

class NormalStageButton : public StageButton {
 public:
  static constexpr float SIZE = 100.0f;

  // Set in the scene.
  eng::Text* nameText = nullptr;

  // Also names the name text "StageName_<key>".
  void SetUp(JsonClass::StageInfo* stageInfo, BigStageButton* bigStageButton) override;
  // The stage's name once solved, else "?".
  void SetNameText();
};
