// One clue number: its run, its text widget, and the colour that tells open from satisfied.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "game/board/line_clues.h"

namespace eng {
class Text;
}

namespace Gridlo {

class Logic : public eng::Component {
 public:
  static constexpr eng::Color ONE_DIGIT_COLOR{1, 1, 1, 1};
  static constexpr eng::Color TWO_DIGIT_COLOR{1, 0.92156863f, 0.015686275f, 1};
  static constexpr eng::Color COMPLETED_COLOR{1, 1, 1, 0.5f};

  // Set in the template.
  eng::Text* numberText = nullptr;

  const LogicData& Data() const { return data_; }
  bool IsTwoDigit() const { return data_.Length() > 9; }
  bool IsGreyed() const { return greyed_; }

  void SetUp(const LogicData& logicData, int maxCellIndex);
  void ChangeColor(bool completed);

  // The number's box and font size on a board whose larger side is `cellCount`.
  static eng::Vec2 GetSize(int cellCount);
  static int GetFontSize(int cellCount);

 private:
  LogicData data_;
  bool greyed_ = false;
};

}  // namespace Gridlo
