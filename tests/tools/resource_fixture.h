// A small resource folder that passes every check: 11 chapters of 5 x 5 stages that grow
// harder chapter by chapter (the last two 10 x 10, for the long chains of reasoning the
// content rules ask of them), one big stage of 2 x 2 panels in chapter 0, all texts, chapter
// pictures and effects. Tests change one thing and look for the fault it causes.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nonogram::testing {

class ResourceFixture {
 public:
  static constexpr int kPictureWidth = 102;
  static constexpr int kPictureHeight = 10;

  ResourceFixture();

  nlohmann::json& Chapter(int index) { return chapters_[static_cast<std::size_t>(index)]; }
  // The first normal stage of a chapter, and a panel of chapter 0's big stage.
  nlohmann::json& Stage(int chapter, int position = 0);
  nlohmann::json& BigStage() { return Chapter(0)["bigStages"][0]; }
  nlohmann::json& Panel(int panel) {
    return BigStage()["stageInfos"][static_cast<std::size_t>(panel)];
  }

  // Draws rows (top first, '#' a cell) into the total picture with the bottom-left corner
  // at (x, y); other pixels of that area become empty.
  void Draw(int x, int y, const std::vector<std::string>& rows);

  // Effects are short tones of one loudness; this one plays `decibels` louder.
  void MakeEffectLouder(const std::string& effect, double decibels) { louder_[effect] = decibels; }

  void Write(const std::filesystem::path& dir) const;

 private:
  std::map<std::string, double> louder_;
  std::vector<nlohmann::json> chapters_;
  std::vector<bool> cells_;  // game coordinates, bottom row first
};

}  // namespace nonogram::testing
