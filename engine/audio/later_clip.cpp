/*
 * Builds a later clip from two callbacks on the shared LaterFiles: one asks for the file, the
 * other reports nothing while it is coming, then the loaded clip or an error.
 */
#include "engine/audio/later_clip.h"

#include <filesystem>

#include "engine/platform/later_files.h"
#include "engine/platform/resources.h"

namespace eng {

AudioClipPtr LaterClipFile(const std::string& resourcePath) {
  AudioClip::LaterSource source;
  // Music is waited for only by the ear: the page shows no loading for it.
  source.request = [resourcePath] { (void)LaterFiles::Shared().Ask(resourcePath, LaterNeed::Ahead); };
  // Both callbacks outlive this call, so they hold copies of the path.
  source.arrive = [resourcePath]() -> std::optional<AudioClipResult> {
    const LaterState state = LaterFiles::Shared().State(resourcePath);
    if (state == LaterState::Coming) return std::nullopt;
    if (state == LaterState::Failed) return AudioClipResult(Error{resourcePath + " could not be downloaded"});
    auto file = Resources::Shared().Resolve(resourcePath);
    if (!file) return AudioClipResult(file.error());
    return LoadAudioClipFile(file.value().string());
  };
  // For example, "music/theme.ogg" gives the name "theme".
  return AudioClip::Later(std::filesystem::path(resourcePath).stem().string(), std::move(source));
}

}  // namespace eng
