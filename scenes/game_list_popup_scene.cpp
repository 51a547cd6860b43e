/*
 * Builds the paged stage list popup. Only the fixed parts are made here: the masked viewport,
 * focus ring, dot holder and close button. Chapter windows, stage buttons and dot groups are
 * handed over as prefabs wrapping the Make functions, so the popup can create as many as its
 * chapters need. A big stage button holds a further prefab for its panels, which share their parts
 * with normal stage buttons.
 */
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_mask.h"
#include "game/support/expansion_method.h"
#include "game/ui/game_list_popup.h"
#include "game/ui/stage_list_layout.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/kit.h"

namespace scenes {
namespace {

using ExpansionMethod::SetAlpha;

// Used for the viewport, the chapter windows and the popup's pageSize; these must agree for a page
// to fill the view exactly.
constexpr eng::Vec2 kPageSize{StageListLayout::PAGE_WIDTH, StageListLayout::PAGE_HEIGHT};
// The same bytes as flow_palette::kSoft, with kMark matching kSecondary; a palette change does not
// reach these copies.
constexpr eng::Color kFace = eng::Color::FromBytes(238, 232, 218);
constexpr eng::Color kMark = eng::Color::FromBytes(104, 150, 200);

// A button pinned at its top-left corner, as the list's placement expects.
eng::GameObject* TopLeftChild(eng::GameObject& parent, const std::string& name, eng::Vec2 size) {
  eng::GameObject* child = parent.CreateChild(name);
  child->transform().Place({0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
  return child;
}

// The face, picture, size text and saved-progress mark every stage button has.
template <class T>
T* BuildStageButtonParts(eng::GameObject& object) {
  T* button = object.AddComponent<T>();
  // Made first so that it lies under the picture, size text and mark. It is also the button's
  // target graphic, so it keeps its raycasts while the picture gives them up.
  auto* face = kit::AddSprite(*FullChild(object, "Face"), "stage_face", kFace);
  button->buttonImage = face;
  button->stageImage = FullChild(object, "Picture")->template AddComponent<eng::RawImage>();
  button->stageImage->SetRaycastTarget(false);
  // Transparent until there is a picture to show; the face is seen through it meanwhile.
  SetAlpha(*button->stageImage, 0.0f);
  button->sizeText = AddText(*FullChild(object, "SizeText"), "", 28, palette::kInk);
  eng::GameObject* mark = PlacedChild(object, "SaveMark", {0.5f, 0.5f}, {0, 0}, {48, 48});
  kit::AddSprite(*mark, "face_round", kMark)->SetRaycastTarget(false);
  // "In progress": the stage has a saved board.
  AddText(*FullChild(*mark, "SaveMarkText"), "…", 30, palette::kAccentInk);
  // Hidden at first; the mark is meant for stages with a saved board.
  mark->SetActive(false);
  button->saveMark = mark;
  button->button = object.AddComponent<eng::Button>();
  button->button->SetTargetGraphic(face);
  return button;
}

NormalStageButton* MakeNormalButton(eng::GameObject& page) {
  eng::GameObject* object = TopLeftChild(page, "Stage", {NormalStageButton::SIZE, NormalStageButton::SIZE});
  auto* button = BuildStageButtonParts<NormalStageButton>(*object);
  // The negative offset from the bottom edge hangs the name below the square, outside the button's
  // own size, so the layout has to leave room for it. The question mark is a placeholder.
  button->nameText =
      AddText(*PlacedChild(*object, "StageName", {0.5f, 0}, {0, -38}, {StageListLayout::NAME_BOX_WIDTH, 34}), "?",
              StageListLayout::NAME_FONT_SIZE, palette::kInk);
  return button;
}

// The 100 by 100 size is just a starting value, as is the 200 by 200 of the big button.
StageButton* MakePanelButton(eng::GameObject& holder) {
  return BuildStageButtonParts<StageButton>(*TopLeftChild(holder, "Stage", {100, 100}));
}

BigStageButton* MakeBigButton(eng::GameObject& page) {
  eng::GameObject* object = TopLeftChild(page, "BigStage", {200, 200});
  auto* button = object->AddComponent<BigStageButton>();
  eng::GameObject* holder = FullChild(*object, "Panels");
  // One canvas group over the panels lets them fade together, apart from the joined picture.
  button->stageButtonHolder = holder->AddComponent<eng::CanvasGroup>();
  button->stageButtonTemplate = eng::Prefab<StageButton>(MakePanelButton);
  // Made after the panels, so it covers them once its alpha rises. It ignores raycasts, which
  // leaves the panels beneath tappable.
  button->completedImage = FullChild(*object, "JoinedPicture")->AddComponent<eng::RawImage>();
  button->completedImage->SetRaycastTarget(false);
  SetAlpha(*button->completedImage, 0.0f);
  button->nameText = AddText(*PlacedChild(*object, "BigStageName", {0.5f, 0}, {0, -38}, {StageListLayout::BIG_NAME_BOX_WIDTH, 34}),
                             "?", StageListLayout::NAME_FONT_SIZE, palette::kInk);
  return button;
}

eng::RectTransform* MakeWindow(eng::GameObject& viewport) {
  eng::GameObject* window = viewport.CreateChild("ChapterWindow");
  // Anchor and pivot are both at the middle of the left edge, so a window's x is the distance of
  // its left side from the viewport's. One page width further right is the next page.
  window->transform().Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, kPageSize);
  return &window->transform();
}

PageIconGroup* MakeDots(eng::GameObject& parent) {
  return kit::AddPageDots(*FullChild(parent, "PageDots"), kFace);
}

}  // namespace

Popup* BuildGameListPopup(eng::GameObject& layer) {
  auto* popup = MakePopup<GameListPopup>(layer, PopupId::GameList, {500, 780}, "list_title");
  eng::GameObject& window = popup->uiContainer->gameObject();
  popup->canvasGroup = window.AddComponent<eng::CanvasGroup>();

  eng::GameObject* viewport = PlacedChild(window, "StageViewport", {0.5f, 1}, {0, -125}, kPageSize);
  // Clips the windows lying outside the current page.
  viewport->AddComponent<eng::RectMask>();
  AddImage(*viewport, {1, 1, 1, 0});  // catches swipes between buttons
  popup->viewPortRT = &viewport->transform();
  popup->pageScroller = viewport->AddComponent<eng::PagedScroller>();
  popup->pageSize = kPageSize;
  // The templates are functions, so nothing is built until the popup instantiates one under a
  // parent.
  popup->contentWindowTemplate = eng::Prefab<eng::RectTransform>(MakeWindow);
  popup->normalStageButtonTemplate = eng::Prefab<NormalStageButton>(MakeNormalButton);
  popup->bigStageButtonTemplate = eng::Prefab<BigStageButton>(MakeBigButton);

  // Shown on the stage the arrow keys chose: two frames laid just inside the button's edge,
  // so the list's mask never cuts them and no finger's tap is taken.
  eng::GameObject* ring = window.CreateChild("StageFocusRing");
  for (float inset : {0.0f, 4.0f}) {
    eng::GameObject* edge = ring->CreateChild("StageFocusEdge");
    // The anchors stretch the edge over the ring, so the size is a difference: -4 takes 2 off each
    // side. The two nested frames look like one thicker line and follow the ring's size.
    edge->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-inset, -inset});
    kit::AddSprite(*edge, "frame", palette::kAccent)->SetRaycastTarget(false);
  }
  ring->SetActive(false);
  popup->focusFrame = ring;

  // An empty holder near the bottom of the window; dot groups are created from the template below.
  popup->pageIconGroupParent = PlacedChild(window, "PageDotRows", {0.5f, 0}, {0, 104}, {460, 24});
  popup->pageIconGroupTemplate = eng::Prefab<PageIconGroup>(MakeDots);

  AddFlowButton(window, "GameListCloseButton", "list_close", {0.5f, 0}, {0, 46}, {200, 60}, [popup] { popup->Close(); },
                {flow_palette::kSoft, palette::kInk, 24, "close"});
  return popup;
}

}  // namespace scenes
