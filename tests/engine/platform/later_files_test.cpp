/*
 * Checks the bookkeeping for resource files that arrive in packs after the start: which paths
 * count as later, when a pack's download begins and who is told once it is here. The fixture
 * writes Later.json and loads it with a fake fetcher whose log the test shares. A test plays the
 * download by writing the files and changing the pack's state in that log, which LaterFiles
 * notices when it is next asked or updated. The last tests load their own lists without a fetcher.
 */
#include "engine/platform/later_files.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using testing::TempFolder;

// Downloads that finish or fail when the test says so; finishing writes the pack's files.
class FakeFetcher : public LaterFetcher {
 public:
  // Kept outside the fetcher because LaterFiles takes the fetcher over by unique_ptr. Through the
  // shared pointer the test can still reach it, and a second fetcher made for a reload goes on
  // with the same log.
  struct Log {
    std::vector<std::pair<std::string, LaterNeed>> starts;
    std::map<std::string, LaterState> states;
  };
  explicit FakeFetcher(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  // Keeps repeated requests as separate entries, so tests can count them. Setting the state back
  // to Coming is what lets a failed pack be tried again.
  void Start(const std::string& pack, LaterNeed need) override {
    log_->starts.emplace_back(pack, need);
    log_->states[pack] = LaterState::Coming;
  }
  LaterState Poll(const std::string& pack) override {
    // Looks up with find, since operator[] would add an entry for a pack that was never started.
    auto it = log_->states.find(pack);
    return it == log_->states.end() ? LaterState::Coming : it->second;
  }

 private:
  std::shared_ptr<Log> log_;
};

// Each pack name maps to its files, a path followed by two numbers. The first pack holds two
// pictures, so one download can be reached through either path.
constexpr const char* kList = R"({"packs": {
  "later-pictures-2.data": [["SmallBGImages/2.png", 0, 4], ["ClearedBGImages/2.png", 4, 4]],
  "later-pictures-10.data": [["SmallBGImages/10.png", 0, 4]],
  "later-music-chapter_1.data": [["Sounds/Bgm/chapter_1.ogg", 0, 9]]
}})";

class LaterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.Write("res/SmallBGImages/0.png", "here");
    root_.Write("res/Later.json", kList);
    ASSERT_TRUE(files_.Load(resources_, std::make_unique<FakeFetcher>(log_)).ok());
  }
  // The download finished: its files are in the folder.
  void Arrive(const std::string& pack, const std::vector<std::string>& paths) {
    // The files are written before the state turns to Here, so whoever sees Here also finds them
    // on disk.
    for (const std::string& path : paths) root_.Write("res/" + path, "data");
    log_->states[pack] = LaterState::Here;
  }

  // Members are built in this order: resources_ needs the path of root_.
  TempFolder root_;
  Resources resources_{root_ / "res"};
  std::shared_ptr<FakeFetcher::Log> log_ = std::make_shared<FakeFetcher::Log>();
  LaterFiles files_;
};

TEST_F(LaterFilesTest, KnowsWhichFilesComeLaterWithOrWithoutTheirExtension) {
  EXPECT_TRUE(files_.IsLater("SmallBGImages/2.png"));
  EXPECT_TRUE(files_.IsLater("SmallBGImages/2"));
  EXPECT_TRUE(files_.IsLater("Sounds/Bgm/chapter_1"));
  EXPECT_FALSE(files_.IsLater("SmallBGImages/0"));
  EXPECT_FALSE(files_.IsLater("SmallBGImages"));
  // A path the list does not name counts as here, and the fetcher is not bothered.
  EXPECT_EQ(files_.Ask("SmallBGImages/0"), LaterState::Here);
  EXPECT_TRUE(log_->starts.empty());
  // A plain string sort would put 10.png before 2.png.
  EXPECT_EQ(files_.ListedIn("SmallBGImages"), (std::vector<std::string>{"SmallBGImages/2.png", "SmallBGImages/10.png"}));
  EXPECT_EQ(files_.ListedIn("Sounds/Bgm"), (std::vector<std::string>{"Sounds/Bgm/chapter_1.ogg"}));
  // Only files directly in the folder are listed, and Sounds holds just the folder Bgm.
  EXPECT_TRUE(files_.ListedIn("Sounds").empty());
}

