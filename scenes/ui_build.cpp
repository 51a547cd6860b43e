/*
 * Small helpers that create canvases, placed children and basic widgets for the scene builders.
 * They add objects under a given scene or parent and return plain pointers for further setup.
 * AddLabelledButton combines them with the kit's button.
 */
#include "scenes/ui_build.h"

#include "scenes/kit.h"

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/text.h"

namespace scenes {

eng::GameObject* MakeCanvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
  eng::GameObject* root = scene.CreateObject(name);
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = root->AddComponent<eng::CanvasScaler>();
  scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Offsets and sizes below this canvas are in units of the reference resolution, not screen
  // pixels.
  scaler->SetReferenceResolution(kReferenceResolution);
  return root;
}

eng::GameObject* FullChild(eng::GameObject& parent, const std::string& name) {
  eng::GameObject* child = parent.CreateChild(name);
  child->transform().Stretch();
  return child;
}

eng::GameObject* PlacedChild(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor,
                             eng::Vec2 offset, eng::Vec2 size) {
  eng::GameObject* child = parent.CreateChild(name);
  // The one anchor serves as both anchor corners and as the pivot, so the offset runs between
  // matching points: anchor {1, 1} with offset {-24, -16} puts the child's top right corner 24
  // left of and 16 below the parent's.
  child->transform().Place(anchor, anchor, anchor, offset, size);
  return child;
}

eng::ImageWidget* AddImage(eng::GameObject& object, eng::Color color) {
  auto* image = object.AddComponent<eng::ImageWidget>();
  image->SetColor(color);
  return image;
}

eng::Text* AddText(eng::GameObject& object, const std::string& text, int size, eng::Color color,
                   eng::TextAlignment alignment) {
  auto* label = object.AddComponent<eng::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Text lets taps through to whatever lies under it, such as the button it labels.
  label->SetRaycastTarget(false);
  return label;
}

eng::Button* AddLabelledButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                               eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, eng::Color plate,
                               eng::Color ink, const std::string& icon) {
  eng::Button* button =
      kit::AddKitButton(parent, name, anchor, offset, size, {.plate = plate, .ink = ink, .icon = icon, .iconUnits = 30});
  // An icon without a label needs nothing more. With both empty, an empty text is still added.
  if (label.empty() && !icon.empty()) return button;
  eng::GameObject* labelObject = FullChild(button->gameObject(), name + "Label");
  if (!icon.empty()) {
    // The icon stands at the left; the label takes the rest of the face.
    eng::RectTransform& icons = button->gameObject().FindChild(name + "Icon")->transform();
    // Relies on the kit naming the icon child after the button plus "Icon". The centre lies a 14
    // unit margin and half the 30 unit icon from the left edge: x = -71 on a button 200 wide.
    icons.SetAnchoredPosition({-size.x * 0.5f + 14.0f + 15.0f, 2.0f});
    // Margin, icon and an 8 unit gap take 52 units off the stretched label; shifting it right by
    // half of that keeps its right edge on the button's.
    labelObject->transform().SetSizeDelta({-(14.0f + 30.0f + 8.0f), 0});
    labelObject->transform().SetAnchoredPosition({(14.0f + 30.0f + 8.0f) * 0.5f, 2.0f});
  }
  AddText(*labelObject, label, 26, ink);
  return button;
}

}  // namespace scenes
