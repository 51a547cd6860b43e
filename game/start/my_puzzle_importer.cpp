/*
 * Brings dropped files and clipboard text down to a name and a span of bytes, which meet in
 * Import. Import passes them to the catalogue, shows the outcome as a toast and may open the play
 * page. A file that cannot be read and a blank clipboard each end in a toast of their own and do
 * not reach Import.
 */
#include "game/start/my_puzzle_importer.h"

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/file_drops.h"
#include "engine/widgets/toast.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/support/localization_mgr.h"

namespace Gridlo {
namespace {

// Far above any puzzle file; the importer refuses larger ones itself.
constexpr std::size_t kMaxDroppedBytes = 8 * 1024 * 1024;

// Falls back to the given English when there is no localization manager or it has no text for the
// key, so a toast still has words.
std::string Say(const std::string& key, const std::string& english) {
  std::optional<std::string> text = LocalizationMgr::Instance() ? LocalizationMgr::Instance()->GetLocalizedData(key)
                                                                : std::nullopt;
  return text ? *text : english;
}

// The player's words for the outcome, then the details (file, line, key) as they stand.
std::string Headline(const ImportOutcome& outcome) {
  // The verdict "unknown" does not tell by itself whether the puzzle was kept, so the imported
  // flag decides. With the flag false it falls through to the refusal, as does a verdict not named
  // here.
  if (outcome.verdict == "unique-by-lines") return Say("my_imported", "Puzzle imported");
  if (outcome.verdict == "unique-needs-search") return Say("my_needs_guessing", "Puzzle imported: it needs guessing");
  if (outcome.verdict == "unknown" && outcome.imported)
    return Say("my_unproven", "Puzzle imported, but it may have more than one solution");
  if (outcome.verdict == "already-imported") return Say("my_already", "You imported this puzzle before");
  return Say("my_refused", "This puzzle cannot be imported");
}

bool PlayingAStage() {
  auto* screens = Ubo::ScreenMgr::Instance();
  return screens && screens->ActiveScreen() && screens->ActiveScreen()->ID() == Ubo::ScreenId::Play;
}

}  // namespace

void MyPuzzleImporter::Update() {
  for (const std::filesystem::path& file : eng::FileDrops::Shared().Take()) {
    auto text = eng::AtomicFile::Read(file, kMaxDroppedBytes);
    if (!text) {
      eng::Toast::Show(Say("my_refused", "This puzzle cannot be imported") + "\n" + file.filename().string() + ": " +
                           text.error().message,
                       eng::ToastDuration::Long);
      // One unreadable file does not hold up the others dropped with it.
      continue;
    }
    // The span only borrows the buffer of `text`, which dies at the end of this pass, so it must
    // not be kept beyond the Import call.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.value().data());
    Import(file.filename().string(), {data, text.value().size()});
  }
}

void MyPuzzleImporter::PasteFromClipboard() {
  const std::string text = eng::Clipboard::Text();
  // Text of nothing but blanks and line breaks counts as empty, as does an empty string: both give
  // npos.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    eng::Toast::Show(Say("my_clipboard_empty", "Copy a game ID such as 5x5:2/4/4/4/2/1.1/5/5/3/1 first"),
                     eng::ToastDuration::Long);
    return;
  }
  Import("clipboard", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void MyPuzzleImporter::Import(const std::string& name, std::span<const std::uint8_t> bytes) {
  GridloMgr* catalogue = GridloMgr::Instance();
  if (!catalogue || !catalogue->MyPuzzles()) return;
  const ImportOutcome outcome = catalogue->ImportMyPuzzle(name, bytes);
  eng::Toast::Show(Headline(outcome) + "\n" + outcome.message, eng::ToastDuration::Long);
  // Without a key there is no stage to look up. During play the import has still happened and been
  // announced; only the change of page is skipped.
  if (outcome.key.empty() || PlayingAStage()) return;
  auto stage = catalogue->FindStage(outcome.key);
  if (!stage) return;
  catalogue->SetActiveStageInfo(stage.value());
  Ubo::ScreenMgr::Instance()->ShowScreenById(Ubo::ScreenId::Play, true, std::nullopt, false, 0.0f);
}

}  // namespace Gridlo
