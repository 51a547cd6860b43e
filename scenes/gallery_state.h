// The gallery's part of the state dump: game.gallery.
#pragma once

#include <nlohmann/json.hpp>

namespace scenes {

// {"page": "list" | "chapter", "chapter": index shown or null, "unlocked": [per chapter],
//  "saveEnabled", "downloadProcessing"}; nothing when the gallery is not built.
void DescribeGallery(nlohmann::ordered_json& game);

}  // namespace scenes
