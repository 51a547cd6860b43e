#include "engine/app/app_runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/audio/engine_audio.h"
#include "engine/core/log.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/platform/app_control.h"
#include "engine/app/app_folders.h"
#include "engine/app/flush_on_pause.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_language.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/random.h"
#include "engine/platform/resources.h"
#include "engine/app/script_runner.h"
#include "engine/app/state_dump.h"
#include "engine/platform/window.h"
#include "engine/platform/window_internal.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_draw.h"

namespace eng {
namespace {

constexpr int kSetupFailed = 2;

int Fail(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
  return kSetupFailed;
}

// The resource folder beside the program (the build writes it there), else the
// working folder's.
std::filesystem::path DefaultResources() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const auto& candidate : {exe.parent_path() / "resources", exe.parent_path().parent_path() / "resources"})
      if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return std::filesystem::current_path(ec) / "resources";
}

// Loads the fonts the widgets use: the collection shipped in the resources, else the
// system's copy.
bool RegisterFonts(FontRegistry& fonts) {
  std::string error;
  auto shipped = Resources::Shared().Resolve("Fonts/NotoSansCJK-Regular.ttc");
  if (shipped && fonts.RegisterCjkCollection(shipped.value(), &error)) return true;
  if (fonts.RegisterCjkCollection(std::filesystem::path(kSystemCjkFontPath), &error)) return true;
  Log::Error("No font could be loaded: " + error);
  return false;
}

std::optional<Rect> ScreenRectOf(Engine& engine, const std::string& name) {
  GameObject* object = engine.Find(name);
  if (!object) return std::nullopt;
  return object->transform().ScreenBounds();
}

// The run's folders, preferences, resources, language and seed.
Status SetUpRun(const LaunchOptions& options, const GameDescription& game) {
  auto dataFolder = DataFolder::Resolve(options.dataDir, game.organization, game.application);
  if (!dataFolder) return dataFolder.error();
  AppFolders::SetData(dataFolder.value());
  PreferenceStore::Shared() = PreferenceStore::Open(dataFolder.value());
  const auto resources = options.resourcesDir.empty() ? DefaultResources() : options.resourcesDir;
  if (!std::filesystem::is_directory(resources)) return Error{"no resource folder at " + resources.string()};
  Resources::Shared() = Resources(resources);
  DeviceLanguage::SetOverride(options.language);
  if (options.seed) Random::Shared().Seed(*options.seed);
  if (options.headless) SetAddressOpener([](const std::string& url) {
    Log::Info("Address not opened in a headless run: " + url);
    return Status::Ok();
  });
  return Status::Ok();
}

Result<std::vector<script::Command>> LoadScript(const LaunchOptions& options) {
  if (options.scriptFile.empty()) {
    if (options.headless) return Error{"--headless needs --script FILE: nothing else would end the run"};
    return std::vector<script::Command>{};
  }
  auto text = AtomicFile::Read(options.scriptFile);
  if (!text) return text.error();
  auto parsed = script::Parse(text.value());
  if (!parsed) return Error{options.scriptFile.string() + ": " + parsed.error().message};
  return std::move(parsed).value();
}

struct Screen {
  std::unique_ptr<Window> window;  // none when headless
  std::unique_ptr<Renderer> renderer;
};

Result<Screen> OpenScreen(const LaunchOptions& options, const GameDescription& game) {
  Screen screen;
  std::string error;
  if (options.headless) {
    screen.renderer = CreateHeadlessRenderer(options.windowSize.width, options.windowSize.height, &error);
  } else {
    auto made = Window::Create({game.title, options.windowSize});
    if (!made) return made.error();
    screen.window = std::move(made).value();
    screen.renderer = CreateWindowRenderer(NativeWindow(*screen.window), true, &error);
  }
  if (!screen.renderer) return Error{"cannot draw: " + error};
  return screen;
}

}  // namespace

int RunApp(const LaunchOptions& options, const GameDescription& game) {
  if (auto ready = SetUpRun(options, game); !ready) return Fail(game.application, ready.error().message);
  auto script = LoadScript(options);
  if (!script) return Fail(game.application, script.error().message);
  std::vector<script::Command> commands = std::move(script).value();
  auto opened = OpenScreen(options, game);
  if (!opened) return Fail(game.application, opened.error().message);
  std::unique_ptr<Window> window = std::move(opened.value().window);
  std::unique_ptr<Renderer> renderer = std::move(opened.value().renderer);

  int exitCode = 0;
  {
    Engine engine;
    const OutputSize size = renderer->Size();
    engine.SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    EngineTweens tweens(engine);
    EngineAudio audio(engine, {options.headless ? AudioBackend::Simulated : AudioBackend::OpenAl, {}});
    FontRegistry fonts;
    if (!RegisterFonts(fonts)) return Fail(game.application, "no font could be loaded");
    Text::SetDefaultFont(fonts.Default());
    FontRegistry::SetCurrent(&fonts);
    EventSystem events(engine);
    WidgetDrawPass draw(engine, *renderer);
    FlushPreferencesOnPause flushOnPause(engine);
    if (game.configure) game.configure(engine, options);
    if (game.registerScenes) game.registerScenes(engine);

    ScriptRunner::Hooks hooks;
    hooks.shot = [&renderer](const std::string& file) -> Status {
      std::string why;
      if (!renderer->SaveScreenshot(file, &why)) return Error{"cannot save " + file + ": " + why};
      return Status::Ok();
    };
    hooks.state = [&engine, &game](const std::string& file) -> Status {
      nlohmann::ordered_json state = DescribeEngineState(engine);
      if (game.describeState) game.describeState(state);
      return WriteStateDump(file, state);
    };
    hooks.findObject = [&engine](const std::string& name) { return ScreenRectOf(engine, name); };
    std::optional<ScriptRunner> runner;
    if (!commands.empty() || options.headless)
      runner.emplace(std::move(commands), static_cast<float>(size.height), std::move(hooks));

    engine.LoadScene(game.firstScene);
    EventPump pump;
    auto last = std::chrono::steady_clock::now();
    while (!engine.quitRequested() && !IsQuitRequested()) {
      float step = kFixedStep;
      if (window) {
        for (const InputEvent& e : pump.Poll(*window)) engine.Post(e);
        const PixelSize drawable = window->DrawableSize();
        engine.SetScreenSize({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
        const auto now = std::chrono::steady_clock::now();
        // A long stall (a dragged window) must not jump the game ahead.
        step = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
        last = now;
      }
      if (runner && !runner->BeforeFrame(engine)) break;
      engine.Frame(step);
    }
    if (runner && !runner->error().empty()) {
      std::fprintf(stderr, "%s: %s: %s\n", game.application.c_str(), options.scriptFile.string().c_str(),
                   runner->error().c_str());
      exitCode = kSetupFailed;
    }
    engine.Quit();
    if (engine.exitCode() != 0) exitCode = engine.exitCode();
    Text::SetDefaultFont(nullptr);
    FontRegistry::SetCurrent(nullptr);
  }
  (void)PreferenceStore::Shared().FlushIfDirty();
  return exitCode;
}

int RunFromCommandLine(int argc, const char* const* argv, const GameDescription& game) {
  const char* program = argc > 0 ? argv[0] : "gridlo";
  auto options = ParseLaunchOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", program, options.error().message.c_str(), kLaunchUsage.data());
    return kSetupFailed;
  }
  if (options.value().showHelp) {
    std::fputs(kLaunchUsage.data(), stdout);
    return 0;
  }
  return RunApp(options.value(), game);
}

}  // namespace eng
