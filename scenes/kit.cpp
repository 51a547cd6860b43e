#include "scenes/kit.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/platform/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/text.h"
#include "game/support/localized_text.h"
#include "scenes/ui_build.h"

namespace scenes::kit {
namespace {

constexpr const char* kKitFolder = "Sprites";

// The sprites of this run, read on first use.
struct KitCache {
  bool loaded = false;
  float pixelsPerUnit = 1.0f;
  std::map<std::string, eng::SpriteBorder> borders;
  std::map<std::string, eng::Sprite> sprites;
  std::set<std::string> warned;
};

KitCache& Cache() {
  static KitCache cache;
  static const bool registered = [] {
    eng::Engine::AddRunStateReset([] { Cache() = KitCache{}; });
    return true;
  }();
  (void)registered;
  return cache;
}

void LoadIndex(KitCache& cache) {
  cache.loaded = true;
  auto text = eng::Resources::Shared().ReadText(std::string(kKitFolder) + "/kit.json");
  if (!text) {
    eng::Log::Warning("The interface kit is missing (" + text.error().message + "); pages draw plain shapes");
    return;
  }
  const auto index = nlohmann::json::parse(text.value(), nullptr, false);
  if (!index.is_object() || !index.value("sprites", nlohmann::json()).is_object()) {
    eng::Log::Warning("The interface kit's index Sprites/kit.json is damaged; pages draw plain shapes");
    return;
  }
  cache.pixelsPerUnit = std::max(1.0f, index.value("pixelsPerUnit", 1.0f));
  for (const auto& [name, entry] : index["sprites"].items()) {
    eng::SpriteBorder border;
    const auto b = entry.value("border", nlohmann::json::array());
    if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number())
      border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    cache.borders[name] = border;
  }
}

std::optional<eng::Sprite> LoadSprite(KitCache& cache, const std::string& name) {
  const auto border = cache.borders.find(name);
  if (border == cache.borders.end()) return std::nullopt;
  auto bytes = eng::Resources::Shared().ReadBytes(std::string(kKitFolder) + "/" + name + ".png");
  if (!bytes) return std::nullopt;
  std::optional<eng::Image> image = eng::DecodeImage(bytes.value());
  if (!image) return std::nullopt;
  eng::Sprite sprite = eng::Sprite::Whole(std::make_shared<eng::Texture>(std::move(*image)));
  sprite.border = border->second;
  return sprite;
}

}  // namespace

eng::Sprite Sprite(const std::string& name) {
  KitCache& cache = Cache();
  if (!cache.loaded) LoadIndex(cache);
  if (auto found = cache.sprites.find(name); found != cache.sprites.end()) return found->second;
  if (std::optional<eng::Sprite> sprite = LoadSprite(cache, name)) return cache.sprites[name] = *sprite;
  if (cache.warned.insert(name).second) eng::Log::Warning("The interface kit has no sprite \"" + name + "\"");
  return {};
}

std::shared_ptr<eng::Texture> Texture(const std::string& name) { return Sprite(name).texture; }

float PixelsPerUnit() {
  KitCache& cache = Cache();
  if (!cache.loaded) LoadIndex(cache);
  return cache.pixelsPerUnit;
}

eng::ImageWidget* AddSprite(eng::GameObject& object, const std::string& name, eng::Color color) {
  auto* image = AddImage(object, color);
  eng::Sprite sprite = Sprite(name);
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
    const float iconX = hasLabel ? -size.x * 0.5f + look.iconUnits * 0.5f + 16.0f : 0.0f;
    icon->gameObject().transform().SetAnchoredPosition({iconX, lift});
  }
  if (hasLabel) {
    eng::GameObject* labelObject = FullChild(*object, name + "Label");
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

}  // namespace scenes::kit
