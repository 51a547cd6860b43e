// The audio of a running engine: one AudioSystem, advanced in the frame loop's late
// phase with the frame's game time, and the one that AudioPlayer components use while it
// lives. Make it after the engine and let it end before the engine does.
#pragma once

#include "engine/audio/audio_system.h"

namespace eng {

class Engine;

class EngineAudio {
 public:
  EngineAudio(Engine& engine, const AudioSystemOptions& options);
  ~EngineAudio();
  EngineAudio(const EngineAudio&) = delete;
  EngineAudio& operator=(const EngineAudio&) = delete;

  AudioSystem& system() { return system_; }
  // The audio of the running engine; null when none was made (then players stay silent).
  static AudioSystem* Current();

 private:
  Engine& engine_;
  AudioSystem system_;
  AudioSystem* previous_;
  int hookId_;
};

}  // namespace eng
