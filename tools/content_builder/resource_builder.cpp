/*
 * Builds the resource folder in two phases. BuildResources first loads the themes, chapters,
 * texts, recipes and fonts, and already renders the sounds and the interface art in memory, so
 * that a fault in them is thrown before the output is touched. It then writes the catalogue,
 * texts, pictures, sounds and fonts, and counts what it wrote for the summary. Sounds pass through
 * three steps, from recipes to samples to files, with the level checks between rendering and
 * writing.
 */
#include "tools/content_builder/resource_builder.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/wav.h"
#include "engine/gfx/font_registry.h"
#include "game/support/game_facts.h"
#include "tools/content_builder/catalogue_writer.h"
#include "tools/content_builder/chapter_art.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/content_rules_check.h"
#include "tools/content_builder/content_sources.h"
#include "tools/content_builder/kit/glyph_pictures.h"
#include "tools/content_builder/kit/icon_font.h"
#include "tools/content_builder/kit/interface_kit.h"
#include "tools/content_builder/localization_texts.h"
#include "tools/content_builder/note_recipe.h"
#include "tools/content_builder/ogg_writer.h"
#include "tools/content_builder/sound_levels.h"
#include "tools/content_builder/stage_name_check.h"
#include "tools/content_builder/synthesizer.h"
#include "tools/content_builder/text_file.h"

namespace fs = std::filesystem;

