/*
 * Cuts boards out of pictures, hands them to the shared rules object and turns a reported fault
 * into a ContentError. Only the first fault of a call is thrown; the others are dropped. One rules
 * object serves all chapters, so calls must follow reading order, stages before their chapter's
 * end.
 */
#include "tools/content_builder/content_rules_check.h"

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/gridify.h"

namespace content {

void ContentRulesCheck::Stage(int chapter, const std::string& where, const Image& picture, int x,
                              int row, int width, int height, nonogram::StageKind kind) {
  const auto faults = rules_.AddStage(chapter, where, BoardOf(picture, x, row, width, height), kind);
  if (!faults.empty()) throw ContentError(where, faults.front());
}

void ContentRulesCheck::BigPicture(const std::string& where, const Image& picture, int xPanels,
                                   int yPanels) {
  // The sides passed grow with the panels: 2 by 3 panels give two steps across and three down.
  const std::string fault =
      nonogram::CropFault(BoardOf(picture, 0, 0, picture.Width(), picture.Height()),
                          nonogram::kBoardSideStep * xPanels, nonogram::kBoardSideStep * yPanels);
  if (!fault.empty()) throw ContentError(where, fault);
}

void ContentRulesCheck::EndChapter(int chapter, const std::string& file) {
  const auto faults = rules_.EndChapter(chapter);
  if (!faults.empty()) throw ContentError(file, faults.front());
}

}  // namespace content
