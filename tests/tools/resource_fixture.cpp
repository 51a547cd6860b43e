#include "tests/tools/resource_fixture.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"

#include "game/support/game_facts.h"
#include "tests/tools/files.h"

namespace nonogram::testing {
namespace {

// The drawing of the how-to stage, which sits in the bottom-left corner of the total picture.
const std::vector<std::string> kHeart = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Chapter 0's second stage, then one stage for each later chapter up to chapter 8, each
// harder than the one before by the content rules' measure and each needing two passes of
// line logic; from chapter 6 on their lines hold two runs or more on average.
const std::vector<std::string> kStages[] = {
    {"##.##", "#####", "#####", ".....", "....."}, {"..##.", "..##.", "..##.", "#####", "..###"},
    {"..#..", "..##.", "..##.", "##.##", "..#.#"}, {"###.#", "####.", "...##", "..###", "..#.."},
    {"#..#.", "#...#", ".####", "#.##.", "#####"}, {"#....", "####.", ".#.##", "##.##", "#..#."},
    {".#.##", "#.#..", ".#..#", "#.##.", ".#..#"}, {"#.###", "#..#.", ".##.#", "#..#.", "##.#."},
    {"####.", "#...#", ".#..#", "#.##.", "##..#"}};

// Chapters 9 and 10: 10 x 10, six and seven sweeps, the first deciding under a third of it.
const std::vector<std::string> kLongChains[] = {
    {"##....####", "...#...##.", "...#####..", "#.#...#..#", "#.##.####.", "..#...###.",
     "..#...#.#.", ".#.#...###", "..####..##", ".###...#.#"},
    {"##..####..", ".##.##....", "##..##....", "....#.###.", ".#....#.#.", "..###.##..",
     "##...#.#..", ".##.......", ".#..#.####", "...#.##..."}};

// The four 3 x 3 panels of chapter 0's big stage, top-left first.
const std::vector<std::string> kPanels[] = {
    {"###", "...", "#.#"}, {"##.", "#..", "#.."}, {"#.#", "#..", "##."}, {"##.", "###", ".#."}};

// A tenth of a second of 440 Hz at a quarter of full scale (about -15 dBFS RMS), `louder`
// decibels up.
std::string ToneWave(double louder) {
  constexpr int kRate = 8000;
  const double amplitude = 0.25 * std::pow(10.0, louder / 20.0);
  std::vector<std::int16_t> samples;
  for (int i = 0; i < kRate / 10; ++i) {
    samples.push_back(static_cast<std::int16_t>(
        std::lround(32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate))));
  }
  const auto wav = eng::EncodeWav(*eng::AudioClip::FromSamples("tone", 1, kRate, std::move(samples)).value());
  return std::string(wav.begin(), wav.end());
}

// One text per language in the order English, Korean, Japanese. The suffixes keep the three texts
// different and non-empty.
nlohmann::json Names(const std::string& english) {
  return nlohmann::json::array({english, english + " (ko)", english + " (ja)"});
}

nlohmann::json StageJson(int key, int x, int y, int width, int height) {
  return {{"uniqueKey", std::to_string(key)},
          // Short in every language, to fit the stage list.
          {"name", nlohmann::json::array({"stage " + std::to_string(key), "ko " + std::to_string(key),
                                          "ja " + std::to_string(key)})},
          {"x", x},
          {"y", y},
          {"width", width},
          {"height", height},
          {"completed", false}};
}

}  // namespace

