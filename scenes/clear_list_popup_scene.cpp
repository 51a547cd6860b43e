/*
 * Builds the gallery popup as two pages in one window: a swiped list of chapter cards and a page
 * for a single chapter, which starts hidden. BuildClearListPopup makes the frame, then the list,
 * moves the title into the list, and adds the chapter page and the close button. The builders only
 * create objects and store pointers to them in the popup, its cards and its second page, whose
 * methods the buttons call. The file also holds the photo gallery shared by the page builders,
 * which is read while a page is being built.
 */
#include "scenes/clear_list_popup_scene.h"

#include "engine/core/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/paged_scroller.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "game/support/localized_text.h"
#include "game/ui/gallery/clear_list_popup.h"
#include "game/ui/page_icon_group.h"
#include "scenes/colors.h"
#include "scenes/kit.h"
#include "scenes/page_frames.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

constexpr eng::Vec2 kWindow{500, 760};
// The width is also that of one page, so neighbouring pages lie exactly one viewport apart.
constexpr eng::Vec2 kViewport{460, 560};
constexpr float kCard = 190.0f;
constexpr eng::Color kFace = eng::Color::FromBytes(236, 232, 222);
constexpr eng::Color kMuted = eng::Color::FromBytes(120, 116, 136);

// Never destroyed: the end of an engine kept in a static still empties it after exit began.
std::shared_ptr<eng::PhotoGallery>& GallerySlot() {
  static auto* gallery = new std::shared_ptr<eng::PhotoGallery>;
  // A static initialiser runs once, so the reset is registered a single time however often the
  // slot is asked for. The callback calls GallerySlot itself, so it must not run during this
  // initialisation, which it would re-enter. It empties the slot but leaves the slot in place for
  // the next run.
  static const bool registered = [] {
    eng::Engine::AddRunStateReset([] { GallerySlot().reset(); });
    return true;
  }();
  (void)registered;
  return *gallery;
}

// Returns the button it was given, so a caller can attach the click and store the button in one
// expression.
eng::Button* OnClick(eng::Button* button, std::function<void()> click) {
  button->onClick().AddListener(std::move(click));
  return button;
}

ClearListItem* BuildItem(eng::GameObject& page, int index, int slot) {
  // Slots fill left to right, then down: slot 1 sits at (115, 140) and slot 2 at (-115, -130). A
  // slot of 4 or more would land on the lower row again, so more than four items a page need
  // another layout.
  const float x = slot % 2 == 0 ? -115.0f : 115.0f;
  const float y = slot < 2 ? 140.0f : -130.0f;
  const std::string name = "ClearListItem_" + std::to_string(index);
  eng::GameObject* card = PlacedChild(page, name, {0.5f, 0.5f}, {x, y}, {kCard, kCard});
  // A frame around the picture so covers of light themes keep their edge.
  eng::GameObject* frame = PlacedChild(*card, name + "Frame", {0.5f, 0.5f}, {0, 0}, {kCard + 10, kCard + 10});
  // The frame reaches 5 units past the card on each side and leaves touches to the card's button.
  kit::AddSprite(*frame, "frame", kFace)->SetRaycastTarget(false);
  auto* picture = card->AddComponent<eng::RawImage>();
  auto* button = card->AddComponent<eng::Button>();
  button->SetTargetGraphic(picture);
  button->SetDisabledColor(eng::Color::White());  // the locked card shows it is locked
  auto* item = card->AddComponent<ClearListItem>();
  item->bgImage = picture;
  item->notCompletedTexture = kit::Texture("locked_card");
  // The name is centred 22 units below the card's lower edge: 140 - 95 - 22 = 23 in the upper row
  // and -247 in the lower. Half its height takes the lower one to -264, still inside a viewport
  // that ends at -280.
  eng::GameObject* label = PlacedChild(page, name + "Name", {0.5f, 0.5f}, {x, y - kCard * 0.5f - 22}, {220, 34});
  item->nameText = AddText(*label, "", 20, palette::kInk);
  return item;
}

PageIconGroup* BuildDots(eng::GameObject& window) {
  eng::GameObject* row = PlacedChild(window, "GalleryPageDots", {0.5f, 0.5f}, {0, -305}, {300, 24});
  return kit::AddPageDots(*row, kMuted);
}

