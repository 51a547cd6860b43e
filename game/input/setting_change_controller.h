// The settings that must be applied to a running board, marked pending when changed in
// the settings panel and applied when the panel closes during play; auto-check is also
// applied at every stage start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/support/action.h"

namespace Gridlo {
class GridloController;
}

class SettingChangeController {
 public:
  explicit SettingChangeController(Gridlo::GridloController& board) : board_(board) {}

  enum class Setting : std::int32_t { AutoCheck = 0, MapColor = 1, Zoom = 2, OneHandeMode = 3, Max = 4 };

  void SetChange(Setting setting) { changes[static_cast<std::size_t>(setting)] = true; }
  bool IsPending(Setting setting) const { return changes[static_cast<std::size_t>(setting)]; }
  // Forgets every pending change without applying it.
  void Clear() { changes = {}; }
  // Applies the pending settings to the running board, in their order; nothing (and the
  // marks stay) while no stage is played.
  void Change();
  void ChangeAutoCheck();
  void ChangeMapColor();
  void ChangeZoom();
  void ChangeOneHandMode();
  // A saved stage switched the auto-check preference to the mode it was saved in: the
  // settings that follow from it change too, and the panel hears of it.
  void AutoCheckRestored();
  Action<> OnAutoCheckRestored;

 private:
  Gridlo::GridloController& board_;
  std::array<bool, static_cast<std::size_t>(Setting::Max)> changes{};
};
