// The content rules (tools/nonogram/content_rules.h) applied while the chapter files are
// read: each stage as soon as it is read, each chapter after its last stage, so the fault
// reported is the first one in file order.
#pragma once

#include <string>

#include "tools/content_builder/image.h"
#include "tools/nonogram/content_rules.h"

namespace content {

class ContentRulesCheck {
 public:
  // Throws ContentError naming `where` on the stage's first fault. The box is the stage's
  // part of `picture`: the whole picture, or one panel of a big stage.
  void Stage(int chapter, const std::string& where, const Image& picture, int x, int row,
             int width, int height, nonogram::StageKind kind);
  // A big stage's whole picture, held to the crop rule (its panels are added as stages).
  void BigPicture(const std::string& where, const Image& picture, int xPanels, int yPanels);
  void EndChapter(int chapter, const std::string& file);

 private:
  nonogram::ContentRules rules_;
};

}  // namespace content
