/*
 * Loads a folder's sound files into clips and picks clips from such a list by name. Failures are
 * logged and skipped, so results can be shorter than what was asked for.
 */
#include "scenes/sound_bank.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace scenes {

std::vector<eng::AudioClipPtr> LoadClips(const std::string& resourceFolder) {
  std::vector<eng::AudioClipPtr> clips;
  auto listed = eng::Resources::Shared().ListFiles(resourceFolder);
  if (!listed) {
    eng::Log::Warning(listed.error().message);
    return clips;
  }
  // The comparison is case-sensitive: a file ending in ".WAV" is passed over without a warning.
  // The listing's order is kept.
  std::vector<std::filesystem::path> files;
  for (const auto& file : listed.value())
    if (file.extension() == ".wav" || file.extension() == ".ogg") files.push_back(file);
  for (const auto& file : files) {
    auto loaded = eng::LoadAudioClipFile(file.string());
    if (loaded)
      clips.push_back(loaded.value());
    else
      eng::Log::Warning(loaded.error().message);
  }
  return clips;
}

std::vector<eng::AudioClipPtr> PickClips(const std::vector<eng::AudioClipPtr>& clips,
                                         const std::vector<std::string>& names) {
  std::vector<eng::AudioClipPtr> picked;
  for (const auto& name : names) {
    // Takes the first clip with that name; a name given twice yields the clip twice.
    auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->Name() == name; });
    if (it != clips.end())
      picked.push_back(*it);
    else
      eng::Log::Warning("No sound named " + name);
  }
  return picked;
}

}  // namespace scenes
