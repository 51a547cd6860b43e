/*
 * Finds interface sprites by name and builds images, icons, buttons and page dots from them. The
 * atlases are read on the first lookup and kept in one cache, together with textures cut out for
 * single sprites and the names already warned about. Images are built on that lookup, so an
 * unknown name costs a warning, not a failed page. The cache is emptied through the engine's run
 * reset, and the next lookup then reads the atlases again.
 */
#include "scenes/kit.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/platform/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "game/support/localized_text.h"
#include "game/ui/page_icon_group.h"
#include "scenes/colors.h"
#include "scenes/ui_build.h"

namespace scenes::kit {
namespace {

// The controls' atlas and the large pictures' atlas.
constexpr const char* kKitIndexes[] = {"Atlases/kit.json", "Atlases/kit_pictures.json"};

// The kit of this run, read on first use.
struct KitCache {
  // Set before reading starts and whatever the result, so an atlas that failed is not tried again
  // until the reset.
  bool loaded = false;
  std::vector<eng::SpriteAtlas> atlases;
  std::map<std::string, std::shared_ptr<eng::Texture>> loneTextures;
  std::set<std::string> warned;
};

// Never destroyed: the end of an engine kept in a static still empties it after exit began.
KitCache& Cache() {
  static auto* cache = new KitCache;
  // The static makes the reset register only once. The callback calls Cache() itself, so it must
  // not run during registration, while this static is still being initialised.
  static const bool registered = [] {
    eng::Engine::AddRunStateReset([] { Cache() = KitCache{}; });
    return true;
  }();
  (void)registered;
  return *cache;
}

const std::vector<eng::SpriteAtlas>& Atlases() {
  KitCache& cache = Cache();
  if (!cache.loaded) {
    cache.loaded = true;
    for (const char* index : kKitIndexes) {
      auto atlas = eng::SpriteAtlas::Load(index, [](const std::string& path) {
        return eng::Resources::Shared().ReadBytes(path);
      });
      if (atlas) cache.atlases.push_back(std::move(atlas.value()));
      else eng::Log::Warning("The interface kit cannot be read (" + atlas.error().message + "); its sprites draw as plain shapes");
    }
  }
  return cache.atlases;
}

}  // namespace

eng::Sprite Sprite(const std::string& name) {
  for (const eng::SpriteAtlas& atlas : Atlases())
    if (std::optional<eng::Sprite> sprite = atlas.Find(name)) return *sprite;
  if (Cache().warned.insert(name).second) eng::Log::Warning("The interface kit has no sprite \"" + name + "\"");
  return {};
}

std::shared_ptr<eng::Texture> Texture(const std::string& name) {
  KitCache& cache = Cache();
  if (auto found = cache.loneTextures.find(name); found != cache.loneTextures.end()) return found->second;
  const eng::Sprite sprite = Sprite(name);
  // A missing sprite gives null and is not cached; callers have to expect it.
  if (!sprite.texture) return nullptr;
  // The sprite's pixels cut out of its page, for widgets that show whole textures; made
  // when first drawn, without keeping the page's pixels in memory for it.
  const std::shared_ptr<eng::Texture> page = sprite.texture;
  const eng::PixelRect cut{static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.y),
                           static_cast<int>(sprite.rect.width), static_cast<int>(sprite.rect.height)};
  eng::PixelSource cutOut = [page, cut] {
    // Asked before Pixels(), which may load them: pixels that were already in memory may be in use
    // elsewhere and must stay.
    const bool pageWasInMemory = page->HoldsPixels();
    eng::Image alone(cut.width, cut.height);
    // Drawing the page at a negative offset brings the cut to the origin: with a cut at 128, 64
    // the page goes to -128, -64 and its pixel 128, 64 lands on 0, 0.
    alone.Blit(page->Pixels(), -cut.x, -cut.y);
    if (!pageWasInMemory) page->ReleasePixels();
    return alone;
  };
  return cache.loneTextures[name] = std::make_shared<eng::Texture>(cut.width, cut.height, std::move(cutOut));
}

// The first atlas that loaded sets the scale for every sprite, so both atlases have to use the
// same one.
float PixelsPerUnit() {
  const std::vector<eng::SpriteAtlas>& atlases = Atlases();
  return atlases.empty() ? 1.0f : atlases.front().pixelsPerUnit();
}

