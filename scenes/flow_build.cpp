/*
 * Shared building blocks for the flow's pages and popups. They combine the basic object, text and
 * kit helpers, attach callbacks, and return the part a caller still has to wire up. Drawing and
 * tap order follow creation order, so callers must call them from back to front.
 */
#include "scenes/flow_build.h"

#include "engine/widgets/image_widget.h"
#include "game/support/localized_text.h"
#include "scenes/kit.h"

namespace scenes {

// The text starts blank; the LocalizedText component beside it holds the key its words come from.
eng::Text* AddLocalizedText(eng::GameObject& object, const std::string& key, int size, eng::Color color,
                            eng::TextAlignment alignment) {
  eng::Text* text = AddText(object, "", size, color, alignment);
  text->SetWrap(true);
  object.AddComponent<LocalizedText>()->key = key;
  return text;
}

// The kit builds the plate, icon and label; the callback is then moved into the click listener,
// which owns whatever it captured.
eng::Button* AddFlowButton(eng::GameObject& parent, const std::string& name, const std::string& labelKey,
                           eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, std::function<void()> onClick,
                           ButtonLook look) {
  eng::Button* button = kit::AddKitButton(
      parent, name, anchor, offset, size,
      {.plate = look.plate, .ink = look.ink, .icon = look.icon, .labelKey = labelKey, .fontSize = look.fontSize});
  button->onClick().AddListener(std::move(onClick));
  return button;
}

void AddTapAnywhere(eng::GameObject& page, std::function<void()> onTap) {
  eng::GameObject* area = FullChild(page, "TapAnywhere");
  auto* button = area->AddComponent<eng::Button>();
  // A button needs a graphic to receive taps, so a fully transparent image covers the area.
  button->SetTargetGraphic(AddImage(*area, {0, 0, 0, 0}));
  button->onClick().AddListener(std::move(onTap));
}

// The group sits on the button's own object, so its alpha covers the label and icon below it too.
eng::CanvasGroup* FadeInGroup(eng::Button& button) {
  auto* group = button.gameObject().AddComponent<eng::CanvasGroup>();
  group->SetAlpha(0.0f);
  return group;
}

eng::GameObject* AddGlow(eng::GameObject& parent, const std::string& buttonName, eng::Vec2 anchor, eng::Vec2 offset,
                         eng::Vec2 buttonSize) {
  // The glow is 28 larger in both directions: a 300 by 80 button gets one of 328 by 108. It
  // ignores raycasts so that its rim takes no taps.
  eng::GameObject* glow = PlacedChild(parent, buttonName + "Glow", anchor, offset, buttonSize + eng::Vec2{28, 28});
  kit::AddSprite(*glow, "glow", flow_palette::kGlow)->SetRaycastTarget(false);
  glow->SetActive(false);
  return glow;
}

// Kept out of the MakePopup template because nothing here depends on the popup's type. The root
// must exist first.
void BuildFlowPopupParts(Popup& popup, eng::Vec2 windowSize, const std::string& titleKey) {
  eng::GameObject& window = BuildPopupWindow(popup, windowSize);
  AddLocalizedText(*PlacedChild(window, "PopupTitle", {0.5f, 1.0f}, {0, -50}, {windowSize.x - 40, 60}), titleKey,
                   34, palette::kInk);
}

}  // namespace scenes
