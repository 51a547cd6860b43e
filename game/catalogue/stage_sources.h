// The sources of stages beyond the resources, by key prefix, and the stages loaded from
// them. A loaded stage stays at one address for the run (the board and the pages hold
// pointers to it); loading its key again refreshes it in place.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/stage_source.h"

namespace Gridlo {

class StageSources {
 public:
  // A second source with the same prefix replaces the first.
  void Add(std::unique_ptr<StageSource> source);
  StageSource* Find(std::string_view prefix) const;

  // Fails when no source has the key's prefix or the source has no such stage.
  eng::Result<JsonClass::StageInfo*> Load(const std::string& key);
  // The loaded stage that `info` belongs to, or null for a stage of the resources.
  const SourcedStage* StageOf(const JsonClass::StageInfo* info) const;
  // Marks it completed in its source; `info->completed` is set once that is kept.
  eng::Status MarkCompleted(JsonClass::StageInfo* info);
  // The prefixes served, in the order added (for messages).
  std::string PrefixList() const;

 private:
  std::vector<std::unique_ptr<StageSource>> sources_;
  std::map<std::string, std::unique_ptr<SourcedStage>, std::less<>> loaded_;
};

}  // namespace Gridlo
