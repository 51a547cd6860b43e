/*
 * Keeps an ordered list of distinct tracks and moves through it whenever the source falls silent.
 * Initialize must run first, as the other methods use the source directly. AddSound and
 * RemoveSound change the list and the current clip, and Update does the starting.
 */
#include "game/sound/sound_play_list.h"

#include <algorithm>

#include "engine/core/game_object.h"

void SoundPlayList::Initialize(eng::AudioPlayer* source) {
  audioSource = source ? source : gameObject().AddComponent<eng::AudioPlayer>();
  audioSource->playOnAwake = false;
  audioSource->SetLoop(false);
  playList.clear();
}

void SoundPlayList::AddSound(const eng::AudioClipPtr& clip) {
  if (std::find(playList.begin(), playList.end(), clip) != playList.end()) return;
  playList.push_back(clip);
  // Only a track added while no clip is set becomes current; later ones wait in the list.
  if (!audioSource->Clip()) {
    audioSource->SetClip(clip);
    isPlaying_ = true;
  }
}

void SoundPlayList::RemoveSound(const eng::AudioClipPtr& clip) {
  auto it = std::find(playList.begin(), playList.end(), clip);
  if (it == playList.end()) return;
  // Erased before the next track is chosen, so a removed current track is no longer found and the
  // list restarts at its front: removing B from A, B, C leads to A.
  playList.erase(it);
  if (audioSource->Clip() == clip) {
    // Replacing the clip stops the one that sounded.
    audioSource->SetClip(GetNextSound());
    if (!audioSource->Clip()) isPlaying_ = false;
  }
}

eng::AudioClipPtr SoundPlayList::GetNextSound() const {
  if (playList.empty()) return nullptr;
  if (!audioSource->Clip()) return playList.front();
  auto it = std::find(playList.begin(), playList.end(), audioSource->Clip());
  const long position = it == playList.end() ? -1 : static_cast<long>(it - playList.begin());
  // After the last of three tracks, (2 + 1) % 3 gives 0. The empty check above keeps the divisor
  // from being zero.
  const auto next = static_cast<std::size_t>(position + 1) % playList.size();
  return playList[next];
}

void SoundPlayList::Update() {
  // A disabled source is also silent, so without the last test the list would skip ahead on every
  // update.
  if (isPlaying_ && audioSource->Clip() && !audioSource->IsPlaying() &&
      audioSource->isActiveAndEnabled()) {
    audioSource->SetClip(GetNextSound());
    audioSource->Play();
  }
}
