#include "engine/app/app_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/audio/engine_audio.h"
#include "engine/core/log.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/platform/app_control.h"
#include "engine/app/app_folders.h"
#include "engine/app/flush_on_pause.h"
#include "engine/app/idle_wait.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_language.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/later_files.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/random.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen_density.h"
#include "engine/app/script_runner.h"
#include "engine/app/state_dump.h"
#include "engine/platform/window.h"
#include "engine/platform/window_internal.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toast.h"
#include "engine/widgets/widget_draw.h"

namespace eng {
namespace {

// The exit code of unusable content, as the game's own.
constexpr int kContentFault = 3;
constexpr const char* kShippedFont = "Fonts/NotoSansCJK-Regular.ttc";


// The resource folder beside the program (the build writes it there), the installed one
// (PREFIX/share/gridlo/resources beside PREFIX/bin), else the working folder's.
std::filesystem::path DefaultResources() {
  // Lookups report through ec instead of throwing. Where /proc/self/exe cannot be read, the
  // working folder is used. For /usr/bin/gridlo the candidates are /usr/bin/resources,
  // /usr/resources and /usr/share/gridlo/resources, in that order.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto bin = exe.parent_path();
    for (const auto& candidate : {bin / "resources", bin.parent_path() / "resources",
                                  bin.parent_path() / "share" / "gridlo" / "resources"})
      if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return std::filesystem::current_path(ec) / "resources";
}

// Loads the fonts the widgets use: the collection shipped in the resources, else the
// system's copy. A damaged shipped font is said so, never passed over in silence; the
// error names the first font that failed. Registering reads little of the shipped faces,
// so the system's copy, where there is one, stands behind them as spares for a face
// found damaged only when a text first uses it.
Status RegisterFonts(FontRegistry& fonts) {
  std::optional<Error> problem;
  auto shipped = Resources::Shared().Resolve(kShippedFont);
  if (shipped) {
    Status registered = fonts.RegisterCjkCollection(shipped.value());
    if (registered) {
      // A system without its own copy (a browser) simply has no spares.
      std::error_code ec;
      if (!std::filesystem::exists(kSystemCjkFontPath, ec)) return registered;
      if (Status spares = fonts.RegisterCjkSpares(std::filesystem::path(kSystemCjkFontPath)); !spares)
        Log::Info("Fonts: no spare faces (" + spares.error().message + ")");
      return registered;
    }
    problem = registered.error();
    Log::Warning("Font " + shipped.value().string() + " cannot be used (" + problem->message +
                 "); the system's copy " + std::string(kSystemCjkFontPath) + " is used instead");
  }
  Status system = fonts.RegisterCjkCollection(std::filesystem::path(kSystemCjkFontPath));
  if (system) return system;
  if (!problem) problem = system.error();
  Log::Error("No font could be loaded: " + problem->message);
  return *problem;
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
  std::error_code ec;
  if (!game.resourceMarker.empty() && !std::filesystem::is_directory(resources / game.resourceMarker, ec))
    return Error{"no resource folder at " + resources.string() + " (it holds no " + game.resourceMarker + ")"};
  Resources::Shared() = Resources(resources);
  if (Status later = LaterFiles::Shared().Load(Resources::Shared(), MakePlatformLaterFetcher(resources)); !later)
    Log::Warning("Every file is read from the resource folder: " + later.error().message);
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

// The window has to exist before its renderer, which is created on the native handle. On an early
// return the half-filled screen releases what it already holds.
Result<Screen> OpenScreen(const LaunchOptions& options, const GameDescription& game) {
  Screen screen;
  if (options.headless) {
    auto made = CreateHeadlessRenderer(options.windowSize.width, options.windowSize.height);
    if (!made) return Error{"cannot draw: " + made.error().message};
    screen.renderer = std::move(made).value();
  } else {
    auto made = Window::Create({game.title, options.windowSize});
    if (!made) return made.error();
    screen.window = std::move(made).value();
    auto renderer = CreateWindowRenderer(NativeWindow(*screen.window), true);
    if (!renderer) return Error{"cannot draw: " + renderer.error().message};
    screen.renderer = std::move(renderer).value();
  }
  return screen;
}

}  // namespace

// Options left out of a page's address: each in the log, and the player told at once on
// the page, which otherwise starts as usual.
static void TellIgnoredOptions(const std::vector<std::string>& ignored) {
  if (ignored.empty()) return;
  std::string shown = "Ignored in the page address:";
  for (const std::string& why : ignored) {
    Log::Warning("Page address: ignored: " + why);
    shown += "\n" + why;
  }
  Toast::Show(shown, ToastDuration::Long);
}

// Everything a run owns, in the order it is made; it goes in the reverse order.
struct AppSession::Parts {
  // Members are initialised in the order they are declared below, not in the order of this list,
  // so engine and renderer must stay declared above the members built from them.
  Parts(const LaunchOptions& options, std::unique_ptr<Window> w, std::unique_ptr<Renderer> r)
      : window(std::move(w)),
        renderer(std::move(r)),
        tweens(engine),
        audio(engine, {options.headless ? AudioBackend::Simulated : AudioBackend::OpenAl, {}}),
        events(engine),
        draw(engine, *renderer),
        flushOnPause(engine) {}

