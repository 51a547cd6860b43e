// The rules on the resource files beside the catalogue: localization files, chapter
// pictures and sound effects.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace puzzle_tool {

// Every file of JsonFiles/Localization holds {"texts": [three strings]}; every key the game
// asks for has its file.
void CheckLocalization(const std::filesystem::path& resourceDir, std::vector<std::string>& faults);

// SmallBGImages/<i>.png and DownloadBGImages/<i>.png are readable PNG pictures for each
// chapter position i.
void CheckChapterPictures(const std::filesystem::path& resourceDir, int chapterCount,
                          std::vector<std::string>& faults);

// Sounds/Efx/<name>.wav is a WAVE file for every effect the game plays.
void CheckEffects(const std::filesystem::path& resourceDir, std::vector<std::string>& faults);

}  // namespace puzzle_tool
