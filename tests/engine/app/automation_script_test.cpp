/*
 * Checks the two halves of scripted input. Parse turns a script into a list of commands, each
 * holding its line number and one action out of a variant, or gives an error that begins with the
 * line at fault. The gesture helpers then spread a tap or a drag over frames as pointer events and
 * turn y over, because scripts measure from the top and events from the bottom. Nothing here runs
 * a script; commands and events are compared as plain data.
 */
#include "engine/app/automation_script.h"

#include <gtest/gtest.h>

#include "engine/app/scripted_gestures.h"

namespace eng::script {
namespace {

TEST(AutomationScriptTest, ParsesEveryCommand) {
  // The layout is part of the test: a tab before a command, a carriage return after one, a
  // trailing comment and a last line without a line break must all be accepted.
  const char* text =
      "# a comment line\n"
      "\n"
      "wait 0.5\n"
      "frames 3   # trailing comment\n"
      "down 2 10 20.5\n"
      "move 2 11 21\n"
      "up 2 12 22\n"
      "\ttap 100 200\r\n"
      "drag 1 2 3 4 0.25\n"
      "tapobj  Start Button \n"
      "key back\n"
      "pause\n"
      "resume\n"
      "shot out/first.png\n"
      "state out/state.JSON\n"
      "quit";
  Result<std::vector<Command>> parsed = Parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const std::vector<Command>& commands = parsed.value();
  // Sixteen lines give fourteen commands, as the comment line and the blank line yield none.
  ASSERT_EQ(commands.size(), 14u);

  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(std::get<Wait>(commands[0].action).seconds, 0.5);
  EXPECT_EQ(std::get<Frames>(commands[1].action).count, 3);
  const auto& down = std::get<Pointer>(commands[2].action);
  EXPECT_EQ(down.phase, PointerPhase::Down);
  EXPECT_EQ(down.finger, 2);
  // Kept as typed, measured from the top; the parser does not know the screen's height.
  EXPECT_EQ(down.position, (Vec2{10, 20.5f}));
  EXPECT_EQ(std::get<Pointer>(commands[3].action).phase, PointerPhase::Move);
  EXPECT_EQ(std::get<Pointer>(commands[4].action).phase, PointerPhase::Up);
  EXPECT_EQ(std::get<Tap>(commands[5].action).position, (Vec2{100, 200}));
  const auto& drag = std::get<Drag>(commands[6].action);
  EXPECT_EQ(drag.from, (Vec2{1, 2}));
  EXPECT_EQ(drag.to, (Vec2{3, 4}));
  EXPECT_EQ(drag.seconds, 0.25);
  // The blanks around the name are dropped, the one inside it is kept.
  EXPECT_EQ(std::get<TapObject>(commands[7].action).name, "Start Button");
  EXPECT_TRUE(std::holds_alternative<BackKey>(commands[8].action));
  EXPECT_TRUE(std::holds_alternative<Pause>(commands[9].action));
  EXPECT_TRUE(std::holds_alternative<Resume>(commands[10].action));
  EXPECT_EQ(std::get<Shot>(commands[11].action).file, "out/first.png");
  // The ending is accepted in capitals, and the name keeps its spelling.
  EXPECT_EQ(std::get<State>(commands[12].action).file, "out/state.JSON");
  EXPECT_TRUE(std::holds_alternative<Quit>(commands[13].action));
  EXPECT_EQ(commands[13].line, 16);
}

TEST(AutomationScriptTest, ADropTakesAFileAndTheClipboardTheRestOfTheLine) {
  // As on every line, '#' starts a comment.
  Result<std::vector<Command>> parsed = Parse("drop  my puzzles/cat.non \nclipboard 5x5:1/2 1/1  # the ID\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(std::get<Drop>(parsed.value()[0].action).file, "my puzzles/cat.non");
  EXPECT_EQ(std::get<SetClipboard>(parsed.value()[1].action).text, "5x5:1/2 1/1");
}

TEST(AutomationScriptTest, KeysByNameWithModifiersWheelAndOtherButtons) {
  Result<std::vector<Command>> parsed = Parse(
      "key back\nkey Escape\nkeydown left ctrl\nkeyup Left Ctrl\nkey Ctrl+Shift+z\nkey Return\n"
      "wheel 270 480 -1.5\nrdrag 1 2 3 4 0.5\nmdrag 1 2 3 4 0\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const std::vector<Command>& c = parsed.value();
  ASSERT_EQ(c.size(), 9u);
  // "key back" has an action of its own, while "key Escape" becomes a stroke of Key::Back.
  EXPECT_TRUE(std::holds_alternative<BackKey>(c[0].action));
  struct Expected {
    Key key;
    KeyAction action;
    KeyModifiers modifiers;
  };
  // Names are matched without regard to case: "left ctrl" and "Left Ctrl" are one key. Modifiers
  // come from the "Ctrl+Shift+" prefix alone, so pressing Ctrl by itself carries none.
  const Expected keys[] = {{Key::Back, KeyAction::Press, {}},
                           {Key::LeftCtrl, KeyAction::Down, {}},
                           {Key::LeftCtrl, KeyAction::Up, {}},
                           {Key::Z, KeyAction::Press, {.shift = true, .ctrl = true}},
                           {Key::Return, KeyAction::Press, {}}};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    // c[0] is the BackKey checked above, so the strokes begin at index 1.
    const auto& k = std::get<KeyStroke>(c[i + 1].action);
    EXPECT_EQ(k.key, keys[i].key) << i;
    EXPECT_EQ(k.action, keys[i].action) << i;
    EXPECT_EQ(k.modifiers, keys[i].modifiers) << i;
  }
  const auto& wheel = std::get<Wheel>(c[6].action);
  EXPECT_EQ(wheel.position, (Vec2{270, 480}));
  EXPECT_EQ(wheel.steps, -1.5f);
  EXPECT_EQ(std::get<Drag>(c[7].action).button, PointerButton::Secondary);
  // This drag was given 0 seconds, which is a valid duration.
  EXPECT_EQ(std::get<Drag>(c[8].action).button, PointerButton::Middle);
}

TEST(AutomationScriptTest, BadLinesNameTheirLineNumber) {
  struct Case {
    std::string_view line;
    std::string_view messagePart;
  };
  // Several rows sit just past a limit: finger 10 where 9 is the last, 601 seconds where 600 is.
  // 1e999 overflows and counts as no number, like "nan". A file name needs something before its
  // ending, so ".png" alone fails. Command names are matched exactly, unlike key names, so "Quit"
  // is unknown.
  const Case cases[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"wait", "\"wait\" takes SECONDS"},
      {"wait -1", "seconds must be from 0"},
      {"wait soon", "seconds must be a number"},
      {"wait nan", "seconds must be a number"},
      {"frames 2.5", "whole number"},
      {"frames -1", "whole number"},
      {"down 10 1 1", "the finger must be a whole number from 0 to 9"},
      {"move 1 1", "\"move\" takes F X Y"},
      {"up 1 1 1 1", "\"up\" takes F X Y"},
      {"tap 1 y", "y must be a number"},
      {"tap 1e999 1", "x must be a number"},
      {"drag 1 2 3 4", "X1 Y1 X2 Y2 SECONDS"},
      {"drag 1 2 3 4 601", "seconds must be from 0 to 600"},
      {"tapobj", "name of an object"},
      {"key hyper", "unknown key \"hyper\""},
      {"key", "\"key\" takes the name of a key"},
      {"keydown Ctrl+", "unknown key \"Ctrl+\""},
      {"keyup Meta+Z", "unknown key \"Meta+Z\""},
      {"wheel 1 2", "\"wheel\" takes X Y STEPS"},
      {"wheel 1 2 0", "steps must be from -100 to 100 and not 0"},
      {"wheel 1 2 500", "steps must be from -100 to 100"},
      {"rdrag 1 2 3", "X1 Y1 X2 Y2 SECONDS"},
      {"shot picture.jpg", "must end in .png"},
      {"shot .png", "must end in .png"},
      {"shot a.png b.png", "one file name"},
      {"state", "one file name ending in .json"},
      {"pause now", "\"pause\" takes nothing"},
      {"Quit", "unknown command \"Quit\""},
      {"drop", "\"drop\" takes the file to drop"},
      {"clipboard   ", "\"clipboard\" takes the text to put there"},
  };
  for (const Case& c : cases) {
    std::string script = "wait 1\n# fine so far\n" + std::string(c.line) + "\nquit\n";
    Result<std::vector<Command>> parsed = Parse(script);
    // ASSERT, since there is no error to read from a script that parsed.
    ASSERT_FALSE(parsed.ok()) << c.line;
    EXPECT_TRUE(parsed.error().message.starts_with("line 3: ")) << parsed.error().message;
    EXPECT_NE(parsed.error().message.find(c.messagePart), std::string::npos) << parsed.error().message;
  }
}

TEST(AutomationScriptTest, AByteOrderMarkNulAndJunkAreHandled) {
  // An editor may put these three bytes in front of UTF-8 text. Left in place they would become
  // part of the first word and make "wait" unknown.
  Result<std::vector<Command>> marked = Parse("\xEF\xBB\xBFwait 3\nquit\n");
  ASSERT_TRUE(marked.ok()) << marked.error().message;
  EXPECT_EQ(marked.value().size(), 2u);

  // The length is given because a string built from the bare literal would end at the NUL. The NUL
  // is the 19th character, so 24 takes it in.
  Result<std::vector<Command>> nul = Parse(std::string("wait 1\ntapobj Play\0Button\n", 24));
  ASSERT_FALSE(nul.ok());
  EXPECT_EQ(nul.error().message, "line 2: holds a NUL byte; a script is plain text");

  // One word of 65536 letters is an unknown command. The message must quote a cut piece and state
  // the full size, or one bad file would flood the log.
  const std::string junk(65536, 'x');
  Result<std::vector<Command>> flood = Parse(junk + "\n");
  ASSERT_FALSE(flood.ok());
  EXPECT_LT(flood.error().message.size(), 200u);
  EXPECT_NE(flood.error().message.find("(65536 bytes, cut)"), std::string::npos) << flood.error().message;

  // Control bytes and the quote itself come out as \x and two hex digits, so quoted script text
  // can neither steer a terminal nor seem to end early. The b after \x22 is the letter from the
  // input.
  EXPECT_EQ(Quoted("a\x1B[2J\"b"), "\"a\\x1B[2J\\x22b\"");
}

TEST(ScriptedGesturesTest, TapIsDownThenUpOnTheNextFrame) {
  // The second argument is the screen height: y = 200 from the top becomes 960 - 200 = 760 from
  // the bottom. Down and up are on different frames, so the press is there for a whole frame.
  std::vector<TimedPointerEvent> events = TapEvents({100, 200}, 960);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].frame, 0);
  EXPECT_EQ(events[0].event.phase, PointerPhase::Down);
  EXPECT_EQ(events[0].event.position, (Vec2{100, 760}));
  EXPECT_EQ(events[1].frame, 1);
  EXPECT_EQ(events[1].event.phase, PointerPhase::Up);
  EXPECT_EQ(events[1].event.position, (Vec2{100, 760}));
}

