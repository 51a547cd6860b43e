// Presents the active chapter (its picture, name and description, faded in one after
// another): after the intro, and whenever a chapter was completed and the next begins.
// Its button leads to the how-to stage on the first run, else to the main page.
// Shown with `ChapterDone`, it is first the completed chapter's own moment: its collage,
// "Chapter complete!" and a button that saves the picture to the phone's photos; the next
// button then presents the next chapter, or the all-clear page after the last.
#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"
#include "game/ui/gallery/chapter_picture_saver.h"

namespace eng {
class RawImage;
}  // namespace eng

namespace Ubo {

// The value the stage list passes when the stage just solved completed a chapter.
struct ChapterDone {
  int index = 0;
};

class ChapterCompleteScreen : public GameScreen {
 public:
  // Set in the scene.
  eng::RawImage* completeImage = nullptr;
  eng::Text* nameText = nullptr;
  eng::Text* infoText = nullptr;
  eng::Graphic* boxImage = nullptr;
  eng::CanvasGroup* buttonImage = nullptr;  // the button with its label
  eng::GameObject* fadeButtonEffect = nullptr;
  eng::GameObject* doneTitle = nullptr;  // "Chapter complete!", in the chapter's moment only
  eng::GameObject* saveButton = nullptr;
  ChapterPictureSaver saver;

  void OnInitialized() override;
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { NextButton(); }
  void NextButton();
  void SaveButton();
  // The chapter whose moment shows, or -1 while the page presents the chapter to play.
  int DoneChapter() const { return doneChapter; }
  // A tap anywhere on the page: the name, picture, description and button at once.
  void FinishFade() { fadeSequence.Complete(); }

 private:
  void ShowPicture(int chapter, bool done);
  eng::Sequence fadeSequence;
  int doneChapter = -1;
};

}  // namespace Ubo
