/*
 * Builds the entry of one big stage: its data gives the shape of the mosaic, the layout turns the
 * shape into placements, and a panel is instantiated for each placement that has a stage.
 * Completion then decides whether the panels or the joined picture show, and `FadeImage` adds the
 * change between them to the caller's sequence.
 */
#include "game/ui/big_stage_button.h"

#include "engine/tween/shortcuts.h"
#include "engine/widgets/raw_image.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/support/expansion_method.h"
#include "game/support/localization_mgr.h"
#include "game/ui/group_fade.h"
#include "game/ui/stage_list_layout.h"

StageListLayout::BigStageShape BigStageButton::ShapeOf(const JsonClass::BigStage& bigStage) {
  StageListLayout::BigStageShape shape{bigStage.xCount, {}};
  for (int r = 0; r < bigStage.yCount; ++r) {
    // The first panel of a row stands for the whole row: with 3 columns, row 2 reads index 6. A
    // list that ends early gives fewer rows.
    const auto index = static_cast<std::size_t>(r * bigStage.xCount);
    if (index >= bigStage.stageInfos.size()) break;
    const JsonClass::StageInfo& first = bigStage.stageInfos[index];
    shape.rowAspects.push_back(static_cast<float>(first.height) / static_cast<float>(std::max(first.width, 1)));
  }
  return shape;
}

// Panels keep pointers into `stageInfos` and are added to those already in `panels`, so this is
// for one call per object, on data that stays in place.
void BigStageButton::SetUp(JsonClass::BigStage* bigStage_, eng::Vec2 anchoredPosition, eng::Vec2 size,
                           const StageButton::OnButtonClicked& onButtonClicked) {
  bigStage = bigStage_;
  SetNameText();
  Utility::FontSetting(*nameText);
  nameText->gameObject().SetName("BigStageName_" + bigStage->name[0]);
  transform().SetAnchoredPosition(anchoredPosition);
  transform().SetSize(size);

  const auto placements = StageListLayout::ArrangePanels(ShapeOf(*bigStage), size);
  for (std::size_t i = 0; i < placements.size() && i < bigStage->stageInfos.size(); ++i) {
    StageButton* panel = stageButtonTemplate.Instantiate(stageButtonHolder->gameObject());
    // Sized before the set-up, so that the size text follows the panel's width.
    panel->SetSize(placements[i].size);
    panel->SetUp(&bigStage->stageInfos[i], this);
    panel->ButtonClickHandler = onButtonClicked;
    panel->SetAnchoredPosition(placements[i].position);
    panels.push_back(panel);
  }
  if (IsCompleted()) {
    ExpansionMethod::SetAlpha(*completedImage, 1.0f);
    completedImage->SetTexture(Gridlo::GridloMgr::Instance()->GetStageTexture(*bigStage));
    // Hidden, but still there to be touched: a solved panel can be played again.
    stageButtonHolder->SetAlpha(0.0f);
  }
}

void BigStageButton::SetNameText() {
  nameText->SetText(IsCompleted() ? bigStage->name[static_cast<std::size_t>(Utility::GetLanguage())] : "?");
}

void BigStageButton::FadeImage(eng::Sequence& sequence) {
  completedImage->SetTexture(Gridlo::GridloMgr::Instance()->GetStageTexture(*bigStage));
  // The start state is set at once, not when the sequence gets here. The panels then fade out, the
  // picture fades in, and only after both does the name replace the "?".
  ExpansionMethod::SetAlpha(*completedImage, 0.0f);
  stageButtonHolder->SetAlpha(1.0f);
  sequence.Append(Ubo::FadeGroup(*stageButtonHolder, 0.0f, 1.0f))
      .Append(eng::Tweens::FadeTo(*completedImage, 1.0f, 1.0f))
      .AppendCallback([this] { SetNameText(); });
}
