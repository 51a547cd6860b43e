// The game's command line:
//   gridlo [--data-dir DIR] [--resources DIR] [--lang en|ko|ja] [--window WxH]
//          [--cloud-dir DIR] [--headless] [--script FILE] [--seed N] [--stage KEY]
//          [--ads ready|never|fail] [--ad-seconds N] [--ad-load-seconds N]
//          [--pictures-dir DIR] [--import FILE] [--dpi N]
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/result.h"
#include "engine/platform/window.h"
#include "engine/services/scheduled_advert_service.h"

namespace eng {

struct LaunchOptions {
  std::filesystem::path dataDir;       // empty: the per-user data folder
  std::filesystem::path resourcesDir;  // empty: the launcher's default
  std::string language;                // "en", "ko" or "ja"; empty: from the system
  PixelSize windowSize{540, 960};
  std::filesystem::path cloudDir;      // empty: the default cloud folder
  std::filesystem::path picturesDir;   // empty: the user's pictures folder (photo gallery)
  bool headless = false;
  std::filesystem::path scriptFile;    // empty: no automation script
  std::optional<std::uint64_t> seed;   // none: random numbers differ every run
  std::string stage;                   // a stage key to open after start-up; empty: none
  std::filesystem::path importFile;    // --import: add this puzzle file to the game and stop
  // The screen's pixel density in dots per inch; none: the display's own (160 headless).
  std::optional<float> dpi;
  bool showHelp = false;               // --help: print `kLaunchUsage` and stop
  AdvertPlan adverts;                  // --ads, --ad-seconds, --ad-load-seconds (game time)
  // Options left out, each with why (only when parsed leniently), and whether a stage key no
  // stage has ends the run (a command line) or is passed over with a message (a page address).
  std::vector<std::string> ignored;
  bool unknownStageEndsTheRun = true;
};

inline constexpr std::string_view kLaunchUsage =
    "usage: gridlo [--data-dir DIR] [--resources DIR] [--lang en|ko|ja] [--window WxH]\n"
    "              [--cloud-dir DIR] [--headless] [--script FILE] [--seed N]\n"
    "              [--stage KEY] [--ads ready|never|fail] [--ad-seconds N] [--ad-load-seconds N]\n"
    "              [--pictures-dir DIR] [--import FILE] [--dpi N]\n";

// `arguments` without the program name. Options take their value as the next
// argument or after '=' (--seed=7). A bad argument gives one message naming it.
Result<LaunchOptions> ParseLaunchOptions(std::span<const std::string_view> arguments);
Result<LaunchOptions> ParseLaunchOptions(int argc, const char* const* argv);
// For options from a browser page's address: an argument that cannot be used (an unknown
// option, a bad value, one given twice) is left out and its reason kept in `ignored`.
LaunchOptions ParseLaunchOptionsLeniently(std::span<const std::string_view> arguments);

// "WxH" with both sides from 1 to 16384.
Result<PixelSize> ParseWindowSize(std::string_view text);

}  // namespace eng
