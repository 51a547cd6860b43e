/*
 * Fills a LaunchOptions from the words of a command line. ParseArguments walks the words, pairs an
 * option with its value and gives both to ApplyValue, which checks the value and stores it.
 * Problems go to a callback that decides whether the walk goes on, and that is where the public
 * parsers differ: the strict one stops at the first error and returns it, the lenient one collects
 * the messages in `ignored` and keeps what could be used.
 */
#include "engine/app/launch_options.h"

#include <functional>
#include <set>
#include <type_traits>
#include <vector>

#include "engine/core/parse_number.h"

namespace eng {
namespace {

constexpr int kMaxWindowSide = 16384;
constexpr float kMaxAdvertSeconds = 3600.0f;
// From an old monitor's to well past the densest phone's.
constexpr float kMinDpi = 20.0f;
// The --dpi message spells both bounds out as 20 and 2000, so they have to change together; the
// adverts' limit of 3600 is repeated in its message the same way.
constexpr float kMaxDpi = 2000.0f;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  if constexpr (std::is_floating_point_v<Number>) {
    const std::optional<double> value = ParseReal(text);
    if (!value) return std::nullopt;
    return static_cast<Number>(*value);
  } else {
    return ParseWhole<Number>(text);
  }
}

Error Bad(std::string_view option, std::string_view value, std::string_view why) {
  return Error{"Bad value \"" + std::string(value) + "\" for " + std::string(option) + ": " + std::string(why)};
}

// Only an empty value is refused, as "--data-dir=" gives; whether the path exists is not looked at
// here.
Status SetPath(std::filesystem::path& target, std::string_view option, std::string_view value) {
  if (value.empty()) return Bad(option, value, "a path is needed");
  target = std::filesystem::path(std::string(value));
  return Status::Ok();
}

// Applies one option that takes a value.
Status ApplyValue(LaunchOptions& options, std::string_view option, std::string_view value) {
  // Each branch checks before it stores, so a refused value leaves the option as it was for the
  // lenient parse, which goes on.
  if (option == "--data-dir") return SetPath(options.dataDir, option, value);
  if (option == "--resources") return SetPath(options.resourcesDir, option, value);
  if (option == "--cloud-dir") return SetPath(options.cloudDir, option, value);
  if (option == "--pictures-dir") return SetPath(options.picturesDir, option, value);
  if (option == "--script") return SetPath(options.scriptFile, option, value);
  if (option == "--import") return SetPath(options.importFile, option, value);
  if (option == "--lang") {
    if (value != "en" && value != "ko" && value != "ja") return Bad(option, value, "use en, ko or ja");
    options.language = std::string(value);
    return Status::Ok();
  }
  if (option == "--window") {
    Result<PixelSize> size = ParseWindowSize(value);
    if (!size.ok()) return Bad(option, value, size.error().message);
    options.windowSize = size.value();
    return Status::Ok();
  }
  if (option == "--stage") {
    if (value.empty()) return Bad(option, value, "a stage key is needed");
    options.stage = std::string(value);
    return Status::Ok();
  }
  if (option == "--seed") {
    std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(value);
    if (!seed) return Bad(option, value, "use a whole number from 0 to 18446744073709551615");
    options.seed = seed;
    return Status::Ok();
  }
  if (option == "--dpi") {
    std::optional<float> dpi = ParseNumber<float>(value);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too;
    // testing for below or above the bounds would let it through.
    if (!dpi || !(*dpi >= kMinDpi && *dpi <= kMaxDpi)) return Bad(option, value, "use dots per inch from 20 to 2000");
    options.dpi = dpi;
    return Status::Ok();
  }
  if (option == "--ads") {
    Result<AdvertFill> fill = ParseAdvertFill(value);
    if (!fill.ok()) return Bad(option, value, fill.error().message);
    options.adverts.fill = fill.value();
    return Status::Ok();
  }
  if (option == "--ad-seconds" || option == "--ad-load-seconds") {
    std::optional<float> seconds = ParseNumber<float>(value);
    if (!seconds || !(*seconds >= 0.0f && *seconds <= kMaxAdvertSeconds))
      return Bad(option, value, "use a number of seconds from 0 to 3600");
    (option == "--ad-seconds" ? options.adverts.seconds : options.adverts.loadSeconds) = *seconds;
    return Status::Ok();
  }
  // Reached only by a name that TakesValue lists and no branch above handles, so a new option has
  // to be added in both places.
  return Error{"Unknown option \"" + std::string(option) + "\""};
}

bool TakesValue(std::string_view option) {
  static const std::set<std::string_view> kWithValue = {"--data-dir", "--resources", "--lang",  "--window",
                                                        "--cloud-dir", "--script",   "--seed",
                                                        "--stage",    "--ads",        "--ad-seconds",
                                                        "--ad-load-seconds", "--pictures-dir", "--import",
                                                        "--dpi"};
  return kWithValue.contains(option);
}

}  // namespace