void BuildFirstPage(ClearListPopup& popup, eng::GameObject& window, int chapterCount) {
  eng::GameObject* first = FullChild(window, "GalleryList");
  popup.firstPage = first;
  eng::GameObject* viewport = PlacedChild(*first, "GalleryPager", {0.5f, 0.5f}, {0, 15}, kViewport);
  viewport->AddComponent<eng::RectMask>();
  AddImage(*viewport, eng::Color{1, 1, 1, 0});  // catches swipes between the cards
  popup.pageScroller = viewport->AddComponent<eng::PagedScroller>();
  eng::GameObject* content = viewport->CreateChild("GalleryPages");
  // Division rounded up, so a last page that is only partly filled still counts. If a page held
  // four, 9 chapters would give (9 + 3) / 4 = 3 pages; no chapters give no pages.
  const int pages = (chapterCount + kGalleryItemsPerPage - 1) / kGalleryItemsPerPage;
  content->transform().Place({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kViewport.x * static_cast<float>(pages), 0});
  popup.contents = &content->transform();
  for (int p = 0; p < pages; ++p) {
    eng::GameObject* page = content->CreateChild("GalleryPage" + std::to_string(p + 1));
    // Pages start at whole multiples of the viewport's width: 0, 460, 920 and so on.
    page->transform().Place({0, 0}, {0, 1}, {0, 0.5f}, {kViewport.x * static_cast<float>(p), 0}, {kViewport.x, 0});
    for (int slot = 0; slot < kGalleryItemsPerPage; ++slot) {
      const int index = p * kGalleryItemsPerPage + slot;
      // The last page may have slots to spare, which stay empty. Cards are added in index order,
      // so the position in `clearListItems` equals the chapter index used in the card's name.
      if (index < chapterCount) popup.clearListItems.push_back(BuildItem(*page, index, slot));
    }
  }
  // The dots hang in the list page and not in the viewport, so they neither scroll with the cards
  // nor get cut off by its mask.
  popup.pageIconGroup = BuildDots(*first);
}

void BuildSecondPage(ClearListPopup& popup, eng::GameObject& window) {
  eng::GameObject* second = FullChild(window, "GalleryChapter");
  auto* page = second->AddComponent<ClearListPopupSecondPage>();
  popup.clearListPopupSecondPage = page;
  page->photoGallery = RunPhotoGallery();
  page->nameText = AddText(*PlacedChild(*second, "GalleryNameText", {0.5f, 0.5f}, {0, 330}, {340, 44}), "", 30,
                           palette::kInk);
  eng::GameObject* frame = PlacedChild(*second, "GalleryPictureFrame", {0.5f, 0.5f}, {0, 70}, {420, 400});
  page->pictureFrame = &frame->transform();
  eng::GameObject* picture = PlacedChild(*frame, "GalleryPicture", {0.5f, 0.5f}, {0, 0}, {340, 340});
  page->bgImage = picture->AddComponent<eng::RawImage>();
  page->bgImage->SetRaycastTarget(false);
  page->infoText = AddText(*PlacedChild(*second, "GalleryInfoText", {0.5f, 0.5f}, {0, -190}, {430, 96}), "", 20,
                           palette::kInk, eng::TextAlignment::UpperCenter);

  kit::ButtonLook back{.plate = kFace, .ink = palette::kInk, .icon = "arrow_back", .face = "face_round"};
  // The capture refers to the popup component itself, not to a local of this function, so it stays
  // valid for as long as the popup exists.
  OnClick(kit::AddKitButton(*second, "ClearListBackButton", {0.5f, 0.5f}, {-190, -302}, {68, 68}, back),
          [&popup] { popup.OnBackButtonClicked(); });
  kit::ButtonLook save{.plate = palette::kSky, .ink = palette::kAccentInk, .icon = "save_alt",
                       .labelKey = "gallery_save", .fontSize = 22, .iconUnits = 30};
  page->downButton = OnClick(kit::AddKitButton(*second, "ClearListDownButton", {0.5f, 0.5f}, {-40, -302}, {160, 68}, save),
                             [page] { page->DownButton(); });
  kit::ButtonLook move{.plate = palette::kAccent, .ink = palette::kAccentInk, .icon = "play_arrow",
                       .labelKey = "gallery_move", .fontSize = 22, .iconUnits = 32};
  OnClick(kit::AddKitButton(*second, "ClearListMoveButton", {0.5f, 0.5f}, {135, -302}, {160, 68}, move),
          [page] { page->MoveButton(); });
  // The list page is left active, so it is the one in place when the popup is first shown.
  second->SetActive(false);
}

}  // namespace

// Affects only pages built afterwards, since those already built took their pointer from
// RunPhotoGallery.
void SetPhotoGallery(std::shared_ptr<eng::PhotoGallery> gallery) { GallerySlot() = std::move(gallery); }
// Null until SetPhotoGallery has supplied a gallery, and again after the run-state reset.
std::shared_ptr<eng::PhotoGallery> RunPhotoGallery() { return GallerySlot(); }

Popup* BuildClearListPopup(eng::GameObject& layer, int chapterCount) {
  auto* popup = BuildPopupFrame<ClearListPopup>(layer, PopupId::ClearList, kWindow);
  eng::GameObject& window = popup->uiContainer->gameObject();
  BuildFirstPage(*popup, window, chapterCount);
  // The list's title; the chapter page has the chapter's name in its place.
  if (eng::GameObject* title = window.FindChild("PopupTitle")) {
    // The text comes from the localisation key, so none is set here.
    title->AddComponent<LocalizedText>()->key = "gallery_title";
    // Under the list page the title is hidden and shown along with it. BuildFirstPage must have
    // run by now, because it sets `firstPage`.
    title->SetParent(popup->firstPage);
  }
  BuildSecondPage(*popup, window);
  kit::ButtonLook close{.plate = kFace, .ink = palette::kInk, .icon = "close", .face = "face_round", .iconUnits = 30};
  // Placed in the window itself and not in either page, so the same button serves both.
  OnClick(kit::AddKitButton(window, "ClearListCloseButton", {1, 1}, {-42, -42}, {56, 56}, close),
          [popup] { popup->CloseButton(); });
  return popup;
}

}  // namespace scenes
