/*
 * Turns the text of an automation script into a list of commands, or into one error that names the
 * first line it cannot use. Parse cuts the text into lines, drops comments and blank lines, and
 * hands the rest to ParseLine, which picks the command by its first word. Arguments are read
 * through a LineReader that keeps the first failure, so a branch can read them all and check once
 * at the end. Commands whose argument may hold spaces take the raw rest of the line instead.
 */
#include "engine/app/automation_script.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/parse_number.h"

namespace eng::script {
namespace {

// Bounds that catch typos (a drag of hours would be millions of events).
constexpr double kMaxWaitSeconds = 86400;
constexpr double kMaxDragSeconds = 600;
// The message for a bad wheel line spells this limit out as 100, so the two have to change
// together.
constexpr double kMaxWheelSteps = 100;

// There is no '\n' here because Parse has already cut the text at those; '\r' counts, so lines
// ending in CR LF lose the CR. A NUL is not a space, so a line holding just a NUL is not taken for
// blank and gets as far as Parse's check.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<int> ParseInteger(std::string_view word) { return ParseWhole<int>(word); }

// Only `text` is lowered, so `suffix` must be given in lower case: "A.PNG" ends with ".png", but a
// suffix of ".PNG" would match nothing.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "Ctrl+Shift+Z": modifiers in front, then one key name (which may hold spaces).
Result<KeyStroke> ParseKeyStroke(std::string_view command, std::string_view text, KeyAction action) {
  if (text.empty()) return Error{Quoted(command) + " takes the name of a key"};
  KeyStroke stroke{.key = Key::Back, .action = action, .modifiers = {}};
  // Each turn takes one modifier off the front: "Ctrl+Shift+Z" leaves "Shift+Z", then "Z", where
  // no plus is found. A plus at either end of what is left is not a separator, so "Ctrl++" sets
  // ctrl and looks up the key "+". An unknown prefix ends the loop, and the whole remainder goes
  // to KeyFromName.
  for (std::size_t plus = text.find('+'); plus != std::string_view::npos && plus > 0 && plus + 1 < text.size();
       plus = text.find('+')) {
    const std::string prefix = Lowered(text.substr(0, plus));
    if (prefix == "ctrl" || prefix == "control") stroke.modifiers.ctrl = true;
    else if (prefix == "shift") stroke.modifiers.shift = true;
    else if (prefix == "alt") stroke.modifiers.alt = true;
    else if (prefix == "gui" || prefix == "cmd") stroke.modifiers.gui = true;
    else break;
    text.remove_prefix(plus + 1);
  }
  std::optional<Key> key = KeyFromName(text);
  if (!key) return Error{"unknown key " + Quoted(text) + " (SDL key names: Left, Return, Space, Z, Left Ctrl, ...)"};
  stroke.key = *key;
  return stroke;
}

// Reads the arguments of one line; the first problem wins.
class LineReader {
 public:
  LineReader(std::string_view name, std::vector<std::string_view> arguments)
      : name_(name), arguments_(std::move(arguments)) {}