ResourceFixture::ResourceFixture()
    : cells_(static_cast<std::size_t>(kPictureWidth * kPictureHeight), false) {
  // Normal stages are 5 x 5, 6 pixels apart along the bottom (chapter 0 holds two), but
  // for the 10 x 10 stages of chapters 9 and 10.
  int key = 0;
  int slot = 0;
  for (int index = 0; index < 11; ++index) {
    nlohmann::json chapter = {{"name", Names("chapter " + std::to_string(index))},
                              {"info", Names("about chapter " + std::to_string(index))},
                              {"index", index},
                              {"normalStages", nlohmann::json::array()},
                              {"bigStages", nlohmann::json::array()}};
    if (index >= 9) {
      // Right of the big stage, 11 pixels apart.
      const int x = 80 + 11 * (index - 9);
      chapter["normalStages"].push_back(StageJson(key++, x, 0, 10, 10));
      Draw(x, 0, kLongChains[index - 9]);
    }
    for (int n = 0; index < 9 && n < (index == 0 ? 2 : 1); ++n) {
      chapter["normalStages"].push_back(StageJson(key++, 6 * slot, 0, 5, 5));
      Draw(6 * slot, 0, slot == 0 ? kHeart : kStages[slot - 1]);
      ++slot;
    }
    if (index == 0) {
      // 2 x 2 panels of 3 x 3 at x = 72, the top row first.
      nlohmann::json big = {{"name", Names("block")}, {"xCount", 2}, {"yCount", 2}};
      big["stageInfos"] = nlohmann::json::array();
      for (int panel = 0; panel < 4; ++panel) {
        const int x = 72 + 3 * (panel % 2);
        const int y = panel < 2 ? 3 : 0;
        big["stageInfos"].push_back(StageJson(key++, x, y, 3, 3));
        Draw(x, y, kPanels[panel]);
      }
      chapter["bigStages"].push_back(big);
    }
    chapters_.push_back(chapter);
  }
  // Keys run through the chapters in flat-list order: chapter 0's normal stages and panels
  // got 0 to 5 above, chapters 1 to 10 got 6 to 15.
}

// Gives a reference into the model, so an assignment through it ends up in the file that Write
// makes.
nlohmann::json& ResourceFixture::Stage(int chapter, int position) {
  return Chapter(chapter)["normalStages"][static_cast<std::size_t>(position)];
}

// The area must lie inside the picture, since the cell index is computed without a range check.
// With 3 rows at y = 3 the first row lands on y = 3 + 3 - 1 - 0 = 5 and the last on y = 3.
void ResourceFixture::Draw(int x, int y, const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  for (int row = 0; row < height; ++row) {
    const std::string& line = rows[static_cast<std::size_t>(row)];
    for (std::size_t column = 0; column < line.size(); ++column) {
      const int px = x + static_cast<int>(column);
      const int py = y + height - 1 - row;
      cells_[static_cast<std::size_t>(py * kPictureWidth + px)] = line[column] == '#';
    }
  }
}

void ResourceFixture::Write(const std::filesystem::path& dir) const {
  for (std::size_t index = 0; index < chapters_.size(); ++index) {
    WriteText(dir / "JsonFiles" / "Chapter" / (std::to_string(index) + ".json"),
              chapters_[index].dump(2));
  }
  std::vector<std::uint8_t> pixels;
  for (int fileRow = 0; fileRow < kPictureHeight; ++fileRow) {
    const int y = kPictureHeight - 1 - fileRow;
    for (int x = 0; x < kPictureWidth; ++x) {
      const bool cell = cells_[static_cast<std::size_t>(y * kPictureWidth + x)];
      pixels.insert(pixels.end(), {30, 90, 160, static_cast<std::uint8_t>(cell ? 255 : 0)});
    }
  }
  WritePng(dir / "TotalPicture.png", kPictureWidth, kPictureHeight, 4, pixels);

  for (const std::string& key : GameFacts::RequiredTextKeys()) {
    WriteText(dir / "JsonFiles" / "Localization" / (key + ".json"),
              nlohmann::json{{"texts", Names(key)}}.dump());
  }
  for (std::size_t index = 0; index < chapters_.size(); ++index) {
    for (const char* folder : {"SmallBGImages", "DownloadBGImages"}) {
      WritePng(dir / folder / (std::to_string(index) + ".png"), 2, 2, 3,
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    }
  }
  for (const char* effect : {"basic_button", "2button_click", "wrong", "4puzzle_fail",
                             "3puzzle_success", "5image_get", "A2", "A4", "A5", "A6", "A7"}) {
    const auto louder = louder_.find(effect);
    WriteText(dir / "Sounds" / "Efx" / (std::string(effect) + ".wav"),
              ToneWave(louder == louder_.end() ? 0.0 : louder->second));
  }
}

}  // namespace nonogram::testing
