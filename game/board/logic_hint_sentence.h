// The one sentence the logic hint shows, in the player's language: the line, as the player
// counts it (rows from the top, columns from the left, from 1), and the rule it applies.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/logic_hint.h"

namespace Gridlo {

// The localized text of a key.
using TextOf = std::function<std::string(std::string_view key)>;

// The name of the hint's rule as the state dump gives it: "empty", "full", "overlap",
// "edge", "complete", "unreachable", "gap", "contradiction" or "stuck".
std::string_view LogicHintRuleName(const LogicHint& hint);

// The sentence for a hint on a board of that height; runs are the clue numbers of the
// hint's line in reading order.
std::string LogicHintSentence(const LogicHint& hint, int boardHeight, const std::vector<int>& runs, const TextOf& text);

// What is said beside a refused colouring: the line that shows the cell empty, or a guess.
std::string RefusalSentence(const Refusal& refusal, int boardHeight, const TextOf& text);

}  // namespace Gridlo
