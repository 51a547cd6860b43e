// Typed front of the preference store: one accessor per key of the table in
// preference_keys.h, nothing cached. Booleans are stored as the integers 1 and 0; a value
// the game never stores (a boolean other than 1 and 0, a colour index other than -1 and
// 1 to 3, a number where text belongs or text where a number does) reads as its default
// with a warning, and is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/preference_keys.h"

namespace StorageController {

using Flags = std::vector<std::uint8_t>;

// A Flag's (1 or 0) or a Number's value as the game reads it.
std::int32_t Read(const PreferenceKeys::Key& key);
// A Text key's value as the game reads it.
std::string ReadText(const PreferenceKeys::Key& key);
// Reads every key of the table once, so that values the game never stores are reported
// (and dropped) at start-up rather than when a page first asks.
void CheckStored();

// The completion flags, one byte per stage key; none when absent or empty. Stored text
// that is not Base64 reads as absent, with a warning.
std::optional<Flags> CompleteData();
void SetCompleteData(const Flags& flags);
// Whether the how-to stage (flag 0) is completed.
bool IsPlayedHowTo();
// Whether the player left the tutorial by its skip button.
bool IsHowToSkipped();
void SetHowToSkipped(bool skipped);
// The first-run path (intro, first chapter, tutorial) is over: played or skipped.
bool IsTutorialDone();
// Whether the one card on lives, the pad and hints waits for the next stage with lives.
bool IsPlayTipsDue();
void SetPlayTipsDue(bool due);
bool IsPlayTipsShown();
void SetPlayTipsShown(bool shown);

// The key of the stage played last; empty before any.
std::string LastStageKey();
void SetLastStageKey(const std::string& key);

// The endless popup's last choice of side and difficulty (0 easy to 2 hard).
int EndlessSide();
void SetEndlessSide(int side);
int EndlessDifficulty();
void SetEndlessDifficulty(int difficulty);

int ActiveChapterIndex();
void SetActiveChapterIndex(int index);

bool UseBGM_1();
void SetUseBGM_1(bool on);
bool UseBGM_2();
void SetUseBGM_2(bool on);
bool UseBGM_3();
void SetUseBGM_3(bool on);
bool UseMusic();
void SetUseMusic(bool on);
bool UseSound();
void SetUseSound(bool on);
bool UseMapColor();
void SetUseMapColor(bool on);
// The map colour as it was when auto-check last turned it off, to give back with it.
bool MapColorBeforeManualCheck();
void SetMapColorBeforeManualCheck(bool on);
int MapColorIndex();
void SetMapColorIndex(int index);
bool UseAutoCheck();
void SetUseAutoCheck(bool on);
bool UseAutoFill();
void SetUseAutoFill(bool on);
bool UseZoom();
void SetUseZoom(bool on);
bool UseOneHandMode();
void SetUseOneHandMode(bool on);
bool UseLoupe();
void SetUseLoupe(bool on);
bool UseLargeClues();
void SetUseLargeClues(bool on);

// Writes the store to disk now; false (with a warning) when it could not be written.
bool Flush();

}  // namespace StorageController
