/*
 * Picks the active chapter's track on each rewind and keeps playback in step with the sound
 * setting and the page's visibility.
 */
#include "game/ui/main_bgm_controller.h"

#include <algorithm>

#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/setting_controller.h"

int ChapterTrackIndex(int chapterIndex, int clipCount) {
  switch (chapterIndex) {
    case 0: case 1: case 2: case 3: case 4: case 5: return chapterIndex;
    case 6: return 4;
    case 7: return 6;
    case 8: case 9: return 7;
    case 10: return 8;
    // Chapter 12 with 9 clips gives 8. The inner max keeps the upper bound from falling below 0
    // when there are no clips.
    default: return std::clamp(chapterIndex, 0, std::max(0, clipCount - 1));
  }
}

void MainBgmController::Initialize() {
  audioSource->SetLoop(true);
  audioSource->SetVolume(0.2f);
  settingController->OnSoundChanged += [this](bool value) { UseSoundChanged(value); };
}

void MainBgmController::Rewind() {
  const JsonClass::Chapter* chapter = Gridlo::GridloMgr::Instance()->ActiveChapter();
  if (!chapter || bgmClips.empty()) return;
  const int index = ChapterTrackIndex(chapter->index, static_cast<int>(bgmClips.size()));
  // The fixed cases ignore clipCount, so chapter 10 asks for clip 8 even when there are fewer.
  if (index < 0 || index >= static_cast<int>(bgmClips.size())) return;
  audioSource->SetClip(bgmClips[static_cast<std::size_t>(index)]);
  // The clip is set even with sound off, so that UseSoundChanged can start it later.
  if (StorageController::UseSound()) audioSource->Play();
}

void MainBgmController::OnDisable() {
  if (audioSource) audioSource->Stop();
}

void MainBgmController::UseSoundChanged(bool value) {
  if (!value) {
    audioSource->Stop();
  } else if (!audioSource->IsPlaying() && gameObject().activeInHierarchy()) {
    audioSource->Play();
  }
}
