// The main page's music: a looping track chosen by the active chapter, playing while the
// page is shown and sound is on.
#pragma once

#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/component.h"
#include "game/app/page_interfaces.h"

class SettingController;

// The clip index of a chapter's track: chapters 0 to 5 have their own, 6 shares 4, 7 has
// 6, 8 and 9 share 7, 10 has 8; other indexes are limited to the clips there are.
int ChapterTrackIndex(int chapterIndex, int clipCount);

class MainBgmController : public eng::Component, public Ubo::IInitializeble, public Ubo::IRewindable {
 public:
  // Set in the scene.
  eng::AudioPlayer* audioSource = nullptr;
  std::vector<eng::AudioClipPtr> bgmClips;
  SettingController* settingController = nullptr;

  void Initialize() override;
  void Rewind() override;
  void OnDisable() override;
  void UseSoundChanged(bool value);
};
