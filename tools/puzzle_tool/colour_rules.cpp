/*
 * Reads TotalPicture.png once and walks the catalogue's stages, comparing their painted pixels
 * with the colour of the board's empty cell. A stage's scan stops at its first pixel with too
 * little contrast, so a stage adds at most one fault line. When the picture cannot be read or
 * decoded, the function returns without a fault.
 */
#include "tools/puzzle_tool/colour_rules.h"

#include <cstdio>

#include "engine/gfx/image.h"
#include "game/catalogue/chapter_file.h"
#include "game/support/game_facts.h"
#include "nonogram/colour_contrast.h"
#include "nonogram/picture.h"

namespace puzzle_tool {

void CheckPictureColours(const std::filesystem::path& resourceDir, const Catalogue& catalogue,
                         std::vector<std::string>& faults) {
  // A missing or damaged total picture is the other checks' fault.
  const auto bytes = nonogram::ReadFileBytes(resourceDir / "TotalPicture.png");
  if (!bytes.ok()) return;
  const eng::Result<eng::Image> image = eng::DecodeImage(bytes.value());
  if (!image) return;
  const eng::Image& total = image.value();
  const nonogram::Rgb ground{GameFacts::kEmptyCellColour[0], GameFacts::kEmptyCellColour[1],
                             GameFacts::kEmptyCellColour[2]};
  for (const FlatStage& flat : FlatStageList(catalogue)) {
    const JsonClass::StageInfo& stage = *flat.stage;
    // GetPixel is called only for rectangles wholly inside the picture, so a stage reaching past
    // an edge is skipped here.
    if (stage.x < 0 || stage.y < 0 || stage.x + stage.width > total.Width() || stage.y + stage.height > total.Height())
      continue;
    for (int y = stage.y; y < stage.y + stage.height; ++y) {
      bool faulted = false;
      for (int x = stage.x; x < stage.x + stage.width && !faulted; ++x) {
        const eng::Rgba8 pixel = total.GetPixel(x, y);
        // An alpha of 0 marks an empty cell, so its stored colour means nothing.
        if (pixel.a == 0) continue;
        const double contrast = nonogram::ContrastRatio({pixel.r, pixel.g, pixel.b}, ground);
        if (contrast >= nonogram::kMinCellContrast) continue;
        char text[160];
        std::snprintf(text, sizeof text, ": colour #%02x%02x%02x stands %.1f:1 against the empty cell; at least %.0f:1 reads",
                      pixel.r, pixel.g, pixel.b, contrast, nonogram::kMinCellContrast);
        faults.push_back(catalogue.fileNames[static_cast<std::size_t>(flat.chapter)] + ": " +
                         Gridlo::DescribeStage(stage) + text);
        faulted = true;
      }
      // The inner loop's condition ends only the row; this ends the stage as well.
      if (faulted) break;
    }
  }
}

}  // namespace puzzle_tool
