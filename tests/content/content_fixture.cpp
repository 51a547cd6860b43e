/*
 * Writes a small but complete content folder to a temporary place for tests and removes it again.
 * The constructor creates the root, then the theme, pictures, two chapters, texts and sounds, all
 * through Write. The lists of text keys, effects and music come from the content builder's own
 * functions, so a newly required name is covered without a change here. The chapters refer to
 * pictures and the theme by name, so those names have to stay in step.
 */
#include "tests/content/content_fixture.h"

#include <fstream>
#include <random>

#include "tools/content_builder/localization_texts.h"
#include "tools/content_builder/resource_builder.h"

namespace fs = std::filesystem;

namespace content::testing {

// A picture is a line giving a letter its colour, then one line per row, with '.' for an empty
// cell.
const char* ContentFixture::kPlus = "R = #ff0000\n..R..\n..R..\nRRRRR\n..R..\n..R..\n";
// Ten by ten cells, to match the 2 x 2 panels of its big stage, five cells a side each.
const char* ContentFixture::kBlock10 =
    "B = #0000ff\n"
    "BB.....BB.\nBBB.B..BB.\nBBB.B..BB.\nBBBBBBBBBB\n...BB..BBB\n"
    "..BB.B..B.\n...BBB...B\n..B..BBBB.\nBB...B.BB.\n..B..BBBBB\n";

namespace {

// More 5 x 5 pictures for chapter 0 (one pass of line logic is fine there) and two for
// chapter 1, each needing two passes or more and harder than chapter 0's stages.
const char* kBar = "R = #ff0000\nRR.RR\nRRRRR\nRRRRR\n.....\n.....\n";
const char* kGate = "R = #ff0000\nR...R\nR.RRR\nR...R\nR...R\nR...R\n";
const char* kHard1 = "G = #00aa00\nG....\nGGGG.\n.G.GG\nGG.GG\nG..G.\n";
const char* kHard2 = "G = #00aa00\n...G.\n.GG..\nGGG.G\nG...G\nGG..G\n";

}  // namespace

ContentFixture::ContentFixture() {
  std::random_device rd;
  // The random suffix keeps fixtures that exist at the same time out of each other's folders.
  root_ = fs::temp_directory_path() / ("gridlo-content-test-" + std::to_string(rd()));
  fs::create_directories(root_);
  Write("themes.json", R"({"plain": {"top": "#ffffff", "bottom": "#ccddee", "accent": "#336699", "pattern": "dots"}})");
  Write("pictures/plus.txt", kPlus);
  Write("pictures/block.txt", kBlock10);
  Write("pictures/bar.txt", kBar);
  Write("pictures/gate.txt", kGate);
  Write("pictures/hard1.txt", kHard1);
  Write("pictures/hard2.txt", kHard2);
  // Each "picture" is the name of a file written to pictures/ above; names and infos are lists of
  // three, one per language.
  Write("chapters/chapter_00.json", R"({"index": 0, "name": ["One", "하나", "いち"], "info": ["a", "b", "c"],
    "theme": "plain",
    "normalStages": [{"name": ["Plus", "플러스", "プラス"], "picture": "plus.txt"},
                     {"name": ["Bar", "바", "バー"], "picture": "bar.txt"},
                     {"name": ["Gate", "문", "もん"], "picture": "gate.txt"}],
    "bigStages": [{"name": ["Block", "블록", "ブロック"], "picture": "block.txt", "panels": [2, 2]}]})");
  Write("chapters/chapter_01.json", R"({"index": 1, "name": ["Two", "둘", "に"], "info": ["a", "b", "c"],
    "theme": "plain",
    "normalStages": [{"name": ["P", "P", "P"], "picture": "hard1.txt"}, {"name": ["Q", "Q", "Q"], "picture": "hard2.txt"}]})");
  std::string texts = "{";
  for (const std::string& key : RequiredTextKeys()) texts += "\"" + key + "\": [\"en\", \"ko\", \"ja\"],";
  // Every entry ends in a comma, and the last one is overwritten by the closing brace. This needs
  // at least one key: with none, the opening brace itself would be replaced.
  texts.back() = '}';
  Write("texts/localization.json", texts);
  for (const std::string& name : RequiredEffectNames())
    Write("sounds/efx/" + name + ".txt", "instrument i wave=sine\ni: C5:0.25\n");
  // Four notes played five times make 20, the same number as the loop line, so change both
  // together.
  for (const std::string& name : RequiredMusicNames())
    Write("sounds/bgm/" + name + ".txt", "tempo 120\nloop 20\nloudness -12\ninstrument i wave=sine\ni: (C4:1 E4 G4 C5)*5\n");
}

ContentFixture::~ContentFixture() {
  // The overload with an error code doesn't throw when a file can't be removed, which matters in a
  // destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

// Creates the parent folders itself, so callers may write in any order. Binary mode keeps "\n" as
// it is on every platform, and an existing file is replaced.
void ContentFixture::Write(const std::string& relative, const std::string& text) const {
  const fs::path path = root_ / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace content::testing
