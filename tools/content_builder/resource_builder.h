// Turns content/ into the resource folder the game loads:
//   JsonFiles/Chapter/<index>.json, JsonFiles/Localization/<key>.json, TotalPicture.png,
//   SmallBGImages/<index>.png (covers), ClearedBGImages/<index>.png and
//   DownloadBGImages/<index>.png (collages of the solutions), Atlases/kit.json and its pages (the interface kit),
//   Sounds/Efx/<name>.wav, Sounds/Bgm/<name>.wav, Fonts/<font file>.
#pragma once

#include <string>
#include <vector>

namespace content {

struct BuildOptions {
  std::string contentDir;
  std::string outputDir;
  std::string fontFile;  // copied into Fonts/; empty to skip
  // Off only for drafts: the pictures are built even when they break the content rules, so
  // that `gridlo-puzzle check` and `sheet` can show every fault at once.
  bool contentRules = true;
};

struct BuildSummary {
  int chapters = 0;
  int stages = 0;
  int texts = 0;
  int sounds = 0;
};

// The effect names the game plays and the music tracks it loads.
std::vector<std::string> RequiredEffectNames();
std::vector<std::string> RequiredMusicNames();

// Music loops must last this long, in seconds.
inline constexpr double kMinLoopSeconds = 10.0;
inline constexpr double kMaxLoopSeconds = 30.0;

// Throws ContentError on the first fault, naming its file.
BuildSummary BuildResources(const BuildOptions& options);

}  // namespace content