TEST_F(LaterFilesTest, AsksForAPackOnceUntilThePlayerWaitsForIt) {
  EXPECT_EQ(files_.State("SmallBGImages/2"), LaterState::Coming);
  EXPECT_TRUE(log_->starts.empty()) << "only asking starts a download";
  EXPECT_EQ(files_.Ask("SmallBGImages/2", LaterNeed::Ahead), LaterState::Coming);
  EXPECT_EQ(files_.Ask("ClearedBGImages/2.png", LaterNeed::Ahead), LaterState::Coming);
  EXPECT_EQ(files_.Ask("SmallBGImages/2", LaterNeed::Now), LaterState::Coming);
  using Start = std::pair<std::string, LaterNeed>;
  // The second Ahead request names another file of the same pack and adds no start. Now is more
  // urgent than Ahead, so the pack is passed to the fetcher once more.
  EXPECT_EQ(log_->starts, (std::vector<Start>{{"later-pictures-2.data", LaterNeed::Ahead},
                                              {"later-pictures-2.data", LaterNeed::Now}}));
  EXPECT_EQ(files_.PacksAsked(LaterState::Coming), (std::vector<std::string>{"later-pictures-2.data"}));

  Arrive("later-pictures-2.data", {"SmallBGImages/2.png", "ClearedBGImages/2.png"});
  // Ask sees the arrival by itself, without an Update in between.
  EXPECT_EQ(files_.Ask("ClearedBGImages/2"), LaterState::Here);
  EXPECT_TRUE(files_.PacksAsked(LaterState::Coming).empty());
  EXPECT_EQ(files_.PacksAsked(LaterState::Here), (std::vector<std::string>{"later-pictures-2.data"}));
  EXPECT_EQ(log_->starts.size(), 2u);
  // resources_ was built before this file landed, so it must find files added later.
  EXPECT_TRUE(resources_.Exists("ClearedBGImages/2"));
}

TEST_F(LaterFilesTest, AFailedDownloadStartsAgainOnlyWhenAskedAgain) {
  EXPECT_EQ(files_.Ask("Sounds/Bgm/chapter_1.ogg"), LaterState::Coming);
  log_->states["later-music-chapter_1.data"] = LaterState::Failed;
  // Looking twice shows that State neither clears the failure nor starts a download; the Ask below
  // does both.
  EXPECT_EQ(files_.State("Sounds/Bgm/chapter_1.ogg"), LaterState::Failed);
  EXPECT_EQ(files_.State("Sounds/Bgm/chapter_1.ogg"), LaterState::Failed);
  EXPECT_EQ(log_->starts.size(), 1u);
  EXPECT_EQ(files_.Ask("Sounds/Bgm/chapter_1.ogg", LaterNeed::Ahead), LaterState::Coming);
  EXPECT_EQ(log_->starts.size(), 2u);
}

TEST_F(LaterFilesTest, CallsItsWaitersOnceTheirPackArrivesWhileTheyLive) {
  std::vector<std::string> called;
  // These stand for the owners of the callbacks. WhenHere must not keep them alive, or resetting
  // gone below would not cancel its callback.
  auto alive = std::make_shared<int>(0);
  auto gone = std::make_shared<int>(0);
  // The file is already here, so the callback runs inside WhenHere, before any Update.
  files_.WhenHere("SmallBGImages/0", alive, [&] { called.push_back("here at once"); });
  EXPECT_EQ(called, (std::vector<std::string>{"here at once"}));
  files_.WhenHere("SmallBGImages/10", alive, [&] { called.push_back("ten"); });
  files_.WhenHere("SmallBGImages/10", gone, [&] { called.push_back("gone"); });
  files_.WhenHere("SmallBGImages/2", alive, [&] { called.push_back("two"); });
  (void)files_.Ask("SmallBGImages/10");
  files_.Update();
  EXPECT_EQ(called.size(), 1u) << "nothing arrived yet";

  gone.reset();
  Arrive("later-pictures-10.data", {"SmallBGImages/10.png"});
  files_.Update();
  // A second update must not call "ten" again: a waiter is dropped once it has been called.
  files_.Update();
  EXPECT_EQ(called, (std::vector<std::string>{"here at once", "ten"}));
  // Three waiters were queued: "ten" ran, "gone" was dropped without a call and "two" remains.
  EXPECT_EQ(files_.WaiterCount(), 1u) << "the picture of chapter 2 is still awaited";
}

