/*
 * Builds the list of needed text keys: three fixed ones, then "howto1" to "howto10".
 */
#include "tools/puzzle_tool/game_facts.h"

namespace puzzle_tool {

std::vector<std::string> RequiredLocalizationKeys() {
  std::vector<std::string> keys = {"intro", "allclear", "review"};
  for (int page = 1; page <= kHowToPages; ++page) keys.push_back("howto" + std::to_string(page));
  return keys;
}

}  // namespace puzzle_tool