Result<PixelSize> ParseWindowSize(std::string_view text) {
  // "540x960" has its cross at 3, which gives 540 and 960. Only the first cross splits, so in
  // "5x4x3" the height text is "4x3".
  std::size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return Error{"use WIDTHxHEIGHT, for example 540x960"};
  std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
  std::optional<int> height = ParseNumber<int>(text.substr(cross + 1));
  if (!width || !height) return Error{"use WIDTHxHEIGHT, for example 540x960"};
  if (*width < 1 || *height < 1 || *width > kMaxWindowSide || *height > kMaxWindowSide)
    return Error{"each side must be from 1 to " + std::to_string(kMaxWindowSide)};
  return PixelSize{*width, *height};
}

namespace {

// Every argument applied in turn; one that cannot be used is reported to `fault`, which says
// whether to go on (leaving it out) or stop.
void ParseArguments(std::span<const std::string_view> arguments, LaunchOptions& options,
                    const std::function<bool(Error)>& fault) {
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    std::string_view option = argument;
    std::optional<std::string_view> inlineValue;
    // Only the first '=' splits, so "--stage=a=b" has the value "a=b". Nothing after the '=' still
    // counts as a value, an empty one, which keeps "--lang=" from taking the next argument.
    if (std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
      option = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }

    // These are not entered in `seen`, so repeating one is no error. --help does not end the walk
    // either: a bad argument after it is still reported.
    if (option == "--headless" || option == "--help") {
      if (inlineValue) {
        if (!fault(Error{std::string(option) + " takes no value"})) return;
        continue;
      }
      (option == "--headless" ? options.headless : options.showHelp) = true;
      continue;
    }
    if (!TakesValue(option)) {
      const bool goOn = fault(argument.starts_with("-") ? Error{"Unknown option \"" + std::string(argument) + "\""}
                                                        : Error{"Unexpected argument \"" + std::string(argument) + "\""});
      if (!goOn) return;
      // Left out with its value, which is no argument of its own.
      if (argument.starts_with("--") && !inlineValue && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
        ++i;
      continue;
    }

    std::string_view value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
      value = arguments[++i];
    } else {
      if (!fault(Error{std::string(option) + " needs a value"})) return;
      continue;
    }
    // Tested after the value has been taken, so that a repeated option's value is not read next as
    // an argument of its own: for "--lang en --lang ko" the lenient parse keeps en and reports one
    // problem.
    if (seen.contains(option)) {
      if (!fault(Error{std::string(option) + " is given more than once"})) return;
      continue;
    }
    // Noted before the value is checked, so an option whose value was refused still counts as
    // given.
    seen.emplace(option);
    if (Status applied = ApplyValue(options, option, value); !applied.ok())
      if (!fault(applied.error())) return;
  }
}

}  // namespace

Result<LaunchOptions> ParseLaunchOptions(std::span<const std::string_view> arguments) {
  LaunchOptions options;
  std::optional<Error> first;
  ParseArguments(arguments, options, [&first](Error error) {
    // Returning false ends the walk, so this runs at most once, and the half-filled options are
    // dropped.
    first = std::move(error);
    return false;
  });
  if (first) return *first;
  return options;
}

LaunchOptions ParseLaunchOptionsLeniently(std::span<const std::string_view> arguments) {
  LaunchOptions options;
  ParseArguments(arguments, options, [&options](Error error) {
    options.ignored.push_back(std::move(error.message));
    return true;
  });
  options.unknownStageEndsTheRun = false;
  return options;
}

Result<LaunchOptions> ParseLaunchOptions(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  // Starts at 1 to leave out the program's name. The views point into `argv`, which has to last
  // only for the parse, since the options store copies.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseLaunchOptions(arguments);
}

}  // namespace eng
