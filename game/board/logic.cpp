/*
 * Sizes, fills and colours one clue number. SetUp picks box and font by the board's larger side,
 * writes the run's length and ends in ChangeColor, so a reused number starts out ungreyed.
 */
#include "game/board/logic.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/text.h"
#include "game/board/clue_number_fit.h"

namespace Gridlo {

eng::Vec2 Logic::GetSize(int cellCount) {
  // Only 5, 10 and 15 have a size of their own; a side of 12 gets the same box as 20.
  switch (cellCount) {
    case 5: return {30, 45};
    case 10: return {18, 28};
    case 15: return {10.7f, 18};
    default: return {8.4f, 14};
  }
}

int Logic::GetFontSize(int cellCount) {
  switch (cellCount) {
    case 5: return 45;
    case 10: return 28;
    case 15: return 18;
    default: return 14;
  }
}

void Logic::SetUp(const LogicData& logicData, int maxCellIndex) {
  data_ = logicData;
  // Clears the squeeze left from the number's previous run.
  transform().SetLocalScale({1, 1, 1});
  eng::Vec2 size = GetSize(maxCellIndex);
  // On a board of 10, a run of 12 gets a box 36 wide instead of 18.
  if (data_.Length() > 9) size.x *= 2;
  transform().SetSize(size);
  if (numberText) {
    numberText->SetText(std::to_string(data_.Length()));
    numberText->SetFontSize(GetFontSize(maxCellIndex));
    // Bold digits are wider than their box: squeezed sideways, never into a neighbour.
    const std::optional<eng::Vec2> text = numberText->PreferredSize();
    const float squeeze = text ? ClueNumberSqueeze(text->x, size.x, static_cast<float>(GetFontSize(maxCellIndex))) : 1.0f;
    transform().SetLocalScale({squeeze, 1, 1});
  }
  ChangeColor(false);
}

void Logic::ChangeColor(bool completed) {
  greyed_ = completed;
  if (!numberText) return;
  if (completed) numberText->SetColor(COMPLETED_COLOR);
  else numberText->SetColor(IsTwoDigit() ? TWO_DIGIT_COLOR : ONE_DIGIT_COLOR);
}

}  // namespace Gridlo
