#include "game/catalogue/storage_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/catalogue/flag_bytes.h"

namespace StorageController {
namespace {

eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }

// A stored value the game never writes (hand-edited, or from a broken build) reads as the
// default, with one warning: the key is dropped so the next read is clean.
int Unexpected(const char* key, int stored, int fallback) {
  eng::Log::Warning(std::string("Preference ") + key + " holds " + std::to_string(stored) +
                    ", which the game never stores; using " + std::to_string(fallback));
  Store().Delete(key);
  return fallback;
}

bool GetBool(const char* key, bool fallback) {
  const int stored = Store().GetInt(key, fallback ? 1 : 0);
  if (stored != 0 && stored != 1) return Unexpected(key, stored, fallback ? 1 : 0) == 1;
  return stored == 1;
}
void SetBool(const char* key, bool on) { Store().SetInt(key, on ? 1 : 0); }

}  // namespace

std::optional<Flags> CompleteData() {
  const std::string text = Store().GetText("CompleteData");
  if (text.empty()) return std::nullopt;
  auto flags = Utility::StringToByte(text);
  if (!flags) {
    eng::Log::Warning("CompleteData is not Base64 and is ignored: " + flags.error().message);
    return std::nullopt;
  }
  return std::move(flags).value();
}

void SetCompleteData(const Flags& flags) { Store().SetText("CompleteData", Utility::ByteToString(flags)); }

bool IsPlayedHowTo() {
  auto flags = CompleteData();
  return flags && !flags->empty() && (*flags)[0] == 1;
}

int ActiveChapterIndex() { return Store().GetInt("ActiveChapterIndex", 0); }
void SetActiveChapterIndex(int index) { Store().SetInt("ActiveChapterIndex", index); }

bool UseBGM_1() { return GetBool("UseBGM_1", true); }
void SetUseBGM_1(bool on) { SetBool("UseBGM_1", on); }
bool UseBGM_2() { return GetBool("UseBGM_2", true); }
void SetUseBGM_2(bool on) { SetBool("UseBGM_2", on); }
bool UseBGM_3() { return GetBool("UseBGM_3", true); }
void SetUseBGM_3(bool on) { SetBool("UseBGM_3", on); }
bool UseSound() { return GetBool("UseSound", true); }
void SetUseSound(bool on) { SetBool("UseSound", on); }
bool UseMapColor() { return GetBool("UseMapColor", true); }
void SetUseMapColor(bool on) { SetBool("UseMapColor", on); }
int MapColorIndex() {
  // -1 is "the picture's own colours"; 1 to 3 choose one of the fixed colours.
  const int stored = Store().GetInt("MapColorIndex", -1);
  if (stored != -1 && (stored < 1 || stored > 3)) return Unexpected("MapColorIndex", stored, -1);
  return stored;
}
void SetMapColorIndex(int index) { Store().SetInt("MapColorIndex", index); }
bool UseAutoCheck() { return GetBool("AutoCheck", true); }
void SetUseAutoCheck(bool on) { SetBool("AutoCheck", on); }
bool UseAutoFill() { return GetBool("AutoFill", true); }
void SetUseAutoFill(bool on) { SetBool("AutoFill", on); }
bool UseZoom() { return GetBool("UseZoom", true); }
void SetUseZoom(bool on) { SetBool("UseZoom", on); }
bool UseOneHandMode() { return GetBool("UseOneHandMode", false); }
void SetUseOneHandMode(bool on) { SetBool("UseOneHandMode", on); }

bool Flush() {
  const eng::Status written = Store().Flush();
  if (!written) eng::Log::Warning("Preferences not written: " + written.error().message);
  return written.ok();
}

}  // namespace StorageController
