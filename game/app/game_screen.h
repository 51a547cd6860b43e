// Base of every full-screen page. A page initializes the initializable components below
// it once, and rewinds the rewindable ones each time it is shown with rewinding.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/app/page_interfaces.h"
#include "game/app/values.h"

namespace Ubo {

enum class ScreenId : int {
  Empty = 0,
  Open = 1,
  Intro = 2,
  Main = 3,
  Play = 4,
  Complete = 5,
  ChapterComplete = 6,
  Exit = 7,
  AllClear = 8,
};

// The identifier's name ("Exit"), or its number when it has none.
std::string ScreenIdName(ScreenId id);

class GameScreen : public eng::Component {
 public:
  // Set in the scene.
  ScreenId id = ScreenId::Empty;

  ScreenId ID() const { return id; }

  void Initialize();
  void Rewind(const MaybeValues& objects);
  void Show(bool rewind, const MaybeValues& objects);
  void Hide();

  // The platform back key, when neither the settings panel nor a popup took it.
  virtual void EscapeButton() {}
  // The page's own reset when it is shown with rewinding.
  virtual void OnRewind(const MaybeValues& /*objects*/) {}
  // The page's own one-time set-up.
  virtual void OnInitialized() {}

 protected:
  std::vector<IRewindable*> rewindableObjects;
};

}  // namespace Ubo
