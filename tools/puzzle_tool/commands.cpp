/*
 * Turns a command line into one of three jobs and an exit code. RunPuzzleTool settles help and
 * unknown commands first, then has ParseArguments read the options, then hands the result to
 * Clues, Solve or Check. Clues and Solve share PuzzleOfPicture, so a picture's rectangle is held
 * to the same limits in both. Results go to `out` and complaints to `err`, which lets a caller
 * redirect them apart. Expected failures travel as Result values with a message; exceptions are
 * caught at the outermost level only.
 */
#include "tools/puzzle_tool/commands.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>

#include "tools/nonogram/content_rules.h"
#include "nonogram/non_format.h"
#include "nonogram/picture.h"
#include "nonogram/solver.h"
#include "tools/puzzle_tool/resource_check.h"

namespace puzzle_tool {
namespace {

constexpr const char* kUsage =
    "usage: gridlo-puzzle clues PICTURE.png [--rect X,Y,W,H]\n"
    "       gridlo-puzzle solve FILE [--rect X,Y,W,H] [--max-seconds S]\n"
    "       gridlo-puzzle check RESOURCE_DIR\n"
    "A picture's cells are its pixels whose alpha is not 0; X and Y count from the\n"
    "bottom-left pixel. FILE is a .non text or a PNG picture. The search of solve stops\n"
    "after S seconds (10 unless given) with the verdict unknown. The contact sheet of a\n"
    "resource folder is drawn by gridlo-sheet.\n";

struct Arguments {
  std::string path;
  std::optional<nonogram::PixelRect> rect;
  // Taken from the solver's own default, so a run without --max-seconds searches as long as a
  // plain Solve call would.
  double maxSeconds = nonogram::SolveOptions{}.maxSeconds;
};

// Reads four whole numbers with single commas between them and nothing else. "1,2,3,4" passes;
// "1,2,3" fails because the text ends where the third comma is due, and "1, 2,3,4" fails because
// from_chars does not skip blanks. Negative numbers pass here and are left to PuzzleOfPicture,
// which knows the picture's size.
std::optional<nonogram::PixelRect> ParseRect(const std::string& text) {
  int values[4] = {0, 0, 0, 0};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
    if (i < 3) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
  }
  // Text left over after the fourth number, as in "1,2,3,4,5", refuses the whole value.
  if (at != end) return std::nullopt;
  return nonogram::PixelRect{values[0], values[1], values[2], values[3]};
}

std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as !(value > 0.0) so that "nan", which from_chars accepts, is refused too: no
  // comparison with it is true.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0)) {
    return std::nullopt;
  }
  return value;
}

// The command's paths and options; fails with a message.
nonogram::Result<Arguments> ParseArguments(const std::vector<std::string>& args) {
  // The caller must pass at least the command; RunPuzzleTool has dealt with an empty list by then.
  const std::string& command = args[0];
  // For check, --rect matches no option branch and ends as an unexpected argument.
  const bool takesRect = command == "clues" || command == "solve";
  Arguments parsed;
  std::vector<std::string> paths;
  // Options may stand before or after the path. An option given twice keeps its last value, while
  // a second path is refused.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    const bool hasValue = i + 1 < args.size();
    if (takesRect && option == "--rect") {
      if (!hasValue) return nonogram::Failure{"--rect needs X,Y,W,H"};
      // The increment consumes the option's value, so the loop does not take it for a path; the
      // message below reads args[i] after that step.
      parsed.rect = ParseRect(args[++i]);
      if (!parsed.rect) {
        return nonogram::Failure{"--rect needs four whole numbers X,Y,W,H, not '" + args[i] + "'"};
      }
    } else if (command == "solve" && option == "--max-seconds") {
      const std::optional<double> seconds = hasValue ? ParseSeconds(args[++i]) : std::nullopt;
      if (!seconds) return nonogram::Failure{"--max-seconds needs a number of seconds above 0"};
      parsed.maxSeconds = *seconds;
    } else if (paths.empty() && !option.starts_with("--")) {
      // Words starting with "--" never become the path, so a mistyped option is reported and not
      // looked up as a file.
      paths.push_back(option);
    } else {
      return nonogram::Failure{"unexpected argument '" + option + "'"};
    }
  }
  if (paths.empty()) return nonogram::Failure{"missing the file or folder to work on"};
  parsed.path = paths[0];
  return parsed;
}

nonogram::Result<nonogram::Puzzle> PuzzleOfPicture(const nonogram::Picture& picture,
                                                   const std::string& name,
                                                   const std::optional<nonogram::PixelRect>& rect) {
  // Without --rect the whole picture is the puzzle.
  const nonogram::PixelRect area = rect.value_or(picture.Whole());
  // Must come before PuzzleFromPicture: ParseRect lets through zero, negative and far too large
  // numbers, and this test turns them into a message showing the rectangle and the picture's size.
  if (area.width < 1 || area.height < 1 || !picture.Contains(area)) {
    return nonogram::Failure{
        name + ": the rectangle " + std::to_string(area.x) + "," + std::to_string(area.y) + "," +
        std::to_string(area.width) + "," + std::to_string(area.height) + " is not inside the " +
        std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()) + " picture"};
  }
  nonogram::Puzzle puzzle = nonogram::PuzzleFromPicture(picture, area);
  // ValidatePuzzle answers with an empty string when the puzzle is acceptable.
  if (std::string fault = nonogram::ValidatePuzzle(puzzle); !fault.empty()) {
    return nonogram::Failure{name + ": " + fault};
  }
  return puzzle;
}

