/*
 * Routes a stage key to the source with its prefix and keeps what that source loads in a map under
 * the whole key. The pointers handed out point into that map, and StageOf recognises them by
 * address, so a stage has to be loaded before MarkCompleted accepts it.
 */
#include "game/catalogue/stage_sources.h"

#include <algorithm>

namespace Gridlo {

void StageSources::Add(std::unique_ptr<StageSource> source) {
  const auto same = std::find_if(sources_.begin(), sources_.end(),
                                 [&](const auto& s) { return s->Prefix() == source->Prefix(); });
  // Replacing in place keeps the prefix's position in PrefixList.
  if (same != sources_.end()) *same = std::move(source);
  else sources_.push_back(std::move(source));
}

StageSource* StageSources::Find(std::string_view prefix) const {
  for (const auto& source : sources_)
    if (source->Prefix() == prefix) return source.get();
  return nullptr;
}

std::string StageSources::PrefixList() const {
  std::string list;
  for (const auto& source : sources_) list += (list.empty() ? "" : ", ") + std::string(source->Prefix()) + ":";
  return list;
}

eng::Result<JsonClass::StageInfo*> StageSources::Load(const std::string& key) {
  const std::string_view prefix = StageKeyPrefix(key);
  StageSource* source = prefix.empty() ? nullptr : Find(prefix);
  if (!source) return eng::Error{"no stage has the key " + key};
  auto stage = source->Load(key);
  if (!stage) return stage.error();
  // The slot is made after the source has answered, so a failed load adds no empty entry and
  // leaves an earlier copy as it was.
  auto& slot = loaded_[key];
  if (slot) *slot = std::move(stage).value();
  else slot = std::make_unique<SourcedStage>(std::move(stage).value());
  // StageOf looks the stage up by this key, so it must equal the map's key whatever the source
  // filled in.
  slot->info.uniqueKey = key;
  return &slot->info;
}

const SourcedStage* StageSources::StageOf(const JsonClass::StageInfo* info) const {
  if (!info) return nullptr;
  const auto found = loaded_.find(info->uniqueKey);
  // The address is compared too: another StageInfo that merely carries the same key is not a
  // loaded stage.
  return found != loaded_.end() && &found->second->info == info ? found->second.get() : nullptr;
}

eng::Status StageSources::MarkCompleted(JsonClass::StageInfo* info) {
  StageSource* source = info ? Find(StageKeyPrefix(info->uniqueKey)) : nullptr;
  if (!source || !StageOf(info)) return eng::Error{"not a stage of a source: " + (info ? info->uniqueKey : std::string("none"))};
  if (auto kept = source->MarkCompleted(info->uniqueKey); !kept) return kept;
  info->completed = true;
  return eng::Status::Ok();
}

}  // namespace Gridlo