TEST_F(LaterFilesTest, FetchesTheListedPacksAheadOnce) {
  root_.Write("res/Later.json", R"({"packs": {"a.data": [["Sounds/Efx/long.wav", 0, 4]],
                                            "b.data": [["Sounds/Efx/longer.wav", 0, 4]],
                                            "c.data": [["Sounds/Bgm/x.ogg", 0, 4]]},
                                  "ahead": ["a.data", "b.data"]})");
  // Loading again replaces the fixture's list with this one.
  ASSERT_TRUE(files_.Load(resources_, std::make_unique<FakeFetcher>(log_)).ok());
  EXPECT_EQ(files_.Ask("Sounds/Efx/longer"), LaterState::Coming);  // the player got there first
  // Clears only the recorded starts. The state of b.data stays Coming.
  log_->starts.clear();
  files_.FetchAhead();
  files_.FetchAhead();
  using Start = std::pair<std::string, LaterNeed>;
  // Of the two packs listed under "ahead", b.data is already on its way, so a.data alone starts.
  // The second FetchAhead adds nothing, and c.data is not listed there.
  EXPECT_EQ(log_->starts, (std::vector<Start>{{"a.data", LaterNeed::Ahead}}));
  // Seen arriving by the frame's update, with nobody waiting for it.
  Arrive("a.data", {"Sounds/Efx/long.wav"});
  files_.Update();
  EXPECT_EQ(files_.PacksAsked(LaterState::Here), (std::vector<std::string>{"a.data"}));
}

TEST_F(LaterFilesTest, WithoutAFetcherALaterFileFails) {
  // With nobody to fetch the pack, the answer is Failed, so a caller does not wait for a file that
  // cannot come.
  ASSERT_TRUE(files_.Load(resources_, nullptr).ok());
  EXPECT_EQ(files_.Ask("SmallBGImages/2"), LaterState::Failed);
}

TEST(LaterFilesList, WithoutAListEveryFileIsHere) {
  TempFolder root;
  root.Write("res/SmallBGImages/2.png", "here");
  LaterFiles files;
  // A missing Later.json is not an error; the load succeeds with nothing marked later.
  ASSERT_TRUE(files.Load(Resources(root / "res"), nullptr).ok());
  EXPECT_FALSE(files.IsLater("SmallBGImages/2"));
  EXPECT_EQ(files.Ask("SmallBGImages/2"), LaterState::Here);
}

// An older list beside resources that ship the file after all.
TEST(LaterFilesList, AFileThatShippedIsNotLater) {
  TempFolder root;
  root.Write("res/SmallBGImages/2.png", "here");
  root.Write("res/Later.json", kList);
  LaterFiles files;
  ASSERT_TRUE(files.Load(Resources(root / "res"), nullptr).ok());
  EXPECT_FALSE(files.IsLater("SmallBGImages/2"));
  // Being later is decided per file, not per pack: both pictures belong to the same pack, but only
  // the other one shipped.
  EXPECT_TRUE(files.IsLater("ClearedBGImages/2"));
}

TEST(LaterFilesList, ADamagedListIsAnErrorAndLeavesNothingLater) {
  // The cases run from text that is not JSON and wrong shapes, through pack names with a folder or
  // leading dot, to paths that leave the resource folder or are not written plainly. The last ones
  // put one file in two packs, or give an "ahead" that names an unknown pack or is no array. In
  // the raw string, the doubled backslash is JSON's escape for a single one.
  const std::vector<std::string> damaged = {
      "not json",
      R"([])",
      R"({"packs": []})",
      R"({"packs": {"../up.data": [["SmallBGImages/2.png", 0, 4]]}})",
      R"({"packs": {"sub/pack.data": [["SmallBGImages/2.png", 0, 4]]}})",
      R"({"packs": {".hidden": [["SmallBGImages/2.png", 0, 4]]}})",
      R"({"packs": {"p.data": [["../outside.png", 0, 4]]}})",
      R"({"packs": {"p.data": [["/etc/passwd", 0, 4]]}})",
      R"({"packs": {"p.data": [["SmallBGImages//2.png", 0, 4]]}})",
      R"({"packs": {"p.data": [["SmallBGImages\\2.png", 0, 4]]}})",
      R"({"packs": {"p.data": [[7, 0, 4]]}})",
      R"({"packs": {"p.data": "SmallBGImages/2.png"}})",
      R"({"packs": {"p.data": [["a/2.png", 0, 4]], "q.data": [["a/2.png", 0, 4]]}})",
      R"({"packs": {"p.data": [["a/2.png", 0, 4]]}, "ahead": ["q.data"]})",
      R"({"packs": {"p.data": [["a/2.png", 0, 4]]}, "ahead": "p.data"})",
  };
  for (const std::string& list : damaged) {
    TempFolder root;
    root.Write("res/Later.json", list);
    LaterFiles files;
    EXPECT_FALSE(files.Load(Resources(root / "res"), nullptr).ok()) << list;
    EXPECT_FALSE(files.IsLater("SmallBGImages/2")) << list;
    // Several lists hold a valid entry for a/2.png before the faulty part, so this shows that a
    // failed load keeps nothing it had already read.
    EXPECT_FALSE(files.IsLater("a/2")) << list;
  }
}

}  // namespace
}  // namespace eng
