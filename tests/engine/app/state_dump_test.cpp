/*
 * Builds small widget scenes, dumps the engine state as JSON and checks the entries a reader of
 * the dump relies on. Scene helpers create named objects, and Entry looks one up by that name in
 * the list of texts or buttons. The tests cover the final alpha, whether a button can be touched,
 * the pause flag, and text with bytes that JSON cannot carry.
 */
#include "engine/app/state_dump.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/rect.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

class StateDumpTest : public testing::WidgetTest {
 protected:
  // Takes a fresh dump at each call, so it shows the scene as it is now. The first entry with the
  // name wins, so names within a list should be unique. A missing one is recorded as a failure and
  // gives an empty value.
  Json Entry(const char* list, const std::string& name) {
    const Json state = DescribeEngineState(engine);
    for (const Json& e : state[list])
      if (e["name"] == name) return e;
    ADD_FAILURE() << "no " << list << " entry named " << name;
    return {};
  }
  // The text shown equals the object's name, so a test can look for the same string in either
  // place.
  Text* Label(const std::string& name, Rect r, GameObject* parent = nullptr) {
    Text* text = Box(name, r, parent, false)->AddComponent<Text>();
    text->SetText(name);
    return text;
  }
  Button* ButtonAt(const std::string& name, Rect r, GameObject* parent = nullptr) {
    return Box(name, r, parent)->AddComponent<Button>();
  }
};

TEST_F(StateDumpTest, TextsCarryTheAlphaTheyAreDrawnWithFadedOnesIncluded) {
  GameObject* faded = Box("Faded", {0, 0, 540, 960}, nullptr, false);
  faded->AddComponent<CanvasGroup>()->SetAlpha(0);
  Label("Gone", {10, 10, 100, 20}, faded);
  GameObject* half = Box("Half", {0, 0, 540, 960}, nullptr, false);
  half->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Text* quarter = Label("Quarter", {10, 40, 100, 20}, half);
  // The group's 0.5 times the colour's own 0.5 gives the 0.25 expected below; either factor alone
  // would give 0.5.
  quarter->SetColor({1, 1, 1, 0.5f});
  Label("Plain", {10, 70, 100, 20});

  const Json gone = Entry("texts", "Gone");
  EXPECT_EQ(gone["alpha"], 0.0f);
  EXPECT_EQ(gone["visible"], false);
  EXPECT_FLOAT_EQ(Entry("texts", "Quarter")["alpha"].get<float>(), 0.25f);
  EXPECT_EQ(Entry("texts", "Quarter")["visible"], true);
  EXPECT_EQ(Entry("texts", "Plain")["alpha"], 1.0f);
}

TEST_F(StateDumpTest, ButtonsSayWhetherTheyTakeTouches) {
  ButtonAt("Open", {0, 0, 100, 100});
  ButtonAt("Off", {100, 0, 100, 100})->SetInteractable(false);
  GameObject* glass = Box("Glass", {0, 100, 540, 200}, nullptr, false);
  glass->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  ButtonAt("UnderGlass", {0, 0, 100, 100}, glass);
  ButtonAt("Covered", {200, 0, 100, 100});
  Box("Curtain", {150, 0, 300, 100});  // drawn later, so on top

  // The two flags answer different questions: whether the button itself reacts, and whether it is
  // what a touch at its centre would reach. Covered has its centre at x = 200 + 100/2 = 250,
  // inside the Curtain's 150 to 450, so it still takes touches but is not topmost.
  struct Case {
    const char* name;
    bool takesTouches;
    bool topmost;
  };
  for (const Case& c : {Case{"Open", true, true}, Case{"Off", false, false}, Case{"UnderGlass", false, false},
                        Case{"Covered", true, false}}) {
    const Json button = Entry("buttons", c.name);
    EXPECT_EQ(button["takesTouches"], c.takesTouches) << c.name;
    EXPECT_EQ(button["topmostAtCentre"], c.topmost) << c.name;
  }
  // A disabled button is drawn with its disabled tint.
  EXPECT_EQ(Entry("buttons", "Open")["alpha"], 1.0f);
  EXPECT_LT(Entry("buttons", "Off")["alpha"].get<float>(), 1.0f);
}

TEST_F(StateDumpTest, ShowsWhetherTheApplicationIsPaused) {
  EXPECT_EQ(DescribeEngineState(engine)["paused"], false);
  // The dump is read only after a frame has run, which gives the engine its chance to take up the
  // posted event.
  engine.Post(AppEvent::Pause);
  Frame();
  EXPECT_EQ(DescribeEngineState(engine)["paused"], true);
  engine.Post(AppEvent::Resume);
  Frame();
  EXPECT_EQ(DescribeEngineState(engine)["paused"], false);
}

TEST_F(StateDumpTest, BytesThatAreNotUtf8InALoggedLineDoNotStopTheDump) {
  // Keeps the damaged bytes off the test's own output; the line still goes into the log history
  // that the dump reads.
  Log::SetEcho(false);
  Log::Warning("Preferences file is damaged (last read: '\"\xFF\xFE')");
  Label("Bad \xC3", {0, 0, 50, 20});
  std::string text;
  ASSERT_NO_THROW(text = StateDumpText(DescribeEngineState(engine)));
  // FF and FE can never occur in UTF-8, so each becomes its own replacement character, EF BF BD.
  // C3 opens a two-byte character that never ends and becomes one as well. The quote before them
  // gains a backslash because it sits inside a JSON string.
  EXPECT_NE(text.find("last read: '\\\"\xEF\xBF\xBD\xEF\xBF\xBD'"), std::string::npos) << text;
  EXPECT_NE(text.find("Bad \xEF\xBF\xBD"), std::string::npos);
  // The log is shared by the whole process, so the damaged line and the muted echo must not carry
  // over into later tests.
  Log::ClearHistory();
  Log::SetEcho(true);
}

}  // namespace
}  // namespace eng
