/*
 * Implements the gridlo-sheet command on top of DrawContactSheet: it reads the arguments, draws
 * the sheet and saves it as PNG. RunSheetTool handles help itself, hands other argument lists to
 * ParseSheetArguments and passes the result to DrawAndSave. Faults travel as one message to the
 * error stream together with the bad-input exit code, and the output stream carries only help or
 * the success line.
 */
#include "tools/contact_sheet/sheet_command.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>

#include "engine/gfx/image.h"
#include "tools/contact_sheet/contact_sheet.h"
#include "tools/puzzle_tool/commands.h"

namespace puzzle_tool {
namespace {

constexpr const char* kUsage =
    "usage: gridlo-sheet RESOURCE_DIR OUT.png [--chapter N]\n"
    "Draws every stage's solution beside its colour picture, or only chapter N's.\n";

struct SheetArguments {
  std::string resourceDir;
  std::string output;
  // Empty means every chapter.
  std::optional<int> chapter;
};

// The whole text must be a number. "3x" fails because parsing stops early, "" and a value too
// large for int fail in from_chars, and "-1" parses but is refused as negative.
std::optional<int> ParseChapter(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

nonogram::Result<SheetArguments> ParseSheetArguments(const std::vector<std::string>& args) {
  SheetArguments parsed;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--chapter") {
      // Takes the next argument as its value and skips it. A missing value and a bad one both end
      // as empty, so one check covers them.
      parsed.chapter = i + 1 < args.size() ? ParseChapter(args[++i]) : std::nullopt;
      if (!parsed.chapter) return nonogram::Failure{"--chapter needs a chapter number from 0"};
    } else if (paths.size() < 2 && !option.starts_with("--")) {
      paths.push_back(option);
    } else {
      return nonogram::Failure{"unexpected argument '" + option + "'"};
    }
  }
  if (paths.size() < 2) return nonogram::Failure{"missing the resource folder or the picture to write"};
  parsed.resourceDir = paths[0];
  parsed.output = paths[1];
  return parsed;
}

int DrawAndSave(const SheetArguments& args, std::ostream& out, std::ostream& err) {
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // folder.
  if (!std::filesystem::is_directory(args.resourceDir, error)) {
    err << args.resourceDir << ": no such folder\n";
    return kExitBadInput;
  }
  const auto sheet = DrawContactSheet(args.resourceDir, args.chapter);
  if (!sheet.ok()) {
    err << sheet.error().message << '\n';
    return kExitBadInput;
  }
  if (const eng::Status saved = eng::SavePng(sheet.value(), args.output); !saved) {
    err << args.output << ": " << saved.error().message << '\n';
    return kExitBadInput;
  }
  // Written only after saving has worked, so a failed run leaves the output stream empty.
  out << args.output << ": " << sheet.value().Width() << "x" << sheet.value().Height() << '\n';
  return kExitDone;
}

}  // namespace

int RunSheetTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return kExitDone;
  }
  const auto parsed = ParseSheetArguments(args);
  if (!parsed.ok()) {
    // Usage is added for argument faults only; later failures print just their message.
    err << "gridlo-sheet: " << parsed.error().message << '\n' << kUsage;
    return kExitBadInput;
  }
  try {
    return DrawAndSave(parsed.value(), out, err);
  } catch (const std::exception& error) {
    // Only a failure of the machine itself (memory, file system) gets here.
    err << "gridlo-sheet: " << error.what() << '\n';
    return kExitBadInput;
  }
}

}  // namespace puzzle_tool
