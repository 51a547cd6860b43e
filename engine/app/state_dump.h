// What a tester needs to check a run without looking at pixels: the clock, the
// preferences, the last warnings and errors, and every active button and text with its
// name, its rectangle and its string. Rectangles are window pixels with the origin at the
// top-left, as in screenshots and scripts.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"

namespace eng {

nlohmann::ordered_json DescribeEngineState(Engine& engine);

}  // namespace eng
