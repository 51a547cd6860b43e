/*
 * Compares the engine's paused flag at each frame's end and flushes only on the change to paused.
 * The hook captures this object, so the destructor removes it.
 */
#include "engine/app/flush_on_pause.h"

#include "engine/platform/preference_store.h"

namespace eng {

FlushPreferencesOnPause::FlushPreferencesOnPause(Engine& engine) : engine_(engine) {
  hook_ = engine.AddFrameHook(FramePhase::EndOfFrame, [this](float) {
    const bool paused = engine_.paused();
    if (paused && !wasPaused_) (void)PreferenceStore::Shared().FlushIfDirty();
    wasPaused_ = paused;
  });
}

FlushPreferencesOnPause::~FlushPreferencesOnPause() { engine_.RemoveFrameHook(hook_); }

}  // namespace eng
