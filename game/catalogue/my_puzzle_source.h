// The stages "my:<n>": the player's own puzzles, played like the game's stages.
#pragma once

#include <optional>
#include <string_view>

#include "game/catalogue/my_puzzle_store.h"
#include "game/catalogue/stage_source.h"

namespace Gridlo {

class MyPuzzleSource : public StageSource {
 public:
  static constexpr std::string_view kPrefix = "my";

  explicit MyPuzzleSource(MyPuzzleStore& store) : store_(store) {}

  std::string_view Prefix() const override { return kPrefix; }
  eng::Result<SourcedStage> Load(const std::string& key) override;
  eng::Status MarkCompleted(const std::string& key) override;

  // The number of "my:<n>", or none when the key is not one (digits only, no sign).
  static std::optional<int> NumberOf(std::string_view key);
  static std::string KeyOf(int number) { return std::string(kPrefix) + ":" + std::to_string(number); }

 private:
  MyPuzzleStore& store_;
};

// The puzzle as a stage: its name in every language, its cells as a solution grid.
SourcedStage StageOfMyPuzzle(const MyPuzzle& puzzle);

}  // namespace Gridlo