  std::unique_ptr<Window> window;  // none when headless
  std::unique_ptr<Renderer> renderer;
  Engine engine;
  EngineTweens tweens;
  EngineAudio audio;
  FontRegistry fonts;
  EventSystem events;
  WidgetDrawPass draw;
  FlushPreferencesOnPause flushOnPause;
  std::optional<ScriptRunner> runner;
  EventPump pump;
  IdleWait idle;
  using Clock = std::chrono::steady_clock;
  // Set when the parts are built, so the first windowed step also measures the rest of the set-up,
  // cut to 0.1 s by the clamp in Step.
  Clock::time_point last = Clock::now();
  Clock::time_point frameStart = last;
  bool reportFirstFrame = std::getenv("GRIDLO_REPORT_FIRST_FRAME") != nullptr;
};

AppSession::Started AppSession::Start(const LaunchOptions& options, const GameDescription& game) {
  if (auto ready = SetUpRun(options, game); !ready) return Started::Failed(ready.error().message);
  auto script = LoadScript(options);
  if (!script) return Started::Failed(script.error().message);
  std::vector<script::Command> commands = std::move(script).value();
  auto opened = OpenScreen(options, game);
  if (!opened) return Started::Failed(opened.error().message);

  std::unique_ptr<AppSession> session(new AppSession(options, game));
  session->parts_ = std::make_unique<Parts>(options, std::move(opened.value().window), std::move(opened.value().renderer));
  Parts& p = *session->parts_;
  const OutputSize size = p.renderer->Size();
  p.engine.SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
  session->FollowScreenDpi();
  if (Status fonts = RegisterFonts(p.fonts); !fonts)
    return Started::Failed("no font could be loaded: " + fonts.error().message, kContentFault);
  Text::SetDefaultFont(p.fonts.Default());
  FontRegistry::SetCurrent(&p.fonts);
  if (game.configure) game.configure(p.engine, options);
  if (game.registerScenes) game.registerScenes(p.engine);

  ScriptRunner::Hooks hooks;
  hooks.shot = [&p](const std::string& file) -> Status {
    if (Status saved = p.renderer->SaveScreenshot(file); !saved)
      return Error{"cannot save " + file + ": " + saved.error().message};
    return Status::Ok();
  };
  AppSession* self = session.get();
  hooks.state = [self](const std::string& file) -> Status { return WriteStateDump(file, self->State()); };
  hooks.findObject = [&p](const std::string& name) { return ScreenRectOf(p.engine, name); };
  if (!commands.empty() || options.headless)
    p.runner.emplace(std::move(commands), static_cast<float>(size.height), std::move(hooks));
  p.renderer->KeepLastFrame(p.runner.has_value());

  p.engine.LoadScene(game.firstScene);
  QuitOnTerminationSignals();
  TellIgnoredOptions(options.ignored);
  return Started{std::move(session), {}, 0};
}

// Options and game description are copied, since State and Finish still use them after the
// caller's own may be gone.
AppSession::AppSession(const LaunchOptions& options, const GameDescription& game) : options_(options), game_(game) {}

// Covers a session dropped without Finish. The check on parts_ is for one destroyed before its
// parts were made, which Finish could not handle.
AppSession::~AppSession() {
  if (parts_ && !finished_) Finish();
}

bool AppSession::Step() {
  Parts& p = *parts_;
  if (p.engine.quitRequested() || IsQuitRequested()) return false;
  float step = kFixedStep;
  p.frameStart = Parts::Clock::now();
  if (p.window) {
    const std::vector<InputEvent> arrived = p.pump.Poll(*p.window);
    for (const InputEvent& e : arrived) p.engine.Post(e);
    // Input alone redraws nothing: the draw pass shows a frame only when the picture changed.
    if (p.pump.TakeRedrawRequest()) p.draw.RequestRedraw();
    const PixelSize drawable = p.window->DrawableSize();
    const Vec2 screen{static_cast<float>(drawable.width), static_cast<float>(drawable.height)};
    if (screen != p.engine.ScreenSize()) {
      p.engine.SetScreenSize(screen);
      // Moved to another display, or the page zoomed: the density may have changed too.
      FollowScreenDpi();
    }
    // A long stall (a dragged window) must not jump the game ahead; a planned sleep on a
    // still page is time that passed.
    step = std::clamp(std::chrono::duration<float>(p.frameStart - p.last).count(), 0.0f,
                      static_cast<float>(p.idle.LongestStep()));
    p.last = p.frameStart;
  }
  if (p.runner && !p.runner->BeforeFrame(p.engine)) return false;
  LaterFiles::Shared().Update();
  p.engine.Frame(step);
  if (p.reportFirstFrame && p.draw.framesDrawn() > 0) {
    // For the start-up benchmark, which times the program from outside.
    std::fputs("first frame drawn\n", stdout);
    std::fflush(stdout);
    p.reportFirstFrame = false;
  }
  return true;
}

void AppSession::WaitForNextFrame() {
  Parts& p = *parts_;
  if (!p.window) return;  // headless runs as fast as it can, at its fixed step
  // While anything moves, frames come at 60 a second; on a still page the program sleeps
  // until an event arrives or the next timed work is due (IdleWait), and draws nothing.
  const FrameActivity frame{p.draw.drewLastFrame(), p.tweens.manager().PlayingCount() > 0,
                            p.engine.IsLoadingScene(), p.engine.input().touchCount() > 0};
  const double sleep = p.idle.After(frame, p.engine.NextTimedWork() - p.engine.Time());
  const auto interval = std::chrono::duration_cast<Parts::Clock::duration>(std::chrono::duration<double>(sleep));
  const auto wait = p.frameStart + interval - Parts::Clock::now();
  p.pump.WaitForEvent(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()));
}

void AppSession::FollowScreenDpi() {
  Parts& p = *parts_;
  const std::optional<float> reported = p.window ? p.window->DotsPerInch() : std::nullopt;
  p.engine.SetScreenDpi(ChooseScreenDpi(options_.dpi, options_.headless, reported));
}

bool AppSession::IsStill() const {
  Parts& p = *parts_;
  return !p.draw.drewLastFrame() && p.tweens.manager().PlayingCount() == 0 && !p.engine.IsLoadingScene();
}

void AppSession::Post(const InputEvent& event) { parts_->engine.Post(event); }

nlohmann::ordered_json AppSession::State() const {
  nlohmann::ordered_json state = DescribeEngineState(parts_->engine);
  if (game_.describeState) game_.describeState(state);
  state["frames"] = {{"drawn", parts_->draw.framesDrawn()}};
  return state;
}

// The engine's nonzero code is looked at last and wins over a script failure, so a run that fails
// both ways returns the engine's code.
int AppSession::Finish() {
  if (finished_) return exitCode_;
  finished_ = true;
  Parts& p = *parts_;
  if (p.runner && !p.runner->error().empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", game_.application.c_str(), options_.scriptFile.string().c_str(),
                 p.runner->error().c_str());
    exitCode_ = kSetupFailed;
  }
  p.engine.Quit();
  if (p.engine.exitCode() != 0) exitCode_ = p.engine.exitCode();
  // These still point into the parts and must be cleared before the parts are destroyed.
  Text::SetDefaultFont(nullptr);
  FontRegistry::SetCurrent(nullptr);
  // The parts go before the flush, so preferences changed while they are being destroyed are
  // written too.
  parts_.reset();
  (void)PreferenceStore::Shared().FlushIfDirty();
  return exitCode_;
}

}  // namespace eng
