/*
 * Passes stages and chapter ends on to the content rules, which gather state across calls, and
 * throws the first fault they return as a ContentError.
 */
#include "tools/content_builder/content_rules_check.h"

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/gridify.h"

namespace content {

void ContentRulesCheck::Stage(int chapter, const std::string& where, const Image& picture, int x,
                              int row, int width, int height) {
  const auto faults = rules_.AddStage(chapter, where, BoardOf(picture, x, row, width, height));
  // Further faults of the same stage are not reported, as the exception carries one message.
  if (!faults.empty()) throw ContentError(where, faults.front());
}

void ContentRulesCheck::EndChapter(int chapter, const std::string& file) {
  const auto faults = rules_.EndChapter(chapter);
  if (!faults.empty()) throw ContentError(file, faults.front());
}

}  // namespace content