namespace content {
namespace {

std::string Join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

// Deletes everything in the folder, so files of content that was removed or renamed do not stay
// behind from an earlier build.
void ResetFolder(const std::string& path) {
  fs::remove_all(path);
  fs::create_directories(path);
}

using NamedRecipes = std::vector<std::pair<std::string, NoteRecipe>>;

// Loads one recipe per name, in the order of the names, and stops at the first that is missing or
// of the wrong kind. `music` decides which kind is wanted.
NamedRecipes LoadSoundRecipes(const std::string& recipeDir, const std::vector<std::string>& names, bool music) {
  NamedRecipes recipes;
  for (const std::string& name : names) {
    const std::string path = Join(recipeDir, name + ".txt");
    if (!fs::exists(path)) throw ContentError(path, "missing sound recipe");
    NoteRecipe recipe = LoadNoteRecipe(path);
    if (music) {
      // A loop of 32 beats at tempo 96 lasts 32 * 0.625 = 20 seconds. A one-shot recipe has 0 loop
      // beats and is refused by the IsLoop test.
      const double seconds = recipe.loopBeats * recipe.SecondsPerBeat();
      if (!recipe.IsLoop() || seconds < kMinLoopSeconds || seconds > kMaxLoopSeconds)
        throw ContentError(path, "music must be a loop of 10 to 30 seconds");
    } else if (recipe.IsLoop()) {
      throw ContentError(path, "an effect plays once and must not be a loop");
    }
    recipes.emplace_back(name, std::move(recipe));
  }
  return recipes;
}

// Effects stay WAV: short, and ready to play the moment they are decoded. Music is Ogg.
enum class SoundFormat { Wav, Ogg };
constexpr float kMusicQuality = 0.3f;

// Pairs the samples with the path of their recipe, not the bare name: rendering gets the path too,
// and WriteSounds takes the file name back out of it.
RenderedSounds RenderSounds(const NamedRecipes& recipes, const std::string& recipeDir) {
  RenderedSounds sounds;
  for (const auto& [name, recipe] : recipes) {
    const std::string path = Join(recipeDir, name + ".txt");
    sounds.emplace_back(path, RenderRecipe(recipe, kSampleRate, path));
  }
  return sounds;
}

// Empties the folder first, so effects and music need folders of their own. Returns the number of
// sounds written.
int WriteSounds(const RenderedSounds& sounds, const std::string& outDir, SoundFormat format) {
  ResetFolder(outDir);
  for (const auto& [recipePath, samples] : sounds) {
    // "sounds/efx/tap.txt" gives "tap", which becomes "tap.wav" or "tap.ogg".
    const std::string name = fs::path(recipePath).stem().string();
    if (format == SoundFormat::Ogg)
      WriteOggVorbis(samples, kSampleRate, kMusicQuality, Join(outDir, name + ".ogg"));
    else {
      const std::string path = Join(outDir, name + ".wav");
      const std::vector<std::uint8_t> wav = eng::EncodeWav(*ToClip(samples, kSampleRate, path));
      // The string serves as a byte buffer here; it is built from a range, so zero bytes in the
      // sound do not cut it short.
      WriteTextFile(path, std::string(wav.begin(), wav.end()));
    }
  }
  return static_cast<int>(sounds.size());
}

// Covers for every chapter, and the collage of its solutions at gallery and wallpaper size.
void WriteChapterPictures(const std::vector<ChapterSource>& chapters, const std::map<std::string, Theme>& themes,
                          const kit::IconFont& icons, eng::Font& numberFont, const std::string& out) {
  const std::string coverDir = Join(out, "SmallBGImages"), clearedDir = Join(out, "ClearedBGImages");
  const std::string downloadDir = Join(out, "DownloadBGImages");
  for (const std::string& dir : {coverDir, clearedDir, downloadDir}) ResetFolder(dir);
  for (const ChapterSource& chapter : chapters) {
    // Throws when the theme is unknown, so each chapter must name a loaded theme.
    const Theme& theme = themes.at(chapter.theme);
    // Files count from 0 but the number drawn on the cover counts from 1: the chapter with index 0
    // is "0.png" and shows 1.
    const std::string file = std::to_string(chapter.index) + ".png";
    const eng::Image icon = icons.Icon(theme.icon, kSmallPictureSide / 2);
    const eng::Image number = kit::RenderLine(numberFont, std::to_string(chapter.index + 1), kSmallPictureSide / 9);
    SavePng(ComposeChapterCover(theme, icon, number, kSmallPictureSide), Join(coverDir, file));
    SavePng(ComposeChapterPicture(chapter, theme, kSmallPictureSide, kSmallPictureSide), Join(clearedDir, file));
    SavePng(ComposeChapterPicture(chapter, theme, kDownloadPictureWidth, kDownloadPictureHeight),
            Join(downloadDir, file));
  }
}

}  // namespace

// Taken from the game's own list, so a name added there makes the build demand a recipe for it.
std::vector<std::string> RequiredEffectNames() {
  return {GameFacts::kEffectNames.begin(), GameFacts::kEffectNames.end()};
}

// Three playlist pieces and chapter_0 to chapter_8, twelve names in all; each needs a recipe, or
// the build stops.
std::vector<std::string> RequiredMusicNames() {
  std::vector<std::string> names = {"playlist_1", "playlist_2", "playlist_3"};
  for (int i = 0; i <= 8; ++i) names.push_back("chapter_" + std::to_string(i));
  return names;
}

// Throws ContentError on the faults it finds itself. The order matters: new checks belong above
// the first create_directories, so that bad content leaves the last build as it was.
BuildSummary BuildResources(const BuildOptions& options) {
  const std::string& in = options.contentDir;
  const std::string& out = options.outputDir;
  BuildSummary summary;

  // Read and check everything before writing anything.
  const auto themes = LoadThemes(Join(in, "themes.json"));
  ContentRulesCheck rules;
  // A null rules pointer is how a draft build loads chapters without the content rules.
  const auto chapters =
      LoadChapters(Join(in, "chapters"), Join(in, "pictures"), themes, options.contentRules ? &rules : nullptr);
  const LocalizedTexts texts = LoadLocalizedTexts(Join(in, "texts/localization.json"));
  const RenderedSounds effects =
      RenderSounds(LoadSoundRecipes(Join(in, "sounds/efx"), RequiredEffectNames(), false), Join(in, "sounds/efx"));
  CheckEffectLevels(effects);
  const RenderedSounds music =
      RenderSounds(LoadSoundRecipes(Join(in, "sounds/bgm"), RequiredMusicNames(), true), Join(in, "sounds/bgm"));
  CheckMusicLevels(music);
  if (!options.fontFile.empty() && !fs::exists(options.fontFile))
    throw ContentError(options.fontFile, "font file not found");
  // Names are measured in the font the game will draw them with: the one shipped, else the
  // system's, which the game falls back on.
  if (options.contentRules)
    CheckStageNamesFit(chapters, options.fontFile.empty() ? std::string(eng::kSystemCjkFontPath) : options.fontFile);
  const kit::IconFont icons = kit::IconFont::Load();
  // Checked here because the covers that draw these icons are made only after writing has begun.
  for (const auto& [name, theme] : themes)
    if (!icons.Has(theme.icon)) throw ContentError(Join(in, "themes.json"), "theme \"" + name + "\": no icon named \"" + theme.icon + "\"");
  auto loadedFont = eng::Font::Load(kit::kArtFontFile);
  if (!loadedFont) throw ContentError(kit::kArtFontFile, "cannot read the font (" + loadedFont.error().message + ")");
  // Owned here and lent by reference to WriteChapterPictures.
  const std::unique_ptr<eng::Font> numberFont = std::move(loadedFont).value();
  const std::vector<kit::NamedSprite> interfaceKit = kit::BuildInterfaceKit(icons);

  // Writing starts here.
  fs::create_directories(out);
  const BuiltCatalogue catalogue = BuildCatalogue(chapters);
  SavePng(catalogue.totalPicture, Join(out, "TotalPicture.png"));
  const std::string chapterDir = Join(out, "JsonFiles/Chapter");
  ResetFolder(chapterDir);
  // Chapter files are named by their position in the catalogue, starting with "0.json".
  for (std::size_t i = 0; i < catalogue.chapterFiles.size(); ++i)
    WriteTextFile(Join(chapterDir, std::to_string(i) + ".json"), catalogue.chapterFiles[i].dump(1) + "\n");
  summary.chapters = static_cast<int>(chapters.size());
  summary.stages = catalogue.stageCount;

  const std::string localizationDir = Join(out, "JsonFiles/Localization");
  ResetFolder(localizationDir);
  WriteLocalizationFiles(texts, localizationDir);
  summary.texts = static_cast<int>(texts.size());

  WriteChapterPictures(chapters, themes, icons, *numberFont, out);
  kit::WriteInterfaceKit(interfaceKit, out);

  // Both calls add to the same count, so the summary gives effects and music together.
  summary.sounds += WriteSounds(effects, Join(out, "Sounds/Efx"), SoundFormat::Wav);
  summary.sounds += WriteSounds(music, Join(out, "Sounds/Bgm"), SoundFormat::Ogg);

  const std::string fontDir = Join(out, "Fonts");
  fs::create_directories(fontDir);
  // Without a font file nothing is copied here, and the game falls back on the system's font. An
  // existing copy is replaced only when the source is newer.
  if (!options.fontFile.empty())
    fs::copy_file(options.fontFile, Join(fontDir, fs::path(options.fontFile).filename().string()),
                  fs::copy_options::update_existing);
  // The art's numbers' face is the board's clue numbers' too.
  fs::copy_file(kit::kArtFontFile, Join(fontDir, fs::path(kit::kArtFontFile).filename().string()),
                fs::copy_options::update_existing);
  return summary;
}

}  // namespace content
