#include "tests/content/content_fixture.h"

#include <fstream>
#include <random>

#include "tools/content_builder/localization_texts.h"
#include "tools/content_builder/resource_builder.h"

namespace fs = std::filesystem;

namespace content::testing {

const char* ContentFixture::kPlus = "R = #ff0000\n..R..\n..R..\nRRRRR\n..R..\n..R..\n";
const char* ContentFixture::kBlock10 =
    "B = #0000ff\n"
    "BBBBBBBBBB\nBBBBBBBBBB\nBBBBBBBBBB\nBBBBBBBBBB\nBBBBBBBBBB\n"
    "BBBBBBBBBB\nBBBBBBBBBB\nBBBBBBBBBB\nBBBBBBBBBB\nBBBBBBBBBB\n";

ContentFixture::ContentFixture() {
  std::random_device rd;
  root_ = fs::temp_directory_path() / ("gridlo-content-test-" + std::to_string(rd()));
  fs::create_directories(root_);
  Write("themes.json", R"({"plain": {"top": "#ffffff", "bottom": "#ccddee", "accent": "#336699", "pattern": "dots"}})");
  Write("pictures/plus.txt", kPlus);
  Write("pictures/block.txt", kBlock10);
  Write("chapters/chapter_00.json", R"({"index": 0, "name": ["One", "하나", "いち"], "info": ["a", "b", "c"],
    "theme": "plain",
    "normalStages": [{"name": ["Plus", "플러스", "プラス"], "picture": "plus.txt"},
                     {"name": ["Plus 2", "플러스 2", "プラス 2"], "picture": "plus.txt"},
                     {"name": ["Plus 3", "플러스 3", "プラス 3"], "picture": "plus.txt"}],
    "bigStages": [{"name": ["Block", "블록", "ブロック"], "picture": "block.txt", "panels": [2, 2]}]})");
  Write("chapters/chapter_01.json", R"({"index": 1, "name": ["Two", "둘", "に"], "info": ["a", "b", "c"],
    "theme": "plain",
    "normalStages": [{"name": ["P", "P", "P"], "picture": "plus.txt"}, {"name": ["Q", "Q", "Q"], "picture": "plus.txt"}]})");
  std::string texts = "{";
  for (const std::string& key : RequiredTextKeys()) texts += "\"" + key + "\": [\"en\", \"ko\", \"ja\"],";
  texts.back() = '}';
  Write("texts/localization.json", texts);
  for (const std::string& name : RequiredEffectNames())
    Write("sounds/efx/" + name + ".txt", "instrument i wave=sine\ni: C5:0.25\n");
  for (const std::string& name : RequiredMusicNames())
    Write("sounds/bgm/" + name + ".txt", "tempo 120\nloop 20\ninstrument i wave=sine\ni: (C4:1 E4 G4 C5)*5\n");
}

ContentFixture::~ContentFixture() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void ContentFixture::Write(const std::string& relative, const std::string& text) const {
  const fs::path path = root_ / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace content::testing
