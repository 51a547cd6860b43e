/*
 * Publishes its audio system as the current one and puts the earlier one back at the end, so
 * nested instances must end in reverse order.
 */
#include "engine/audio/engine_audio.h"

#include "engine/core/engine.h"

namespace eng {
namespace {
AudioSystem* g_current = nullptr;
}  // namespace

EngineAudio::EngineAudio(Engine& engine, const AudioSystemOptions& options)
    : engine_(engine), system_(options), previous_(g_current) {
  g_current = &system_;
  hookId_ = engine_.AddFrameHook(FramePhase::Late, [this](float dt) { system_.Update(dt); });
}

EngineAudio::~EngineAudio() {
  engine_.RemoveFrameHook(hookId_);
  g_current = previous_;
}

AudioSystem* EngineAudio::Current() { return g_current; }

}  // namespace eng
