// Plays an automation script into a running engine, one frame at a time: before each
// frame it posts the frame's pointer, key and pause events; screenshots and state dumps
// are taken of the frame drawn last.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/app/automation_script.h"
#include "engine/core/result.h"
#include "engine/app/scripted_gestures.h"

namespace eng {

class ScriptRunner {
 public:
  struct Hooks {
    // Saves a picture of the last drawn frame.
    std::function<Status(const std::string& file)> shot;
    // Writes the state dump.
    std::function<Status(const std::string& file)> state;
    // The screen rectangle (bottom-left pixels) of the active object with that name.
    std::function<std::optional<Rect>(const std::string& name)> findObject;
  };

  ScriptRunner(std::vector<script::Command> commands, float windowHeight, Hooks hooks);

  // Posts what the next frame needs. False once the script has ended (or failed); the
  // loop then stops.
  bool BeforeFrame(Engine& engine);
  // Empty while all went well; else "line N: ..." of the command that failed.
  const std::string& error() const { return error_; }

 private:
  // Runs commands until one needs frames to pass; false when the script is over.
  bool Advance(Engine& engine);
  void Fail(const script::Command& command, const std::string& message);
  void Schedule(const std::vector<script::TimedPointerEvent>& events);
  void ScheduleAt(int frame, InputEvent event);
  // A key event with the modifiers written with it and those held by earlier keydowns.
  void ScheduleKey(int frame, Key key, bool down, KeyModifiers written);

  std::vector<script::Command> commands_;
  std::size_t next_ = 0;
  float windowHeight_;
  Hooks hooks_;
  int framesToWait_ = 0;
  // A `wait` under way ends once the engine's clock reaches waitUntil_.
  bool waiting_ = false;
  double waitUntil_ = 0;
  // Frame steps are floats; this keeps a wait of 0.5 s at 30 steps of 1/60 s.
  static constexpr double kTimeSlack = 1e-6;
  // Events still to post, by frames from now.
  std::vector<std::vector<InputEvent>> upcoming_;
  std::array<bool, kKeyCount> heldKeys_{};
  bool finished_ = false;
  std::string error_;
};

}  // namespace eng
