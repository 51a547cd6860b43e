/*
 * Measures stage names against the room their kind of stage has, a chapter's normal stages before
 * its big ones, and throws at the first name for which a fault text comes back.
 */
#include "tools/content_builder/stage_name_check.h"

#include "tools/content_builder/content_error.h"
#include "tools/stage_names/stage_name_fit.h"

namespace content {

void CheckStageNamesFit(const std::vector<ChapterSource>& chapters, const std::string& fontFile) {
  auto loaded = stage_names::StageNameFit::Load(fontFile);
  if (!loaded) throw ContentError(fontFile, "cannot measure the stage names (" + loaded.error().message + ")");
  // `loaded` must outlive this reference, so it stays in scope for both loops.
  stage_names::StageNameFit& fit = *loaded.value();
  for (const ChapterSource& chapter : chapters) {
    for (std::size_t i = 0; i < chapter.normalStages.size(); ++i) {
      const std::string fault = fit.Fault(chapter.normalStages[i].name, stage_names::NormalStageNameRoom());
      // An empty text means the name fits. Stages are counted from 0 in the message.
      if (!fault.empty()) throw ContentError(chapter.file + " normal stage " + std::to_string(i), fault);
    }
    for (std::size_t i = 0; i < chapter.bigStages.size(); ++i) {
      const BigStageSource& big = chapter.bigStages[i];
      // The room depends on the stage's `xCount`, so it is worked out for each big stage.
      const std::string fault = fit.Fault(big.name, stage_names::BigStageNameRoom(big.xCount));
      if (!fault.empty()) throw ContentError(chapter.file + " big stage " + std::to_string(i), fault);
    }
  }
}

}  // namespace content
