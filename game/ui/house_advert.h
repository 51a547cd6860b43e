// The game's own rewarded advert, shown by the desktop stand-in for an advertising
// network: it covers the screen with the game's chapters, one after another, a ring
// that empties as the advert runs and a skip button that forfeits the reward. It shows
// the chapters' covers, which give no solution away.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/services/scheduled_advert_service.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/text.h"

namespace eng {
class RawImage;
}  // namespace eng

class HouseAdvert : public eng::Component {
 public:
  // Seconds each chapter is promoted for.
  static constexpr float CHAPTER_SECONDS = 1.5f;

  // Set in the scene.
  std::shared_ptr<eng::ScheduledAdvertService> schedule;
  eng::GameObject* cover = nullptr;
  eng::ImageWidget* countdownRing = nullptr;
  eng::Text* countdownText = nullptr;
  eng::Text* chapterNameText = nullptr;
  eng::Text* chapterInfoText = nullptr;
  eng::RawImage* chapterPicture = nullptr;

  void Start() override;
  void LateUpdate() override;
  void SkipButton();

  // The chapter promoted `seconds` into an advert, of `chapterCount`.
  static int ChapterAt(float seconds, int chapterCount);

 private:
  void ShowChapter(int index);

  int shownChapter = -1;
};
