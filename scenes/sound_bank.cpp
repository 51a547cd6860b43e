/*
 * Turns a resource folder into a list of playable clips and picks clips from such a list by name.
 * LoadClips gathers from two sources, files that arrive later and files already present, and
 * PickClips then searches the result. Problems are logged and skipped, so callers have to expect a
 * short or empty list.
 */
#include "scenes/sound_bank.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/later_clip.h"
#include "engine/core/log.h"
#include "engine/platform/later_files.h"
#include "engine/platform/resources.h"

namespace scenes {

namespace {

// The comparison is exact: "tap.WAV" is not taken.
bool IsSoundFile(const std::filesystem::path& file) { return file.extension() == ".wav" || file.extension() == ".ogg"; }

}  // namespace

std::vector<eng::AudioClipPtr> LoadClips(const std::string& resourceFolder) {
  std::vector<eng::AudioClipPtr> clips;
  // Files that come later (the browser's music) are clips at once, which play once they arrive.
  const std::vector<std::string> later = eng::LaterFiles::Shared().ListedIn(resourceFolder);
  for (const std::string& path : later)
    if (IsSoundFile(path)) clips.push_back(eng::LaterClipFile(path));
  auto listed = eng::Resources::Shared().ListFiles(resourceFolder);
  if (!listed) {
    // A failed listing matters only when no later file was found either; otherwise those clips are
    // the whole result.
    if (clips.empty()) eng::Log::Warning(listed.error().message);
    return clips;
  }
  std::vector<std::filesystem::path> files;
  // A file that is also listed as coming later already has its clip, so it is left out here to
  // avoid a duplicate.
  for (const auto& file : listed.value())
    if (IsSoundFile(file) && !eng::LaterFiles::Shared().IsLater(resourceFolder + "/" + file.filename().string()))
      files.push_back(file);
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
    // The first clip with the name wins. Every pointer is dereferenced, so `clips` must hold no
    // nulls.
    auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->Name() == name; });
    if (it != clips.end())
      picked.push_back(*it);
    else
      eng::Log::Warning("No sound named " + name);
  }
  return picked;
}

}  // namespace scenes
