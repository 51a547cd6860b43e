// Button labels on the pages a first walk does not reach, in every language, measured with
// the fonts the game ships: the settings panel (its rows' labels too), the fail popup and
// the stage-clear page. A label may not break onto a second line.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/launcher/flow/board_painter.h"
#include "tests/launcher/flow/game_session.h"

namespace flow_e2e {
namespace {

constexpr double kPageChange = 1.1;
constexpr double kPopup = 0.4;

Json ReadState(const std::filesystem::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << "no " << file;
  return in ? Json::parse(in) : Json::object();
}

// Every labelled button of the state, and with `rowLabels` the settings rows' labels; returns
// how many were looked at.
int ExpectOneLineLabels(const Json& state, const std::string& where, bool rowLabels = false) {
  int looked = 0;
  for (const Json& button : state["buttons"]) {
    if (!button.contains("text") || button["text"].get<std::string>().empty()) continue;
    ++looked;
    EXPECT_LE(button["lines"].get<int>(), 1)
        << where << ": " << button["name"] << " \"" << button["text"].get<std::string>() << "\" breaks inside its button";
  }
  if (!rowLabels) return looked;
  for (const Json& text : state["texts"]) {
    const std::string name = text["name"].get<std::string>();
    if (name.rfind("setting_", 0) != 0 || name.size() < 5 || name.substr(name.size() - 5) != "Label") continue;
    ++looked;
    EXPECT_LE(text["lines"].get<int>(), 1)
        << where << ": the row label " << name << " \"" << text["text"].get<std::string>() << "\" wraps";
  }
  return looked;
}

class LabelsFitTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LabelsFitTest, OnTheSettingsPanelTheFailPopupAndTheStageClearPage) {
  const std::string& language = GetParam();
  eng::testing::TempFolder dumps;
  GameSession game(language);
  game.SeedCompleted({0}, StageCount());
  game.Wait(3);
  game.TapObject("OpenPlayButton");
  game.Wait(kPageChange);
  game.TapObject("SettingButton");
  game.Wait(0.6);
  game.Add("state " + (dumps.path() / "settings.json").string());
  game.TapObject("SettingCloseButton");
  game.Wait(0.6);
  game.TapObject("ClickToStartButton");
  game.Wait(0.6 + kPopup);
  game.TapObject("Stage_1");
  game.Wait(kPopup + kPageChange);
  const Json board = game.Look();
  BoardPainter painter(game, board);
  painter.Wrong(board["game"]["board"]["lives"].get<int>());
  game.Wait(1.0 + kPopup);
  game.Add("state " + (dumps.path() / "fail.json").string());
  game.TapObject("FailReplayButton");
  game.Wait(kPopup + 0.6);
  BoardPainter(game, board).Everything();
  game.Wait(kPageChange + 0.2);
  const Json complete = game.Look();

  const Json settings = ReadState(dumps.path() / "settings.json");
  const Json fail = ReadState(dumps.path() / "fail.json");
  ASSERT_EQ(settings["game"]["settings"]["open"], true) << language;
  ASSERT_EQ(fail["game"]["openPopups"], Json::array({"Fail"})) << language;
  ASSERT_EQ(complete["game"]["activePage"], "Complete") << language;
  EXPECT_GE(ExpectOneLineLabels(settings, language + " settings", true), 10) << "the rows' labels were read";
  EXPECT_GE(ExpectOneLineLabels(fail, language + " fail"), 3) << "replay, list and advert";
  EXPECT_GE(ExpectOneLineLabels(complete, language + " complete"), 2) << "next stage and list";
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelsFitTest, ::testing::Values("en", "ko", "ja"));

}  // namespace
}  // namespace flow_e2e