eng::ImageWidget* AddSprite(eng::GameObject& object, const std::string& name, eng::Color color) {
  auto* image = AddImage(object, color);
  eng::Sprite sprite = Sprite(name);
  // Read here because the sprite is moved from on the next line.
  const bool sliced = !sprite.border.IsZero();
  if (sprite.texture) image->SetSprite(std::move(sprite));
  image->SetType(sliced ? eng::ImageWidget::Type::Sliced : eng::ImageWidget::Type::Simple);
  image->SetPixelsPerUnitMultiplier(PixelsPerUnit());
  return image;
}

eng::ImageWidget* AddIcon(eng::GameObject& object, const std::string& icon, eng::Color ink, float sizeUnits) {
  eng::GameObject* child = PlacedChild(object, object.name() + "Icon", {0.5f, 0.5f}, {0, 0}, {sizeUnits, sizeUnits});
  auto* image = AddSprite(*child, "icon_" + icon, ink);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

eng::Button* AddKitButton(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 offset,
                          eng::Vec2 size, const ButtonLook& look) {
  eng::GameObject* object = PlacedChild(parent, name, anchor, offset, size);
  auto* face = AddSprite(*object, look.face, look.plate);
  auto* button = object->AddComponent<eng::Button>();
  button->SetTargetGraphic(face);
  button->SetPressedColor(eng::Color::FromBytes(214, 210, 222));
  button->SetDisabledColor(eng::Color::FromBytes(200, 200, 206, 140));
  // The face's lip takes the bottom few units; content sits on the face above it.
  const float lift = 2.0f;
  const bool hasLabel = !look.labelKey.empty();
  if (!look.icon.empty()) {
    eng::ImageWidget* icon = AddIcon(*object, look.icon, look.ink, look.iconUnits);
    // With a 36 unit icon on a 200 unit button this is -100 + 18 + 16 = -66, so the icon starts 16
    // units from the left edge.
    const float iconX = hasLabel ? -size.x * 0.5f + look.iconUnits * 0.5f + 16.0f : 0.0f;
    icon->gameObject().transform().SetAnchoredPosition({iconX, lift});
  }
  if (hasLabel) {
    eng::GameObject* labelObject = FullChild(*object, name + "Label");
    // The same 36 unit icon ends 52 units in and the label starts at 58, 6 units after it. Without
    // an icon the inset is 12 on both sides.
    const float left = look.icon.empty() ? 12.0f : look.iconUnits + 22.0f;
    // Inset from the face's edges: offsets of the lower-left and upper-right corners.
    const eng::Vec2 lowerLeft{left, 4.0f + lift}, upperRight{-12.0f, -4.0f + lift};
    labelObject->transform().SetSizeDelta(upperRight - lowerLeft);
    labelObject->transform().SetAnchoredPosition((lowerLeft + upperRight) * 0.5f);
    AddText(*labelObject, "", look.fontSize, look.ink);
    labelObject->AddComponent<LocalizedText>()->key = look.labelKey;
  }
  return button;
}

PageIconGroup* AddPageDots(eng::GameObject& row, eng::Color offColor) {
  auto* layout = row.AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetSpacing(14);
  layout->SetChildAlignment(eng::ChildAlignment::MiddleCenter);
  // The dots keep their own 16 units instead of being stretched: three take 3 * 16 + 2 * 14 = 76
  // units in the middle of the row.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  auto* dots = row.AddComponent<PageIconGroup>();
  dots->onColor = palette::kAccent;
  dots->offColor = offColor;
  dots->onSprite = Sprite("dot_on");
  dots->offSprite = Sprite("dot_off");
  // offColor is captured by value because the builder can run after this function has returned.
  dots->pageIconTemplate = eng::Prefab<eng::ImageWidget>([offColor](eng::GameObject& group) {
    eng::GameObject* dot = group.CreateChild("PageDot");
    dot->transform().SetSizeDelta({16, 16});
    auto* image = AddSprite(*dot, "dot_on", offColor);
    image->SetRaycastTarget(false);
    return image;
  });
  return dots;
}

}  // namespace scenes::kit
