// The cleared-picture gallery played by the gridlo program: from a data folder where the
// first chapter is completed, the gallery saves that chapter's picture to the pictures
// folder and moves play to another chapter.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/base64.h"
#include "engine/platform/resources.h"
#include "game/catalogue/chapter_file.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;
namespace fs = std::filesystem;

// Preferences with the how-to stage and every stage of chapter 0 completed.
std::string FirstChapterDone() {
  eng::Resources resources{GRIDLO_RESOURCES};
  std::vector<Gridlo::ChapterText> files;
  auto listed = resources.ListTexts("JsonFiles/Chapter");
  for (auto& text : listed.value()) files.push_back({text.name, text.text});
  const Gridlo::CatalogueResult loaded = Gridlo::LoadCatalogue(files);
  // One byte per stage of the whole catalogue, all 0 at first. A stage's numeric uniqueKey is its
  // index, so key "7" sets flags[7]; at() throws on a key beyond the catalogue and never writes
  // outside the vector.
  std::vector<std::uint8_t> flags(loaded.value().stageInfos.size(), 0);
  const JsonClass::Chapter& first = loaded.value().chapters.at(0);
  for (const auto& stage : first.normalStages) flags.at(std::stoul(stage.uniqueKey)) = 1;
  // Panels of a big stage have keys and flags of their own, so each one is marked as well.
  for (const auto& big : first.bigStages)
    for (const auto& panel : big.stageInfos) flags.at(std::stoul(panel.uniqueKey)) = 1;
  // Base64 text needs no JSON escaping, so it can be pasted between the quotes. The active chapter
  // is set to 1, which leaves chapter 0 finished and chapter 1 the one in play.
  return R"({"CompleteData": ")" + eng::Base64Encode(flags) + R"(", "ActiveChapterIndex": 1})";
}

// Twelve looks half a second apart cover 6 s after the tap, so a toast lasting 2 s falls into
// several of them.
constexpr int kLooks = 12;

// Dumps the gallery while its list is still showing, then opens chapter 0; a script that continues
// from here starts on that chapter's page.
constexpr const char* kToGallery =
    "wait 3\ntapobj OpenPlayButton\nwait 1.5\ntapobj MainListButton\nwait 1\nstate list.json\n"
    "tapobj ClearListItem_0\nwait 0.5\n";

TEST(GallerySave, SavesTwiceUnderTwoNamesThenMovesToAnotherChapter) {
  TempFolder work;
  work.Write("data/preferences.json", FirstChapterDone());
  // The file is written in the background: the state is looked at every half second until
  // well after it is done (a short toast stays 2 s).
  std::string watch;
  for (int i = 0; i < kLooks; ++i) watch += "wait 0.5\nstate first_" + std::to_string(i) + ".json\n";
  // The second save is tapped only after the whole watch, so the first file already exists and the
  // new one needs another name. The script then goes back to the list, opens chapter 1 and moves
  // play there.
  const std::string script = std::string(kToGallery) + "tapobj ClearListDownButton\n" + watch +
                             "tapobj ClearListDownButton\nwait 5\n"
                             "tapobj ClearListBackButton\nwait 0.5\ntapobj ClearListItem_1\nwait 0.5\n"
                             "state chapter1.json\ntapobj ClearListMoveButton\nwait 1.5\nstate state.json\nquit\n";
  // Sends the saved pictures into the test's own temporary folder, where they can be checked and
  // are removed with it.
  const GameRun run = RunGridlo(work, script, {"--pictures-dir", (work / "pictures").string()});
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  // A dump the run did not write fails the test here, since parsing an unreadable stream throws.
  const auto read = [&](const std::string& file) { return nlohmann::json::parse(std::ifstream(work / file)); };
  const nlohmann::json list = read("list.json")["game"]["gallery"];
  EXPECT_EQ(list["page"], "list");
  EXPECT_EQ(list["unlocked"][0], true);
  EXPECT_EQ(list["unlocked"][1], true);
  EXPECT_EQ(list["unlocked"][2], false);
  bool saidDone = false;
  for (int i = 0; i < kLooks; ++i) {
    const nlohmann::json look = read("first_" + std::to_string(i) + ".json")["game"];
    EXPECT_EQ(look["gallery"]["page"], "chapter");
    EXPECT_EQ(look["gallery"]["chapter"], 0);
    EXPECT_EQ(look["gallery"]["saveEnabled"], true);
    // Success may show in some looks and not in others, so one sighting is enough for saidDone; a
    // look that shows it while the download is still processing fails at once.
    const bool success = look["toast"] == "Download success";
    if (look["gallery"]["downloadProcessing"] == true) {
      EXPECT_FALSE(success) << "said before it was written";
    }
    saidDone = saidDone || success;
  }
  EXPECT_TRUE(saidDone);

  const fs::path album = work / "pictures" / "Vantorel";
  EXPECT_TRUE(fs::exists(album / "Fruit Garden.png"));
  EXPECT_TRUE(fs::exists(album / "Fruit Garden (2).png"));
  // Existence alone would also pass for an empty file, so the size is checked too.
  EXPECT_GT(fs::file_size(album / "Fruit Garden (2).png"), 1000u);

  const nlohmann::json chapter1 = read("chapter1.json")["game"]["gallery"];
  EXPECT_EQ(chapter1["chapter"], 1);
  EXPECT_EQ(chapter1["saveEnabled"], false) << "the chapter being played has nothing to save yet";

  // The closing dump, taken after the move button: play is on chapter 1, no popup is left open,
  // and the preference agrees.
  const nlohmann::json moved = run.state["game"];
  EXPECT_EQ(moved["activeChapter"], 1);
  EXPECT_TRUE(moved["openPopups"].empty()) << moved["openPopups"].dump() << moved["activePage"];
  EXPECT_EQ(run.state["preferences"]["ActiveChapterIndex"], 1);
  // Every sprite the main page and the gallery ask for is in the built kit.
  for (const auto& entry : run.state["log"])
    EXPECT_EQ(entry["message"].get<std::string>().find("interface kit"), std::string::npos) << entry.dump();
}

TEST(GallerySave, AnUnwritablePicturesFolderSaysSoAndWritesNothing) {
  TempFolder work;
  work.Write("data/preferences.json", FirstChapterDone());
  // A plain file stands where a parent folder is needed, so creating `blocked/pictures` fails
  // whatever permissions the user running the tests has.
  work.Write("blocked", "a file where the pictures folder would be");
  const std::string script = std::string(kToGallery) + "tapobj ClearListDownButton\nwait 0.5\nstate state.json\nquit\n";
  const GameRun run = RunGridlo(work, script, {"--pictures-dir", (work / "blocked" / "pictures").string()});
  // The failed save must not end the program: it still exits with 0 and reports the problem in a
  // toast.
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state["game"]["toast"], "Please set the Enable Storage Permissions in Settings.");
  // The processing flag has to drop after a failure as well as after a success.
  EXPECT_EQ(run.state["game"]["gallery"]["downloadProcessing"], false);
  EXPECT_FALSE(fs::exists(work / "blocked" / "pictures"));
}

}  // namespace
}  // namespace gridlo::testing
