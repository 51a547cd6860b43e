/*
 * Sets a page up once, collecting the rewindable components beneath it, then shows and hides it by
 * toggling its scene object. Initialize has to come before a show with rewinding, because Rewind
 * walks the list gathered there.
 */
#include "game/app/game_screen.h"

#include "engine/core/game_object.h"

namespace Ubo {

std::string ScreenIdName(ScreenId id) {
  switch (id) {
    case ScreenId::Empty: return "Empty";
    case ScreenId::Open: return "Open";
    case ScreenId::Intro: return "Intro";
    case ScreenId::Main: return "Main";
    case ScreenId::Play: return "Play";
    case ScreenId::Complete: return "Complete";
    case ScreenId::ChapterComplete: return "ChapterComplete";
    case ScreenId::Exit: return "Exit";
    case ScreenId::AllClear: return "AllClear";
  }
  // A value outside the enumeration, such as 42, comes back as "42".
  return std::to_string(static_cast<int>(id));
}

void GameScreen::Initialize() {
  OnInitialized();
  for (IInitializeble* part : gameObject().GetComponentsInChildren<IInitializeble>(true)) part->Initialize();
  rewindableObjects = gameObject().GetComponentsInChildren<IRewindable>(true);
}

void GameScreen::Rewind(const MaybeValues& objects) {
  OnRewind(objects);
  // A page that is itself rewindable may turn up in its own list; skipping it keeps its
  // parameterless Rewind from running on top of OnRewind.
  for (IRewindable* part : rewindableObjects)
    if (dynamic_cast<GameScreen*>(part) != this) part->Rewind();
}

void GameScreen::Show(bool rewind, const MaybeValues& objects) {
  gameObject().SetActive(true);
  if (rewind) Rewind(objects);
}

void GameScreen::Hide() { gameObject().SetActive(false); }

}  // namespace Ubo
