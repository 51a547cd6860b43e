// Every button's words fit its face in every language, measured with the fonts the game
// ships: the program walks the pages a new player meets, a state dump on each, and no
// label may break onto a second line (a break inside a word, or a Japanese word cut). The
// settings panel, the fail popup and the stage-clear page are walked by `LabelsFitTest`.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

// The first run from the opening page to the tutorial, its question, the skip, the main
// page's list, the endless popup, gallery, exit page, a stage with the card that follows
// the tutorial, its pause popup and the restart question.
constexpr const char* kWalk =
    "wait 3\nstate open.json\ntapobj OpenPlayButton\nwait 1.1\ntapobj IntroLine_0\nstate intro.json\n"
    "tapobj IntroPlayButton\nwait 1.1\ntapobj ChapterNameText\nstate chapter.json\n"
    "tapobj ChapterNextButton\nwait 1.1\nstate tutorial.json\nkey back\nwait 0.4\nstate leave.json\n"
    "tapobj ConfirmNoButton\nwait 0.4\ntapobj HowToSkipButton\nwait 1.6\nstate list.json\n"
    "tapobj GameListCloseButton\nwait 0.5\nstate main.json\n"
    "tapobj EndlessButton\nwait 0.5\nstate endless.json\nkey back\nwait 0.5\ntapobj MainListButton\nwait 0.5\nstate gallery.json\n"
    "tapobj ClearListItem_0\nwait 0.3\nstate gallery_chapter.json\nkey back\nwait 0.3\nkey back\nwait 0.5\n"
    "tapobj MainBackButton\nwait 1.1\nstate exit.json\nkey back\nwait 1.1\n"
    "tapobj ClickToStartButton\nwait 1\ntapobj Stage_1\nwait 1.5\nstate play.json\n"
    "tapobj ConfirmYesButton\nwait 0.4\ntapobj PadO\nwait 0.2\ntapobj PauseButton\nwait 0.4\nstate pause.json\ntapobj PauseResetButton\nwait 0.8\n"
    "state restart.json\nquit\n";

constexpr const char* kLooks[] = {"open",    "intro", "chapter",        "tutorial", "leave", "list", "main",
                                  "endless", "gallery", "gallery_chapter", "exit", "play",     "pause", "restart"};

TEST(LabelsTest, EveryButtonLabelFitsOnOneLineInEveryLanguage) {
  for (const char* language : {"en", "ko", "ja"}) {
    TempFolder work;
    const GameRun run = RunGridlo(work, kWalk, {"--lang", language});
    ASSERT_EQ(run.exitCode, 0) << language << ": " << run.errors;
    int labels = 0;
    for (const char* look : kLooks) {
      std::ifstream in(work.path() / (std::string(look) + ".json"));
      ASSERT_TRUE(in) << language << ": no " << look;
      const nlohmann::json state = nlohmann::json::parse(in);
      for (const auto& button : state["buttons"]) {
        if (!button.contains("text") || button["text"].get<std::string>().empty()) continue;
        if (button["text"].get<std::string>().find('\n') != std::string::npos) continue;
        ++labels;
        EXPECT_LE(button["lines"].get<int>(), 1)
            << language << " " << look << ": " << button["name"] << " \"" << button["text"].get<std::string>()
            << "\" breaks inside its button";
      }
    }
    EXPECT_GT(labels, 30) << language << ": the walk reached the pages' buttons";
  }
}

}  // namespace
}  // namespace gridlo::testing
