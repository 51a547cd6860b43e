/*
 * Reads and writes the player's settings in the shared preference store through typed accessors.
 * Reads go through Read or ReadText, which check the stored value against its key and drop one
 * that does not fit; the boolean getters add a comparison with 1. Setters hand their value
 * straight to the store, and Flush asks it to write to disk. The completion flags travel as Base64
 * text on top of the same text path.
 */
#include "game/catalogue/storage_controller.h"

#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/catalogue/flag_bytes.h"

namespace StorageController {
namespace {

using PreferenceKeys::Key;
using PreferenceKeys::Kind;
namespace Keys = PreferenceKeys;

eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }

// Null means the key was never stored, which callers treat as normal and do not warn about. The
// pointer refers to the store's own entry, so it must not be used after that key is deleted.
const eng::PreferenceStore::Value* Stored(const Key& key) {
  const auto& values = Store().All();
  const auto found = values.find(key.name);
  return found == values.end() ? nullptr : &found->second;
}

std::string Describe(const eng::PreferenceStore::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  // Long text is cut to its first 40 bytes so that one damaged value cannot flood the log.
  constexpr std::size_t kShown = 40;
  const std::string& text = std::get<std::string>(value);
  return "the text \"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}

// A stored value the game never writes (hand-edited, or from a broken build) reads as the
// default, with one warning: the key is dropped so the next read is clean.
void DropUnexpected(const Key& key, const eng::PreferenceStore::Value& value, const std::string& readsAs) {
  // The message is built before the delete because `value` refers to the entry that is about to
  // go.
  eng::Log::Warning("Preference " + std::string(key.name) + " holds " + Describe(value) +
                    ", which the game never stores; " + readsAs);
  Store().Delete(key.name);
}

// Read has already replaced an unfit value by the key's fallback, so a missing flag is on when its
// fallback is 1.
bool GetBool(const Key& key) { return Read(key) == 1; }
void SetBool(const Key& key, bool on) { Store().SetInt(key.name, on ? 1 : 0); }

}  // namespace

std::int32_t Read(const Key& key) {
  const eng::PreferenceStore::Value* value = Stored(key);
  if (!value) return key.fallback;
  const auto* number = std::get_if<std::int32_t>(value);
  // Type and range must both fit. Text under a number key leaves `number` null and takes the same
  // path as a number that is not allowed.
  if (number && key.Allows(*number)) return *number;
  DropUnexpected(key, *value, "using " + std::to_string(key.fallback));
  // The fallback is returned but not stored, so the key counts as absent from now on.
  return key.fallback;
}

std::string ReadText(const Key& key) {
  const eng::PreferenceStore::Value* value = Stored(key);
  // Absent and stored empty text look the same to the caller.
  if (!value) return {};
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  DropUnexpected(key, *value, "it is read as absent");
  return {};
}

void CheckStored() {
  for (const Key& key : Keys::kAll) {
    // The results are thrown away; the calls are made for the warning and the delete that an unfit
    // value sets off. The key's kind picks the reader, since the wrong one would drop a good
    // value.
    if (key.kind == Kind::Text) (void)ReadText(key);
    else (void)Read(key);
  }
}

std::optional<Flags> CompleteData() {
  const std::string text = ReadText(Keys::kCompleteData);
  // Checked before decoding so that a first run, with nothing stored, gives no warning.
  if (text.empty()) return std::nullopt;
  auto flags = Utility::StringToByte(text);
  if (!flags) {
    eng::Log::Warning("CompleteData is not Base64 and is ignored: " + flags.error().message);
    // Unlike a value of the wrong type, this text stays in the store until SetCompleteData
    // overwrites it, so later calls warn again.
    return std::nullopt;
  }
  return std::move(flags).value();
}

void SetCompleteData(const Flags& flags) { Store().SetText(Keys::kCompleteData.name, Utility::ByteToString(flags)); }

bool IsPlayedHowTo() {
  auto flags = CompleteData();
  // The checks run in this order because flag 0 may be read only when there are flags and at least
  // one byte.
  return flags && !flags->empty() && (*flags)[0] == 1;
}

std::string LastStageKey() { return ReadText(Keys::kLastStageKey); }
void SetLastStageKey(const std::string& key) { Store().SetText(Keys::kLastStageKey.name, key); }

bool IsHowToSkipped() { return GetBool(Keys::kHowToSkipped); }
void SetHowToSkipped(bool skipped) { SetBool(Keys::kHowToSkipped, skipped); }
// Skipping leaves flag 0 alone, so both have to be asked.
bool IsTutorialDone() { return IsPlayedHowTo() || IsHowToSkipped(); }
bool IsPlayTipsDue() { return GetBool(Keys::kPlayTipsDue); }
void SetPlayTipsDue(bool due) { SetBool(Keys::kPlayTipsDue, due); }
bool IsPlayTipsShown() { return GetBool(Keys::kPlayTipsShown); }
void SetPlayTipsShown(bool shown) { SetBool(Keys::kPlayTipsShown, shown); }

int EndlessSide() { return Read(Keys::kEndlessSide); }
// The range is not checked on writing. A side the key does not allow would be dropped at the next
// read, which then gives the fallback; the other number setters work the same way.
void SetEndlessSide(int side) { Store().SetInt(Keys::kEndlessSide.name, side); }
int EndlessDifficulty() { return Read(Keys::kEndlessDifficulty); }
void SetEndlessDifficulty(int difficulty) { Store().SetInt(Keys::kEndlessDifficulty.name, difficulty); }

int ActiveChapterIndex() { return Read(Keys::kActiveChapterIndex); }
void SetActiveChapterIndex(int index) { Store().SetInt(Keys::kActiveChapterIndex.name, index); }

bool UseBGM_1() { return GetBool(Keys::kUseBGM1); }
void SetUseBGM_1(bool on) { SetBool(Keys::kUseBGM1, on); }
bool UseBGM_2() { return GetBool(Keys::kUseBGM2); }
void SetUseBGM_2(bool on) { SetBool(Keys::kUseBGM2, on); }
bool UseBGM_3() { return GetBool(Keys::kUseBGM3); }
void SetUseBGM_3(bool on) { SetBool(Keys::kUseBGM3, on); }
bool UseMusic() { return GetBool(Keys::kUseMusic); }
void SetUseMusic(bool on) { SetBool(Keys::kUseMusic, on); }
bool UseSound() { return GetBool(Keys::kUseSound); }
void SetUseSound(bool on) { SetBool(Keys::kUseSound, on); }
bool UseMapColor() { return GetBool(Keys::kUseMapColor); }
void SetUseMapColor(bool on) { SetBool(Keys::kUseMapColor, on); }
bool MapColorBeforeManualCheck() { return GetBool(Keys::kMapColorBeforeManualCheck); }
void SetMapColorBeforeManualCheck(bool on) { SetBool(Keys::kMapColorBeforeManualCheck, on); }
int MapColorIndex() { return Read(Keys::kMapColorIndex); }
void SetMapColorIndex(int index) { Store().SetInt(Keys::kMapColorIndex.name, index); }
bool UseAutoCheck() { return GetBool(Keys::kAutoCheck); }
void SetUseAutoCheck(bool on) { SetBool(Keys::kAutoCheck, on); }
bool UseAutoFill() { return GetBool(Keys::kAutoFill); }
void SetUseAutoFill(bool on) { SetBool(Keys::kAutoFill, on); }
bool UseZoom() { return GetBool(Keys::kUseZoom); }
void SetUseZoom(bool on) { SetBool(Keys::kUseZoom, on); }
bool UseOneHandMode() { return GetBool(Keys::kUseOneHandMode); }
void SetUseOneHandMode(bool on) { SetBool(Keys::kUseOneHandMode, on); }
bool UseLoupe() { return GetBool(Keys::kUseLoupe); }
void SetUseLoupe(bool on) { SetBool(Keys::kUseLoupe, on); }
bool UseLargeClues() { return GetBool(Keys::kUseLargeClues); }
void SetUseLargeClues(bool on) { SetBool(Keys::kUseLargeClues, on); }

// The store names the file and the reason in its own warning.
bool Flush() { return Store().Flush().ok(); }

}  // namespace StorageController
