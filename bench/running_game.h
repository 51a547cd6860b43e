// The game started as the program starts it, headless at 540 x 960 with the simulated sound
// device, for benchmarks that measure its real pages. Frames run without rasterising; the
// draw list of a frame is made on request.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_fonts.h"
#include "engine/app/app_folders.h"
#include "engine/app/launch_options.h"
#include "engine/audio/engine_audio.h"
#include "engine/core/engine.h"
#include "engine/gfx/font_registry.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/base64.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/resources.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"
#include "scenes/gridlo_game.h"

namespace bench {

struct GameStart {
  std::string dataFolderName;     // below the temporary folder, emptied first
  std::string stage;  // when given, the play page opens on that stage
  // A player who finished the first chapter (its stages' flags set), as the stage list and
  // the main page show it; otherwise a first run.
  bool firstChapterDone = false;
};

// The preferences of a player who finished every stage of chapter 0.
inline std::string FirstChapterDonePreferences(const std::filesystem::path& resources) {
  const std::string text = eng::AtomicFile::Read(resources / "JsonFiles/Chapter/0.json").value_or("");
  std::size_t stages = 0;
  for (std::size_t at = text.find("\"uniqueKey\""); at != std::string::npos; at = text.find("\"uniqueKey\"", at + 1)) ++stages;
  const std::vector<std::uint8_t> flags(stages, 1);
  return "{\"CompleteData\": \"" + eng::Base64Encode(flags) + "\", \"ActiveChapterIndex\": 1}\n";
}

class RunningGame {
 public:
  RunningGame(const std::filesystem::path& resources, const GameStart& start)
      : data_(std::filesystem::temp_directory_path() / start.dataFolderName) {
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    if (start.firstChapterDone) std::ofstream(data_ / "preferences.json") << FirstChapterDonePreferences(resources);
    eng::AppFolders::SetData(data_);
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data_);
    eng::Resources::Shared() = eng::Resources(resources);
    engine_ = std::make_unique<eng::Engine>();
    engine_->SetScreenSize({kWidth, kHeight});
    tweens_ = std::make_unique<eng::EngineTweens>(*engine_);
    audio_ = std::make_unique<eng::EngineAudio>(*engine_, eng::AudioSystemOptions{.backend = eng::AudioBackend::Simulated});
    RegisterSystemFonts(fonts_);
    eng::Text::SetDefaultFont(fonts_.Default());
    eng::FontRegistry::SetCurrent(&fonts_);
    events_ = std::make_unique<eng::EventSystem>(*engine_);

    const eng::GameDescription game = scenes::MakeGridloGame();
    eng::LaunchOptions options;
    options.headless = true;
    options.language = "en";
    options.stage = start.stage;
    game.configure(*engine_, options);
    game.registerScenes(*engine_);
    engine_->LoadScene(game.firstScene);
  }
  ~RunningGame() {
    events_.reset();
    eng::FontRegistry::SetCurrent(nullptr);
    eng::Text::SetDefaultFont(nullptr);
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  static constexpr float kWidth = 540;
  static constexpr float kHeight = 960;

  eng::Engine& engine() { return *engine_; }
  bool running() const { return eng::Engine::HasCurrent() && !engine_->quitRequested(); }

  // One whole frame short of rasterising; the number of quads it would draw.
  std::size_t Frame() {
    engine_->Frame(eng::kFixedStep);
    return DrawList().quads.size();
  }
  eng::DrawList DrawList() { return eng::BuildDrawList(eng::UiFrame::Prepare(*engine_)); }

  // Runs frames until `done` holds, for at most `seconds` of game time; whether it held.
  template <typename Done>
  bool RunUntil(Done done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / eng::kFixedStep) && running(); ++frame) {
      if (done()) return true;
      engine_->Frame(eng::kFixedStep);
    }
    return done();
  }
  void RunSeconds(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / eng::kFixedStep) && running(); ++frame) engine_->Frame(eng::kFixedStep);
  }
  // Taps the middle of the active object of that name, as the automation's `tapobj`; false
  // when there is none.
  bool TapObject(const std::string& name) {
    eng::GameObject* object = engine_->Find(name);
    if (!object) return false;
    const eng::Vec2 at = object->transform().ScreenBounds().center();
    Finger(0, eng::PointerPhase::Down, at);
    engine_->Frame(eng::kFixedStep);
    Finger(0, eng::PointerPhase::Up, at);
    engine_->Frame(eng::kFixedStep);
    return true;
  }
  void Finger(int finger, eng::PointerPhase phase, eng::Vec2 at) { engine_->Post(eng::PointerEvent{finger, phase, at}); }

 private:
  std::filesystem::path data_;
  eng::FontRegistry fonts_;  // outlives the scenes' texts
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::EngineTweens> tweens_;
  std::unique_ptr<eng::EngineAudio> audio_;
  std::unique_ptr<eng::EventSystem> events_;
};

}  // namespace bench
