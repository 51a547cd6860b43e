/*
 * Works out scale factors by dividing the room available by the room needed, answering 1 when a
 * squeeze has no usable size.
 */
#include "game/board/clue_number_fit.h"

#include <algorithm>

namespace Gridlo {

float ClueNumberSqueeze(float textWidth, float boxWidth, float fontSize) {
  const float room = boxWidth - 2.0f * CLUE_NUMBER_SIDE_GAP * fontSize;
  if (!(textWidth > 0.0f) || !(room > 0.0f)) return 1.0f;
  return std::min(1.0f, room / textWidth);
}

float LargeClueGrowth(float zoom, float numberThickness, float cellSide, float contentLength, float stripLength) {
  // At zoom 3, thickness 40 on cells of 30 allows 2.25; a 300 strip with 150 of content lowers
  // that to 2.
  if (!(zoom > 1.0f)) return 1.0f;
  float growth = zoom;
  if (numberThickness > 0.0f && cellSide > 0.0f) growth = std::min(growth, zoom * cellSide / numberThickness);
  if (contentLength > 0.0f && stripLength > 0.0f) growth = std::min(growth, stripLength / contentLength);
  return std::clamp(growth, 1.0f, zoom);
}

}  // namespace Gridlo
