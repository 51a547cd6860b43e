// The interface texts: one source file holding every key with its English, Korean and
// Japanese text, written out as one localization file per key.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content_builder/content_sources.h"

namespace content {

using LocalizedTexts = std::map<std::string, Texts3>;

// The keys the game asks for: "intro", "allclear", "review", "howto1" to "howto10".
std::vector<std::string> RequiredTextKeys();

// Validates the keys (file-name safe, all required ones present, three non-empty texts,
// the same number of lines in every language).
LocalizedTexts LoadLocalizedTexts(const std::string& path);

// Writes "<key>.json" = {"texts": [en, ko, ja]} into `folder`.
void WriteLocalizationFiles(const LocalizedTexts& texts, const std::string& folder);

}  // namespace content
