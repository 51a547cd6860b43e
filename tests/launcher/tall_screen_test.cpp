// The play page at the window sizes of common phones: nothing overlaps, and on a tall phone
// the board and the pad meet without a blank band between them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

struct Box {
  float x, y, w, h;  // from the window's top-left corner
  float bottom() const { return y + h; }
  // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at y
  // 10 and one starting at y 10 are apart.
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

Box BoxOf(const nlohmann::json& rect) { return {rect["x"], rect["y"], rect["width"], rect["height"]}; }

TEST(TallScreenTest, TheBoardThePadAndTheLogicHintNeverOverlapAndNoBandOpens) {
  std::string key;
  // The first 25 x 25 stage wins; later matches keep the key already found.
  for (const BuiltStage& stage : LoadBuiltStages())
    if (stage.width == 25 && stage.height == 25) key = key.empty() ? stage.key : key;
  ASSERT_FALSE(key.empty());
  const struct {
    int width, height;
    bool tall;
  } windows[] = {{540, 960, false}, {720, 1280, false}, {1080, 1920, false}, {1080, 2340, true}};
  const char* pad[] = {"PadLeft", "PadRight", "PadUp", "PadDown", "PadO", "PadX"};
  const char* bar[] = {"PauseButton", "HintButton", "LogicHintButton", "SettingButton"};
  for (const auto& window : windows) {
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    SCOPED_TRACE(size);
    TempFolder work;
    // One launch gives two dumps: board.json before the hint is asked for, and hint.json three
    // frames after the tap, while its sentence shows.
    const GameRun run = RunGridlo(work, "wait 3\nstate board.json\ntapobj LogicHintButton\nframes 3\nstate hint.json\nquit\n",
                                  {"--stage", key, "--window", size});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json state = nlohmann::json::parse(work.Read("board.json"));
    const Box board = BoxOf(state["game"]["board"]["rect"]);
    // Returns the first entry with that name in the given list of the dump, or nothing, so a
    // missing element fails an ASSERT with its name.
    auto find = [](const nlohmann::json& dump, const char* list, const std::string& name) -> std::optional<Box> {
      for (const auto& b : dump[list])
        if (b["name"] == name) return BoxOf(b["rect"]);
      return std::nullopt;
    };
    auto button = [&](const nlohmann::json& dump, const std::string& name) { return find(dump, "buttons", name); };
    // Starts at the window's bottom edge and shrinks to the top of the highest pad button, which
    // is where the band under the board ends.
    float padTop = static_cast<float>(window.height);
    for (const char* name : pad) {
      const auto box = button(state, name);
      ASSERT_TRUE(box) << name;
      EXPECT_FALSE(box->Overlaps(board)) << name;
      EXPECT_LE(box->bottom(), static_cast<float>(window.height)) << name;
      padTop = std::min(padTop, box->y);
    }
    for (const char* name : bar) {
      const auto box = button(state, name);
      ASSERT_TRUE(box) << name;
      EXPECT_LT(box->bottom(), board.y) << name << " above the board";
    }
    const float band = padTop - board.bottom();
    EXPECT_GT(band, 0.0f);
    if (window.tall) {
      // For the 2340 pixel window the limit is 187.2 pixels. A pad starting at 1500 under a board
      // ending at 1400 leaves 100 and passes.
      EXPECT_LE(band, 0.08f * static_cast<float>(window.height)) << "blank band between board and pad";
    }

    // On a tall phone the logic hint's sentence sits in the room under the pad.
    const nlohmann::json hinted = nlohmann::json::parse(work.Read("hint.json"));
    const auto sentence = find(hinted, "texts", "LogicHintText");
    ASSERT_TRUE(sentence);
    // The board's box comes from the dump taken before the hint, so the sentence is held against
    // the board's place at that moment.
    EXPECT_FALSE(sentence->Overlaps(board));
    if (window.tall) {
      // The pad buttons are looked up again in the hint's dump, so the sentence is compared with
      // where they stand while it shows.
      for (const char* name : pad) EXPECT_FALSE(sentence->Overlaps(*button(hinted, name))) << name;
    }
  }
}

}  // namespace
}  // namespace gridlo::testing
