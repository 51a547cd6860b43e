// Every grid line of the board shows in the program's own pictures, at the window sizes of
// small and large phones: thin lines never fall between pixels and every fifth line is
// drawn heavier than the others.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

struct Window {
  int width, height;
};

// Whether every row and column has a coloured cell: a line with none starts crossed out,
// and the crosses would read as lines.
bool NoEmptyLine(const BuiltStage& stage) {
  for (int y = 0; y < stage.height; ++y) {
    bool any = false;
    for (int x = 0; x < stage.width; ++x) any = any || stage.At(x, y);
    if (!any) return false;
  }
  for (int x = 0; x < stage.width; ++x) {
    bool any = false;
    for (int y = 0; y < stage.height; ++y) any = any || stage.At(x, y);
    if (!any) return false;
  }
  return true;
}

// The first square stage of that side after the how-to stage that starts with no crosses.
std::string SquareStage(int side) {
  for (const BuiltStage& stage : LoadBuiltStages()) {
    if (stage.key != "0" && stage.width == side && stage.height == side && NoEmptyLine(stage)) return stage.key;
  }
  return "";
}

bool Differs(eng::Rgba8 a, eng::Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
}

// A run of pixels that differ from the cells on both sides of a boundary.
struct Drawn {
  int runs = 0;
  int width = 0;
};

// Along a row (horizontal) or column of screen pixels through the middle of the board's
// cells, what lies between each pair of neighbouring cell centres. `at(p)` reads the
// pixel `p` pixels along the scan.
template <typename Read>
std::vector<Drawn> Boundaries(int cells, float start, float cell, Read at) {
  std::vector<Drawn> found;
  for (int i = 0; i + 1 < cells; ++i) {
    const int from = static_cast<int>(std::lround(start + cell * (static_cast<float>(i) + 0.5f)));
    const int to = static_cast<int>(std::lround(start + cell * (static_cast<float>(i) + 1.5f)));
    const eng::Rgba8 before = at(from), after = at(to);
    Drawn drawn;
    bool inRun = false;
    for (int p = from + 1; p < to; ++p) {
      const bool line = Differs(at(p), before) && Differs(at(p), after);
      if (line && !inRun) ++drawn.runs;
      if (line) ++drawn.width;
      inRun = line;
    }
    found.push_back(drawn);
  }
  return found;
}

void ExpectEveryLine(const std::vector<Drawn>& boundaries, const std::string& what) {
  int thinnestThick = 1 << 20, thickestThin = 0;
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    const int line = static_cast<int>(i) + 1;  // the boundary after that many cells
    EXPECT_EQ(boundaries[i].runs, 1) << what << " line " << line;
    if (line % 5 == 0) {
      thinnestThick = std::min(thinnestThick, boundaries[i].width);
    } else {
      thickestThin = std::max(thickestThin, boundaries[i].width);
    }
  }
  if (boundaries.size() >= 5) {
    EXPECT_GT(thinnestThick, thickestThin) << what << ": every fifth line is heavier";
  }
}

TEST(GridLinesTest, EveryInnerLineShowsOnEveryBoardAtPhoneSizes) {
  const Window windows[] = {{540, 960}, {720, 1280}, {1080, 2340}};
  const int sides[] = {5, 10, 15, 20, 25};
  for (const int side : sides) {
    const std::string key = SquareStage(side);
    ASSERT_FALSE(key.empty()) << "no " << side << " x " << side << " stage in the resources";
    for (const Window window : windows) {
      const std::string what = "stage " + key + ", " + std::to_string(side) + " x " + std::to_string(side) + " at " +
                               std::to_string(window.width) + "x" + std::to_string(window.height);
      SCOPED_TRACE(what);
      TempFolder work;
      const GameRun run =
          RunGridlo(work, "wait 3\nshot board.png\nstate state.json\nquit\n",
                    {"--stage", key, "--window", std::to_string(window.width) + "x" + std::to_string(window.height)});
      ASSERT_EQ(run.exitCode, 0) << run.errors;
      const auto& rect = run.state["game"]["board"]["rect"];
      auto shot = eng::LoadImageFile(work / "board.png");
      ASSERT_TRUE(shot.ok()) << shot.error().message;
      const eng::Image& picture = shot.value();
      ASSERT_EQ(picture.Width(), window.width);
      // Screen rows count from the top, the picture's from the bottom.
      const auto pixel = [&](int x, int yFromTop) { return picture.GetPixel(x, picture.Height() - 1 - yFromTop); };
      const float x = rect["x"], y = rect["y"];
      const float cellWidth = rect["width"].get<float>() / static_cast<float>(side);
      const float cellHeight = rect["height"].get<float>() / static_cast<float>(side);
      // Through the middle of a column near the centre, crossing the horizontal lines, and
      // through a row, crossing the vertical ones.
      const int scanX = static_cast<int>(x + cellWidth * (static_cast<float>(side / 2) + 0.5f));
      const int scanY = static_cast<int>(y + cellHeight * (static_cast<float>(side / 2) + 0.5f));
      ExpectEveryLine(Boundaries(side, y, cellHeight, [&](int p) { return pixel(scanX, p); }), what + " horizontal");
      ExpectEveryLine(Boundaries(side, x, cellWidth, [&](int p) { return pixel(p, scanY); }), what + " vertical");
    }
  }
}

}  // namespace
}  // namespace gridlo::testing
