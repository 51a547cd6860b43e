/*
 * Switches a stage's button between an open and a solved look, mainly through alpha: the picture
 * is opaque once solved, the face while open. SetUp picks the look from the completed flag,
 * UpdateSaveMark chooses between size text and mark, and FadeImage animates the step from open to
 * solved. Clicks go to ButtonClickHandler with this button and its big stage button.
 */
#include "game/ui/stage_button.h"

#include <cmath>

#include "engine/tween/shortcuts.h"
#include "engine/widgets/raw_image.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/support/expansion_method.h"
#include "game/support/localization_mgr.h"

using ExpansionMethod::SetAlpha;

void StageButton::SetUp(JsonClass::StageInfo* stageInfo_, BigStageButton* bigStageButton_) {
  // Added only while no stage is held, so moving from one stage to another does not make a click
  // fire twice.
  if (!stageInfo && button) button->onClick().AddListener([this] { OnClick(); });
  stageInfo = stageInfo_;
  bigStageButton = bigStageButton_;
  if (!stageInfo) return;
  gameObject().SetName("Stage_" + stageInfo->uniqueKey);
  // The mark's text carries the name, so that the state dump lists it while it shows.
  if (saveMark)
    if (auto* markText = saveMark->GetComponentInChildren<eng::Text>(true))
      markText->gameObject().SetName("SaveMark_" + stageInfo->uniqueKey);

  if (stageInfo->completed) {
    stageImage->SetTexture(Gridlo::GridloMgr::Instance()->GetStageTexture(*stageInfo));
    SetAlpha(*stageImage, 1.0f);
    SetAlpha(*buttonImage, 0.0f);
    SetAlpha(*sizeText, 0.0f);
    // Switched off here because UpdateSaveMark skips completed stages.
    saveMark->SetActive(false);
    return;
  }
  sizeText->SetFontSize(SizeFontSize(buttonImage->transform().size().x));
  sizeText->SetText(std::to_string(stageInfo->width) + "x" + std::to_string(stageInfo->height));
  SetAlpha(*stageImage, 0.0f);
  SetAlpha(*buttonImage, 1.0f);
  UpdateSaveMark();
}

int StageButton::SizeFontSize(float width) {
  return static_cast<int>(std::ceil(width / BASIC_WIDTH * static_cast<float>(BASIC_FONT_SIZE)));
}

// Save data of any kind counts as progress. The mark and the size text share the face, so one
// shows only while the other is hidden.
void StageButton::UpdateSaveMark() {
  if (!stageInfo || stageInfo->completed) return;
  const bool hasProgress = Gridlo::GridloMgr::Instance()->GetSaveData(stageInfo) != nullptr;
  SetAlpha(*sizeText, hasProgress ? 0.0f : 1.0f);
  saveMark->SetActive(hasProgress);
}

void StageButton::OnClick() {
  if (stageInfo && ButtonClickHandler) ButtonClickHandler(this, bigStageButton);
}

// y grows upwards, so the height is subtracted: a 100 by 100 button placed at {0, 0} returns {100,
// -100}. The size is read now, so set it before placing.
eng::Vec2 StageButton::SetAnchoredPosition(eng::Vec2 anchoredPosition) {
  eng::RectTransform& rect = transform();
  rect.SetAnchoredPosition(anchoredPosition);
  return {anchoredPosition.x + rect.size().x, anchoredPosition.y - rect.size().y};
}

// SetUp takes the font size from the face's width, so a resize after SetUp leaves the text at its
// old size.
void StageButton::SetSize(eng::Vec2 size) {
  transform().SetSize(size);
  buttonImage->transform().SetSize(size);
}

// Needs a stage. The size text is made opaque first, so a button that showed the mark fades like
// the others. Face and text fade out together, then the picture fades in.
void StageButton::FadeImage(eng::Sequence& sequence) {
  saveMark->SetActive(false);
  SetAlpha(*sizeText, 1.0f);
  stageImage->SetTexture(Gridlo::GridloMgr::Instance()->GetStageTexture(*stageInfo));
  sequence.Append(eng::Tweens::FadeTo(*buttonImage, 0.0f, 1.0f))
      .Join(eng::Tweens::FadeTo(*sizeText, 0.0f, 1.0f))
      .Append(eng::Tweens::FadeTo(*stageImage, 1.0f, 1.0f));
}

// The base call comes first because it stores the stageInfo that the name lines read.
void NormalStageButton::SetUp(JsonClass::StageInfo* stageInfo_, BigStageButton* bigStageButton_) {
  StageButton::SetUp(stageInfo_, bigStageButton_);
  if (stageInfo) nameText->gameObject().SetName("StageName_" + stageInfo->uniqueKey);
  SetNameText();
  Utility::FontSetting(*nameText);
}

void NormalStageButton::SetNameText() {
  const bool solved = stageInfo && stageInfo->completed;
  nameText->SetText(solved ? stageInfo->name[static_cast<std::size_t>(Utility::GetLanguage())] : "?");
}
