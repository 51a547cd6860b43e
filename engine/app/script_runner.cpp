/*
 * Turns a list of script commands into engine events, frame by frame. BeforeFrame first lets
 * queued events, counted frames or a game-time wait run out, and only then has Advance read on, so
 * a command starts once the one before it has had its frames. Advance queues events in upcoming_,
 * sets a frame count or a wait, or posts straight to the engine. A failure, a quit or the end of
 * the list sets finished_, and from then on BeforeFrame gives false.
 */
#include "engine/app/script_runner.h"

#include "engine/app/scripted_gestures.h"
#include "engine/core/rect.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/file_drops.h"

namespace eng {

ScriptRunner::ScriptRunner(std::vector<script::Command> commands, float windowHeight, Hooks hooks)
    : commands_(std::move(commands)), windowHeight_(windowHeight), hooks_(std::move(hooks)) {}

void ScriptRunner::Fail(const script::Command& command, const std::string& message) {
  error_ = "line " + std::to_string(command.line) + ": " + message;
  finished_ = true;
}

void ScriptRunner::Schedule(const std::vector<script::TimedPointerEvent>& events) {
  for (const auto& e : events) ScheduleAt(e.frame, e.event);
}

// Slot 0 is posted by the BeforeFrame call under way, slot 1 by the next; skipped slots stay empty
// and still take a frame. `frame` must not be negative, as it becomes an index.
void ScriptRunner::ScheduleAt(int frame, InputEvent event) {
  const auto index = static_cast<std::size_t>(frame);
  if (upcoming_.size() <= index) upcoming_.resize(index + 1);
  upcoming_[index].push_back(event);
}

void ScriptRunner::ScheduleKey(int frame, Key key, bool down, KeyModifiers written) {
  // The table changes when the key is scheduled, before the modifiers are gathered. So a
  // modifier's own down event carries it, and its up event does not unless it was written or
  // another held key gives it.
  heldKeys_[static_cast<std::size_t>(key)] = down;
  KeyModifiers modifiers = written;
  for (int i = 0; i < kKeyCount; ++i) {
    if (!heldKeys_[static_cast<std::size_t>(i)]) continue;
    KeyModifiers held = ModifierOf(static_cast<Key>(i));
    modifiers.shift |= held.shift;
    modifiers.ctrl |= held.ctrl;
    modifiers.alt |= held.alt;
    modifiers.gui |= held.gui;
  }
  ScheduleAt(frame, KeyEvent{key, down, false, modifiers});
}

bool ScriptRunner::BeforeFrame(Engine& engine) {
  if (finished_) return false;
  if (waiting_ && engine.Time() + kTimeSlack >= waitUntil_) waiting_ = false;
  // The order of the tests matters: Advance has side effects and may run only when nothing is
  // pending.
  if (upcoming_.empty() && framesToWait_ == 0 && !waiting_ && !Advance(engine)) return false;
  // A count set by Advance is used up from this same call on: `frames 3` goes 3, 2, 1, 0 over
  // three frames, and the fourth call reads the next command.
  if (!upcoming_.empty()) {
    for (const auto& e : upcoming_.front()) engine.Post(e);
    upcoming_.erase(upcoming_.begin());
  } else if (framesToWait_ > 0) {
    --framesToWait_;
  }
  return true;
}

bool ScriptRunner::Advance(Engine& engine) {
  // Commands that need no frame to pass, such as a shot or a clipboard change, fall through to the
  // next one, so several can run between two frames.
  while (next_ < commands_.size()) {
    const script::Command& command = commands_[next_++];
    const auto& a = command.action;
    if (const auto* w = std::get_if<script::Wait>(&a)) {
      // Game time, not frames: a window's frames are as long as the screen makes them.
      if (w->seconds > 0) {
        waiting_ = true;
        waitUntil_ = engine.Time() + w->seconds;
        return true;
      }
    } else if (const auto* f = std::get_if<script::Frames>(&a)) {
      framesToWait_ = f->count;
      if (framesToWait_ > 0) return true;
    } else if (const auto* p = std::get_if<script::Pointer>(&a)) {
      Schedule({{0, PointerEvent{p->finger, p->phase, script::FlipToBottomLeft(p->position, windowHeight_)}}});
      return true;
    } else if (const auto* t = std::get_if<script::Tap>(&a)) {
      Schedule(script::TapEvents(t->position, windowHeight_));
      return true;
    } else if (const auto* d = std::get_if<script::Drag>(&a)) {
      Schedule(script::DragEvents(d->from, d->to, d->seconds, windowHeight_, d->button));
      return true;
    } else if (const auto* o = std::get_if<script::TapObject>(&a)) {
      // Without the hook the object counts as not found and the script fails, whereas a missing
      // shot or state hook just skips its command.
      auto rect = hooks_.findObject ? hooks_.findObject(o->name) : std::nullopt;
      if (!rect) {
        Fail(command, "no active object named " + script::Quoted(o->name));
        return false;
      }
      // In a window 960 high, a centre at y 200 becomes 760 here, and TapEvents flips it back to
      // 200.
      const Vec2 centre = rect->center();
      // TapEvents takes top-left positions.
      Schedule(script::TapEvents({centre.x, windowHeight_ - centre.y}, windowHeight_));
      return true;
    } else if (const auto* drop = std::get_if<script::Drop>(&a)) {
      FileDrops::Shared().Push(drop->file);
      framesToWait_ = 1;
      return true;
    } else if (const auto* clip = std::get_if<script::SetClipboard>(&a)) {
      (void)Clipboard::SetText(clip->text);
    } else if (std::holds_alternative<script::BackKey>(a)) {
      // Both events go out before the same frame, unlike a key press, and heldKeys_ is left alone.
      engine.Post(KeyEvent{Key::Back, true});
      engine.Post(KeyEvent{Key::Back, false});
      framesToWait_ = 1;
      return true;
    } else if (const auto* k = std::get_if<script::KeyStroke>(&a)) {
      // A press is down in one frame and up in the next, as a quick tap of the key.
      if (k->action != script::KeyAction::Up) ScheduleKey(0, k->key, true, k->modifiers);
      // A lone Up goes into slot 0; the Up of a press goes into slot 1, after its Down.
      if (k->action != script::KeyAction::Down)
        ScheduleKey(k->action == script::KeyAction::Press ? 1 : 0, k->key, false, k->modifiers);
      return true;
    } else if (const auto* wheel = std::get_if<script::Wheel>(&a)) {
      ScheduleAt(0, WheelEvent{script::FlipToBottomLeft(wheel->position, windowHeight_), wheel->steps});
      return true;
    } else if (std::holds_alternative<script::Pause>(a)) {
      // As when a phone is put away mid-stroke: the held fingers are cancelled, not lifted.
      for (const Touch& touch : engine.input().touches())
        engine.Post(PointerEvent{touch.finger, PointerPhase::Cancel, touch.position});
      // Posted after the cancels, so the strokes end before the pause comes.
      engine.Post(AppEvent::Pause);
      framesToWait_ = 1;
      return true;
    } else if (std::holds_alternative<script::Resume>(a)) {
      engine.Post(AppEvent::Resume);
      framesToWait_ = 1;
      return true;
    } else if (const auto* s = std::get_if<script::Shot>(&a)) {
      if (!hooks_.shot) continue;
      if (auto done = hooks_.shot(s->file); !done) {
        Fail(command, done.error().message);
        return false;
      }
    } else if (const auto* st = std::get_if<script::State>(&a)) {
      if (!hooks_.state) continue;
      if (auto done = hooks_.state(st->file); !done) {
        Fail(command, done.error().message);
        return false;
      }
    } else if (std::holds_alternative<script::Quit>(a)) {
      // Later commands are dropped and error_ stays empty, so a quit counts as success.
      finished_ = true;
      return false;
    }
  }
  finished_ = true;
  return false;
}

}  // namespace eng
