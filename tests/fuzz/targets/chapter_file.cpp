// A chapter file, read by the one loader the game and the puzzle tool share.
#include <string>

#include "game/catalogue/chapter_file.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::AsText(data, size));
  // One file goes in, so a successful load must hold exactly one chapter.
  const Gridlo::CatalogueResult loaded = Gridlo::LoadCatalogue({{"0.json", text}}, Gridlo::PictureSize{512, 512});
  if (!loaded) {
    // Junk may be refused, but the error has to list at least one fault.
    if (loaded.error().faults.empty()) fuzz::Fail("an error without a fault");
    return 0;
  }
  if (loaded.value().chapters.size() != 1) fuzz::Fail("a sound file lost its chapter");
  // An edge at exactly 512 is allowed: x 500 fits with width 12, not 13.
  for (const auto* stage : loaded.value().stageInfos)
    if (stage->width < 1 || stage->height < 1 || stage->x < 0 || stage->y < 0 || stage->x + stage->width > 512 ||
        stage->y + stage->height > 512)
      fuzz::Fail("a stage the game cannot show was accepted");
  return 0;
}
