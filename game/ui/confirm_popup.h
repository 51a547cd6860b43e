// A question asked before something a tap cannot take back (a restart that clears the
// board, leaving or replaying the tutorial). Its kind picks the words: the question is
// the localized text "confirm_<kind>", the answers "confirm_<kind>_yes" and
// "confirm_<kind>_no". The opener hears PopupResult::kYes or kNo; the back key answers no.
#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "game/app/popup.h"
#include "game/support/localized_text.h"

class ConfirmPopup : public Popup {
 public:
  // The kinds the game asks.
  static constexpr const char* RESTART = "restart";
  static constexpr const char* LEAVE_TUTORIAL = "leave_tutorial";
  static constexpr const char* REPLAY_TUTORIAL = "replay_tutorial";

  // Set in the scene.
  eng::Text* messageText = nullptr;
  LocalizedText* yesLabel = nullptr;
  LocalizedText* noLabel = nullptr;

  // The first element of `inData` is the kind (a std::string).
  void OnShowing(const MaybeValues& inData) override;
  void Close() override { OnNo(); }
  void OnYes();
  void OnNo();

  // The kind of the question up, or of the last one asked.
  const std::string& Kind() const { return kind; }

  // Asks the question of `kind` and calls `onYes` only if the player agrees.
  static void Ask(const std::string& kind, std::function<void()> onYes);

 private:
  void Answer(std::string_view answer);

  std::string kind;
};