  // Has to come before any read by index: once the count is wrong, the readers below return early
  // instead of reaching past the end of `arguments_`.
  bool Expect(std::size_t count, std::string_view usage) {
    if (arguments_.size() != count) Fail(Quoted(name_) + " takes " + std::string(usage));
    return ok();
  }
  double Real(std::size_t index, std::string_view what) {
    if (!ok()) return 0;
    std::optional<double> value = ParseReal(arguments_[index]);
    if (!value) Fail(std::string(what) + " must be a number, not " + Quoted(arguments_[index]));
    return value.value_or(0);
  }
  double Seconds(std::size_t index, double max) {
    double value = Real(index, "seconds");
    if (ok() && (value < 0 || value > max))
      Fail("seconds must be from 0 to " + std::to_string(static_cast<int>(max)) + ", not \"" +
           std::string(arguments_[index]) + "\"");
    return value;
  }
  Vec2 Position(std::size_t index) {
    double x = Real(index, "x");
    double y = Real(index + 1, "y");
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  int Integer(std::size_t index, std::string_view what, int min, int max) {
    if (!ok()) return 0;
    std::optional<int> value = ParseInteger(arguments_[index]);
    if (!value || *value < min || *value > max)
      Fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not " + Quoted(arguments_[index]));
    // An out-of-range number is still returned after Fail; `done` in ParseLine then drops the
    // action built from it.
    return value.value_or(0);
  }
  std::string File(std::string_view extension) {
    if (!Expect(1, "one file name ending in " + std::string(extension))) return {};
    if (!EndsWithNoCase(arguments_[0], extension) || arguments_[0].size() == extension.size())
      Fail("the file name must end in " + std::string(extension) + ", not " + Quoted(arguments_[0]));
    return std::string(arguments_[0]);
  }
  void Fail(std::string message) {
    // An empty message would count as no failure, since ok() tests just that.
    if (ok()) error_ = std::move(message);
  }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string_view name_;
  std::vector<std::string_view> arguments_;
  std::string error_;
};

// `line` must hold at least one word, since the first is taken without a check; Parse skips blank
// lines before it calls this.
Result<Action> ParseLine(std::string_view line) {
  std::vector<std::string_view> words = Split(line);
  std::string_view name = words.front();
  std::vector<std::string_view> arguments(words.begin() + 1, words.end());
  LineReader read(name, arguments);
  // The action passed in is built before this runs, so the reads it makes have already reported
  // their failures when ok() is tested. Branches can therefore ignore what the readers return on
  // failure: "tap 5" fails in Expect, builds a Tap at 0, 0 and still ends as the error.
  auto done = [&](Action action) -> Result<Action> {
    if (!read.ok()) return Error{read.error()};
    return action;
  };

  if (name == "wait") {
    read.Expect(1, "SECONDS");
    return done(Wait{read.Seconds(0, kMaxWaitSeconds)});
  }
  if (name == "frames") {
    read.Expect(1, "a frame count");
    return done(Frames{read.Integer(0, "the frame count", 0, 1'000'000'000)});
  }
  if (name == "down" || name == "move" || name == "up") {
    read.Expect(3, "F X Y");
    PointerPhase phase = name == "down" ? PointerPhase::Down : name == "move" ? PointerPhase::Move : PointerPhase::Up;
    int finger = read.Integer(0, "the finger", 0, kMaxFinger);
    return done(Pointer{phase, finger, read.Position(1)});
  }
  if (name == "tap") {
    read.Expect(2, "X Y");
    return done(Tap{read.Position(0)});
  }
  if (name == "drag" || name == "rdrag" || name == "mdrag") {
    read.Expect(5, "X1 Y1 X2 Y2 SECONDS");
    Vec2 from = read.Position(0);
    Vec2 to = read.Position(2);
    PointerButton button = name == "rdrag"   ? PointerButton::Secondary
                           : name == "mdrag" ? PointerButton::Middle
                                             : PointerButton::Primary;
    return done(Drag{from, to, read.Seconds(4, kMaxDragSeconds), button});
  }
  if (name == "wheel") {
    read.Expect(3, "X Y STEPS");
    Vec2 at = read.Position(0);
    double steps = read.Real(2, "steps");
    // Real gives 0 after a failure, so without ok() a short line would get in here and
    // `arguments[2]` would be read past the end.
    if (read.ok() && (steps == 0 || std::abs(steps) > kMaxWheelSteps))
      read.Fail("steps must be from -100 to 100 and not 0, not " + Quoted(arguments[2]));
    return done(Wheel{at, static_cast<float>(steps)});
  }
  if (name == "tapobj") {
    // Cut from the line and not put together from the words, so the spaces inside a name are kept
    // exactly as written.
    std::string_view rest = Trim(Trim(line).substr(name.size()));
    if (rest.empty()) read.Fail("\"tapobj\" takes the name of an object");
    return done(TapObject{std::string(rest)});
  }
  if (name == "key" || name == "keydown" || name == "keyup") {
    std::string_view rest = Trim(Trim(line).substr(name.size()));
    // Only this exact lower-case spelling makes a BackKey; "key Back" and "keydown back" are
    // looked up as key names.
    if (name == "key" && rest == "back") return Action{BackKey{}};
    KeyAction action = name == "key" ? KeyAction::Press : name == "keydown" ? KeyAction::Down : KeyAction::Up;
    Result<KeyStroke> stroke = ParseKeyStroke(name, rest, action);
    if (!stroke.ok()) return stroke.error();
    return Action{std::move(stroke).value()};
  }
  if (name == "drop" || name == "clipboard") {
    std::string_view rest = Trim(Trim(line).substr(name.size()));
    if (rest.empty()) read.Fail(Quoted(name) + (name == "drop" ? " takes the file to drop" : " takes the text to put there"));
    if (name == "drop") return done(Drop{std::string(rest)});
    return done(SetClipboard{std::string(rest)});
  }
  if (name == "shot") return done(Shot{read.File(".png")});
  if (name == "state") return done(State{read.File(".json")});
  auto alone = [&](Action action) {
    read.Expect(0, "nothing");
    return done(std::move(action));
  };
  if (name == "pause") return alone(Pause{});
  if (name == "resume") return alone(Resume{});
  if (name == "quit") return alone(Quit{});
  return Error{"unknown command " + Quoted(name)};
}

}  // namespace

std::string Quoted(std::string_view text) {
  constexpr std::size_t kMaxShown = 60;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
    // Goes through unsigned char because a signed char above 0x7F would be negative, compare below
    // 0x20 and give a bad index into kHex. Bytes from 0x80 up are copied as they are, while a tab,
    // 0x09, becomes \x09.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += static_cast<char>(byte);
    }
  }
  out += "\"";
  // The limit counts bytes of input, before escapes: a text of 75 bytes shows 60 of them and then
  // "(75 bytes, cut)".
  if (text.size() > kMaxShown) out += " (" + std::to_string(text.size()) + " bytes, cut)";
  return out;
}

Result<std::vector<Command>> Parse(std::string_view text) {
  // Editors on some systems start a text file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Command> commands;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;

    // The cut does not look at the command, so a '#' also ends an object name or clipboard text:
    // "clipboard a#b" keeps only "a".
    if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (Trim(line).empty()) continue;
    // A NUL would silently cut names and file names where they reach the system.
    if (line.find('\0') != std::string_view::npos)
      return Error{"line " + std::to_string(lineNumber) + ": holds a NUL byte; a script is plain text"};
    Result<Action> action = ParseLine(line);
    if (!action.ok()) return Error{"line " + std::to_string(lineNumber) + ": " + action.error().message};
    commands.push_back({lineNumber, std::move(action).value()});
  }
  return commands;
}

}  // namespace eng::script
