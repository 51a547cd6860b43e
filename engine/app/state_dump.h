// What a tester needs to check a run without looking at pixels: the clock, whether the
// application is paused, the preferences, the last warnings and errors, and every active
// button and text with its name, its rectangle, its string, the alpha it is drawn with and
// whether the pointer reaches it. Rectangles are window pixels with the origin at the
// top-left, as in screenshots and scripts.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/result.h"

namespace eng {

nlohmann::ordered_json DescribeEngineState(Engine& engine);

// The dump as text. Strings that are not UTF-8 (a log line quoting a damaged file) are
// written with U+FFFD in place of the bad bytes rather than failing the dump.
std::string StateDumpText(const nlohmann::ordered_json& state);
Status WriteStateDump(const std::filesystem::path& file, const nlohmann::ordered_json& state);

}  // namespace eng
