// The settings panel's part of the state dump: whether it is open, every toggle with its
// preference and what it shows, and the settings waiting for the board.
#pragma once

#include <nlohmann/json.hpp>

namespace scenes {

// Null when the scene has no settings panel.
nlohmann::ordered_json DescribeSettings();

}  // namespace scenes
