// A question asked before something a tap cannot take back (a restart that clears the
// board, leaving or replaying the tutorial). Its kind picks the words: the question is
// the localized text "confirm_<kind>", the answers "confirm_<kind>_yes" and
// "confirm_<kind>_no". The opener hears PopupResult::kYes or kNo; the back key answers no.
// A notice (`Tell`) has only the yes answer, in the middle.
#pragma once

#include <string>

#include "engine/core/rect_transform.h"
#include "engine/widgets/text.h"
#include "game/app/popup.h"
#include "game/support/localized_text.h"

class ConfirmPopup : public Popup {
 public:
  // The kinds the game asks.
  static constexpr const char* RESTART = "restart";
  static constexpr const char* LEAVE_TUTORIAL = "leave_tutorial";
  static constexpr const char* REPLAY_TUTORIAL = "replay_tutorial";
  // The one card after the tutorial on lives, the pad and hints.
  static constexpr const char* PLAY_TIPS = "play_tips";

  // Set in the scene.
  eng::Text* messageText = nullptr;
  LocalizedText* yesLabel = nullptr;
  LocalizedText* noLabel = nullptr;
  eng::RectTransform* yesButton = nullptr;
  eng::GameObject* noButton = nullptr;

  // The first element of `inData` is the kind (a std::string).
  void OnShowing(const MaybeValues& inData) override;
  void Close() override { OnNo(); }
  void OnYes();
  void OnNo();

  // The kind of the question up, or of the last one asked.
  const std::string& Kind() const { return kind; }

  // Asks the question of `kind` and calls `onYes` only if the player agrees.
  static void Ask(const std::string& kind, std::function<void()> onYes);
  // Shows the notice of `kind` ("confirm_<kind>" and its "_yes" answer).
  static void Tell(const std::string& kind);

 private:
  void Answer(std::string_view answer);

  std::string kind;
  eng::Vec2 yesPlace;  // where the yes answer stands beside the no answer
};
