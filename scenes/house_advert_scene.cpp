/*
 * Builds the advert cover on its own canvas and keeps the run's advert service for whoever builds
 * the scene. The service is stored with the setter first; a scene builder can then read it back
 * and pass it in, and the component on the canvas holds it beside pointers to the picture, texts
 * and ring of the cover. Building takes the service as a parameter rather than reading the stored
 * one, so a scene can be built without any.
 */
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "game/ui/house_advert.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {
namespace {

// Above pages, popups and the fader; below the toast.
constexpr int kAdvertSortingOrder = 20000;

// A static inside the function is created on first use, and returning a reference lets the setter
// and getter share it. It stays null until set.
std::shared_ptr<eng::ScheduledAdvertService>& Schedule() {
  static std::shared_ptr<eng::ScheduledAdvertService> schedule;
  return schedule;
}

}  // namespace

void SetHouseAdvertSchedule(std::shared_ptr<eng::ScheduledAdvertService> schedule) {
  Schedule() = std::move(schedule);
}

std::shared_ptr<eng::ScheduledAdvertService> HouseAdvertSchedule() { return Schedule(); }

void BuildHouseAdvert(eng::Scene& scene, std::shared_ptr<eng::ScheduledAdvertService> schedule) {
  eng::GameObject* canvas = MakeCanvas(scene, "AdvertCanvas", kAdvertSortingOrder);
  auto* advert = canvas->AddComponent<HouseAdvert>();
  advert->schedule = std::move(schedule);

  eng::GameObject* cover = FullChild(*canvas, "AdvertCover");
  AddImage(*cover, palette::kNight);  // takes every touch under it
  advert->cover = cover;
  AddLocalizedText(*PlacedChild(*cover, "AdvertTitle", {0.5f, 0.83f}, {0, 0}, {480, 60}), "advert_title", 30,
                   flow_palette::kMoon);
  eng::GameObject* frame = PlacedChild(*cover, "AdvertFrame", {0.5f, 0.56f}, {0, 0}, {360, 360});
  kit::AddSprite(*frame, "frame", flow_palette::kSoft)->SetRaycastTarget(false);
  // The picture is 20 units smaller than the frame, which leaves a 10 unit border on each side.
  advert->chapterPicture = PlacedChild(*frame, "AdvertPicture", {0.5f, 0.5f}, {0, 0}, {340, 340})->AddComponent<eng::RawImage>();
  advert->chapterPicture->SetRaycastTarget(false);
  advert->chapterNameText =
      AddText(*PlacedChild(*cover, "AdvertChapterName", {0.5f, 0.31f}, {0, 0}, {480, 56}), "", 36, palette::kAccentInk);
  advert->chapterInfoText =
      AddText(*PlacedChild(*cover, "AdvertChapterInfo", {0.5f, 0.22f}, {0, 0}, {460, 90}), "", 22, flow_palette::kMoon);
  advert->chapterInfoText->SetWrap(true);
  AddLocalizedText(*PlacedChild(*cover, "AdvertReward", {0.5f, 0.11f}, {0, 0}, {460, 40}), "advert_reward", 22,
                   palette::kAccent);

  eng::GameObject* ring = PlacedChild(*cover, "AdvertCountdown", {1, 1}, {-60, -60}, {72, 72});
  kit::AddSprite(*ring, "ring", {1, 1, 1, 0.2f})->SetRaycastTarget(false);
  eng::ImageWidget* fill = kit::AddSprite(*FullChild(*ring, "AdvertCountdownRing"), "ring", palette::kAccent);
  fill->SetRaycastTarget(false);
  fill->SetType(eng::ImageWidget::Type::Filled);
  fill->SetFillMethod(eng::FillMethod::Radial360);
  advert->countdownRing = fill;
  advert->countdownText = AddText(*FullChild(*ring, "AdvertCountdownText"), "", 30, palette::kAccentInk);

  AddFlowButton(*cover, "AdvertSkipButton", "advert_skip", {0, 1}, {90, -60}, {140, 56}, [advert] { advert->SkipButton(); },
                {flow_palette::kMuted, palette::kAccentInk, 24, ""});
  // The component sits on the canvas and not on the cover, so hiding the cover leaves it active
  // and able to show the cover again.
  cover->SetActive(false);
}

}  // namespace scenes