// A .non text or a picture, told apart by the PNG signature.
nonogram::Result<nonogram::Puzzle> LoadPuzzle(const Arguments& args) {
  const auto bytes = nonogram::ReadFileBytes(args.path);
  if (!bytes.ok()) return nonogram::Failure{bytes.error().message};
  if (nonogram::HasPngSignature(bytes.value())) {
    auto picture = nonogram::DecodePicture(bytes.value(), args.path);
    if (!picture.ok()) return nonogram::Failure{picture.error().message};
    return PuzzleOfPicture(picture.value(), args.path, args.rect);
  }
  // Refused, not ignored, so that nobody takes the verdict on a whole .non puzzle for that of a
  // part of it.
  if (args.rect) return nonogram::Failure{"--rect applies to pictures only"};
  const std::string text(bytes.value().begin(), bytes.value().end());
  auto puzzle = nonogram::ParseNon(text);
  if (!puzzle.ok()) return nonogram::Failure{args.path + ": " + puzzle.error().message};
  return puzzle;
}

int Clues(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto picture = nonogram::LoadPicture(args.path);
  if (!picture.ok()) {
    err << picture.error().message << '\n';
    return kExitBadInput;
  }
  const auto puzzle = PuzzleOfPicture(picture.value(), args.path, args.rect);
  if (!puzzle.ok()) {
    err << puzzle.error().message << '\n';
    return kExitBadInput;
  }
  out << nonogram::FormatNon(puzzle.value());
  return kExitDone;
}

// Returns kExitDone for whatever verdict the solver reaches, Unknown included; a script has to
// read the verdict line. kExitBadInput means only that no puzzle could be loaded.
int Solve(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto puzzle = LoadPuzzle(args);
  if (!puzzle.ok()) {
    err << puzzle.error().message << '\n';
    return kExitBadInput;
  }
  const nonogram::SolveReport report =
      nonogram::Solve(puzzle.value(), nonogram::SolveOptions{args.maxSeconds});
  // After a search that ran out, a board may be partial or one of several, so both kinds are
  // printed under a label. With a decided verdict the first solution stands bare and only a second
  // one is labelled.
  if (report.verdict == nonogram::Verdict::Unknown) {
    if (report.proven) out << "proven so far:\n" << nonogram::FormatBoard(*report.proven);
    if (report.solution) out << "a solution:\n" << nonogram::FormatBoard(*report.solution);
  } else {
    if (report.solution) out << nonogram::FormatBoard(*report.solution);
    if (report.otherSolution) {
      out << "another solution:\n" << nonogram::FormatBoard(*report.otherSolution);
    }
  }
  out << "verdict: " << nonogram::VerdictName(report.verdict) << '\n';
  if (!report.reason.empty()) out << "reason: " << report.reason << '\n';
  out << "line passes: " << report.linePasses << '\n';
  // The rating measures progress by line logic, so it is printed only when line logic alone
  // settles the puzzle.
  if (report.verdict == nonogram::Verdict::UniqueByLines) {
    const nonogram::StageRating rating = nonogram::RateByLines(puzzle.value());
    out << "difficulty: " << nonogram::OneDecimal(rating.difficulty) << '\n';
    out << "sweeps (rows, then columns): " << rating.passes << '\n';
    out << "known after the first pass: " << nonogram::Percent(rating.KnownAfterOneSweepShare())
        << '\n';
    out << "runs per line: " << nonogram::OneDecimal(rating.RunsPerLine()) << '\n';
  }
  return kExitDone;
}

int Check(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::error_code error;
  // With the error_code overload a path that cannot be examined counts as no folder instead of
  // throwing.
  if (!std::filesystem::is_directory(args.path, error)) {
    err << args.path << ": no such folder\n";
    return kExitBadInput;
  }
  const CheckReport report = CheckResources(args.path);
  // The tables are printed even when faults follow, since they show the figures of the stages that
  // could be judged.
  out << FormatTables(report);
  for (const std::string& fault : report.faults) err << "fault: " << fault << '\n';
  if (!report.Passed()) {
    err << report.faults.size() << (report.faults.size() == 1 ? " fault" : " faults") << " in "
        << args.path << '\n';
    return kExitFaults;
  }
  out << "every check passed\n";
  return kExitDone;
}

}  // namespace

int RunPuzzleTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help that was asked for is a result: it goes to `out` with exit code 0. An empty command line
  // prints the same text to `err` with code 2.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? kExitBadInput : kExitDone;
  }
  const std::string& command = args[0];
  // Tested ahead of the unknown-command case, so that "sheet" gets a pointer to gridlo-sheet and
  // not the general usage text.
  if (command == "sheet") {
    err << "sheet: the contact sheet is drawn by its own program now: "
           "gridlo-sheet RESOURCE_DIR OUT.png [--chapter N]\n";
    return kExitBadInput;
  }
  // A new command has to be added here as well as to the dispatch below, whose last return takes
  // whatever is neither clues nor solve to be check.
  if (command != "clues" && command != "solve" && command != "check") {
    err << "unknown command '" << command << "'\n" << kUsage;
    return kExitBadInput;
  }
  const auto parsed = ParseArguments(args);
  if (!parsed.ok()) {
    err << command << ": " << parsed.error().message << '\n' << kUsage;
    return kExitBadInput;
  }
  try {
    if (command == "clues") return Clues(parsed.value(), out, err);
    if (command == "solve") return Solve(parsed.value(), out, err);
    return Check(parsed.value(), out, err);
  } catch (const std::exception& error) {
    // Only a failure of the machine itself (memory, file system) gets here.
    err << command << ": " << error.what() << '\n';
    return kExitBadInput;
  }
}

}  // namespace puzzle_tool
