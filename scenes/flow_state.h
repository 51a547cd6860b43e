// The screen flow's part of the state dump: the tutorial, the stage list, the advert
// and the toast.
#pragma once

#include <nlohmann/json.hpp>

namespace scenes {

void DescribeFlow(nlohmann::ordered_json& game);

}  // namespace scenes
