/*
 * Plays effects on a pool of players and music on a single looping one, finding clips by their own
 * names in two maps. Initialize creates the players and fills the maps, so it must run once before
 * anything is played. Both public effect calls end in Play, which takes the first idle player.
 */
#include "game/sound/sound_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"

void SoundMgr::Initialize() {
  for (int i = 0; i < efxSourceCount; ++i) {
    auto* source = gameObject().AddComponent<eng::AudioPlayer>();
    source->SetVolume(efxVolume);
    efxSources.push_back(source);
  }
  bgmSource = gameObject().AddComponent<eng::AudioPlayer>();
  bgmSource->SetLoop(true);
  bgmSource->SetVolume(bgmVolume);
  LoadSound();
}

void SoundMgr::LoadSound() {
  // Empty slots are skipped; of two clips with the same name, the later one replaces the earlier.
  for (const auto& clip : efxClips)
    if (clip) efxDictionary[clip->Name()] = clip;
  for (const auto& clip : bgmClips)
    if (clip) bgmDictionary[clip->Name()] = clip;
}

eng::AudioPlayer* SoundMgr::GetAvailableEfxSource() const {
  for (eng::AudioPlayer* source : efxSources)
    if (!source->IsPlaying()) return source;
  return nullptr;
}

void SoundMgr::Play(Effect effect, float pitch) {
  if (!useEfxSound) return;
  eng::AudioPlayer* source = GetAvailableEfxSource();
  if (!source) return;  // every source is busy: the effect is dropped
  // Set on every play because players are reused: a varied pitch would otherwise carry over to the
  // next plain effect.
  source->SetPitch(pitch);
  source->SetClip(FindEfx(std::string(effect.Name())));
  source->Play();
}

void SoundMgr::PlayEfx(Effect effect) { Play(effect, 1.0f); }

void SoundMgr::PlayEfxUsingPitch(Effect effect) {
  Play(effect, eng::Random::Shared().Range(lowPitchRange, highPitchRange));
}

void SoundMgr::StopEfx() {
  for (eng::AudioPlayer* source : efxSources)
    if (source->IsPlaying()) source->Stop();
}

void SoundMgr::StopEfx(Effect effect) {
  for (eng::AudioPlayer* source : efxSources) {
    // Stops the first match only; the same effect sounding on a second player goes on.
    if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == effect.Name()) {
      source->Stop();
      return;
    }
  }
}

void SoundMgr::SetUseEfxSound(bool value) {
  useEfxSound = value;
  // Effects already sounding are cut off too; switching back on restarts none of them.
  if (!value) StopEfx();
}

void SoundMgr::ChangeEfxVolume(float volume) {
  for (eng::AudioPlayer* source : efxSources) source->SetVolume(volume);
}

void SoundMgr::PlayBgm(const std::string& _name) {
  if (!useBgmSound) return;
  bgmSource->SetClip(FindBgm(_name));
  bgmSource->Play();
}

void SoundMgr::PlayBgmNonOverLab(const std::string& name) {
  if (!useBgmSound) return;
  // With nothing playing the name is nullopt, which differs from any string, so the music starts;
  // a track already playing is not restarted.
  if (GetPlayingBgmName() != name) PlayBgm(name);
}

std::optional<std::string> SoundMgr::GetPlayingBgmName() const {
  if (bgmSource && bgmSource->IsPlaying() && bgmSource->Clip()) return bgmSource->Clip()->Name();
  return std::nullopt;
}

void SoundMgr::StopBgm() { bgmSource->Stop(); }

void SoundMgr::ChangeBgmVolume(float volume) { bgmSource->SetVolume(volume); }

eng::AudioClipPtr SoundMgr::FindEfx(const std::string& _name) const {
  auto it = efxDictionary.find(_name);
  if (it != efxDictionary.end()) return it->second;
  // A missing clip is logged and returned as null.
  eng::Log::Warning("FindEfx " + _name + " 을 찾을수 없습니다.");
  return nullptr;
}

eng::AudioClipPtr SoundMgr::FindBgm(const std::string& _name) const {
  auto it = bgmDictionary.find(_name);
  if (it != bgmDictionary.end()) return it->second;
  eng::Log::Warning("FindBgm " + _name + " 을 찾을수 없습니다.");
  return nullptr;
}

void PlayEffect(Effect effect) {
  if (SoundMgr* sound = SoundMgr::Find()) sound->PlayEfx(effect);
}
