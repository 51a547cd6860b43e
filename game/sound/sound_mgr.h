// Effects by name on a fixed set of sources, and one looping music source.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "game/support/mono_singleton.h"
#include "game/support/sound_effects.h"

class SoundMgr : public MonoSingleton<SoundMgr> {
 public:
  // Set in the scene; the built-in values are the defaults.
  std::vector<eng::AudioClipPtr> efxClips;
  std::vector<eng::AudioClipPtr> bgmClips;
  // Also the number of effects that can sound at once.
  int efxSourceCount = 10;
  // With the defaults, PlayEfxUsingPitch varies the pitch by up to two percent either way.
  float lowPitchRange = 0.98f;
  float highPitchRange = 1.02f;
  float efxVolume = 1.0f;
  float bgmVolume = 1.0f;

  void Initialize();
  void PlayEfx(Effect effect);
  void PlayEfxUsingPitch(Effect effect);
  void StopEfx();
  void StopEfx(Effect effect);
  void SetUseEfxSound(bool value);
  void ChangeEfxVolume(float volume);

  void PlayBgm(const std::string& _name);
  void PlayBgmNonOverLab(const std::string& name);
  // Empty when no music is playing, even if a clip is still set.
  std::optional<std::string> GetPlayingBgmName() const;
  void StopBgm();
  void ChangeBgmVolume(float volume);

  // Returns null and logs a warning when no clip has this name.
  eng::AudioClipPtr FindEfx(const std::string& _name) const;
  eng::AudioClipPtr FindBgm(const std::string& _name) const;

  const std::vector<eng::AudioPlayer*>& EfxSources() const { return efxSources; }
  eng::AudioPlayer* BgmSource() const { return bgmSource; }
  bool UseEfxSound() const { return useEfxSound; }

 private:
  void LoadSound();
  eng::AudioPlayer* GetAvailableEfxSource() const;
  void Play(Effect effect, float pitch);

  // Both maps are keyed by the clip's own name, not by its place in the list.
  std::map<std::string, eng::AudioClipPtr> bgmDictionary;
  std::map<std::string, eng::AudioClipPtr> efxDictionary;
  std::vector<eng::AudioPlayer*> efxSources;
  // Null until Initialize; the music methods other than GetPlayingBgmName use it without a check.
  eng::AudioPlayer* bgmSource = nullptr;
  bool useBgmSound = true;
  bool useEfxSound = true;
};

// Plays an effect on the scene's sound manager; a game made without one plays silent.
void PlayEffect(Effect effect);
