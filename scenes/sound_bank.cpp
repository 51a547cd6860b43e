#include "scenes/sound_bank.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace scenes {

std::vector<eng::AudioClipPtr> LoadClips(const std::string& resourceFolder) {
  std::vector<eng::AudioClipPtr> clips;
  auto folder = eng::Resources::Shared().Resolve(resourceFolder);
  std::error_code ec;
  if (!folder || !std::filesystem::is_directory(folder.value(), ec)) {
    eng::Log::Warning("No sound folder " + resourceFolder);
    return clips;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.value(), ec)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto loaded = eng::LoadAudioClipFile(file.string());
    if (loaded.clip)
      clips.push_back(loaded.clip);
    else
      eng::Log::Warning(loaded.error);
  }
  return clips;
}

std::vector<eng::AudioClipPtr> PickClips(const std::vector<eng::AudioClipPtr>& clips,
                                         const std::vector<std::string>& names) {
  std::vector<eng::AudioClipPtr> picked;
  for (const auto& name : names) {
    auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->Name() == name; });
    if (it != clips.end())
      picked.push_back(*it);
    else
      eng::Log::Warning("No sound named " + name);
  }
  return picked;
}

}  // namespace scenes