TEST(ScriptedGesturesTest, DragMovesOncePerFrameAndEndsOnItsTarget) {
  // 0.05 s is three frames at 60 Hz.
  std::vector<TimedPointerEvent> events = DragEvents({0, 0}, {30, 60}, 0.05, 960);
  ASSERT_EQ(events.size(), 5u);
  // Down at frame 0, then a move per frame by a third of the way: x gains 10, and y falls by 20
  // from 960. The up shares frame 3 with the last move, so the pointer is on its target before it
  // lifts.
  const std::pair<int, Vec2> expected[] = {{0, {0, 960}}, {1, {10, 940}}, {2, {20, 920}}, {3, {30, 900}}, {3, {30, 900}}};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].frame, expected[i].first) << i;
    EXPECT_FLOAT_EQ(events[i].event.position.x, expected[i].second.x) << i;
    EXPECT_FLOAT_EQ(events[i].event.position.y, expected[i].second.y) << i;
    EXPECT_EQ(events[i].event.finger, 0);
  }
  EXPECT_EQ(events.front().event.phase, PointerPhase::Down);
  EXPECT_EQ(events[1].event.phase, PointerPhase::Move);
  EXPECT_EQ(events.back().event.phase, PointerPhase::Up);

  // A drag of no time still moves once before it lifts.
  std::vector<TimedPointerEvent> instant = DragEvents({0, 0}, {5, 5}, 0, 100);
  // Zero seconds are zero frames, yet the drag is stretched to one: down on frame 0, move and up
  // on frame 1.
  ASSERT_EQ(instant.size(), 3u);
  EXPECT_EQ(instant[1].frame, 1);
  EXPECT_EQ(instant[2].frame, 1);

  EXPECT_EQ(SecondsToFrames(1.0), 60);
  EXPECT_EQ(SecondsToFrames(0.0), 0);
  // 0.009 s is 0.54 of a frame and becomes a whole one.
  EXPECT_EQ(SecondsToFrames(0.009), 1);
}

}  // namespace
}  // namespace eng::script
