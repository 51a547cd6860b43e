// Stages that do not come from the resources: the player's own puzzles and puzzles made on
// the spot. A source answers for the keys "<prefix>:<rest>"; the game's own stages have
// keys of digits alone, so the two can never share a key, in the progress table or anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "game/catalogue/json_class.h"

namespace Gridlo {

// A solution grid: `height` rows of `width` colours, indexed [y][x], row 0 the bottom. A
// colour whose alpha is not 0 is a cell to colour.
using ColorGrid = std::vector<std::vector<eng::Color>>;

struct SourcedStage {
  // `uniqueKey` is the whole key; `x` and `y` are 0 (there is no total picture to cut).
  JsonClass::StageInfo info;
  ColorGrid solution;
};

class StageSource {
 public:
  virtual ~StageSource() = default;
  // The part of its keys before the colon: "my" for "my:3".
  virtual std::string_view Prefix() const = 0;
  // The stage of a key with this prefix, `completed` set from what the source keeps; fails
  // with one line the player can read ("no puzzle my:9").
  virtual eng::Result<SourcedStage> Load(const std::string& key) = 0;
  // Keeps the stage's completion across runs; fails when it could not be written.
  virtual eng::Status MarkCompleted(const std::string& key) = 0;
};

// The prefix of a sourced stage's key, or empty for a key of the game's own stages.
std::string_view StageKeyPrefix(std::string_view key);

}  // namespace Gridlo
