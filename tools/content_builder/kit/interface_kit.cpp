/*
 * Draws the sprites of the game's interface and packs them into two atlases. BuildInterfaceKit
 * makes the list, shapes first and then one sprite per name in InterfaceIconNames, and
 * WriteInterfaceKit sorts that list by sprite name through IsKitPicture before writing both
 * atlases to the resource folder.
 */
#include "tools/content_builder/kit/interface_kit.h"

#include "tools/content_builder/atlas_builder.h"

namespace content::kit {

// Each name must exist in the icon font: IconFont::Icon throws a ContentError for an unknown one,
// which stops the whole kit from being built.
const std::vector<std::string>& InterfaceIconNames() {
  static const std::vector<std::string> names = {
      "play_arrow", "pause",        "close",      "settings",     "lightbulb",  "undo",
      "redo",       "photo_library", "save_alt",  "arrow_back",   "arrow_forward", "chevron_left",
      "chevron_right", "check",     "replay",     "grid_view",    "home",       "logout",
      "star",       "lock",         "favorite",   "help",         "volume_up",  "music_note",
      "zoom_in",    "touch_app",    "smart_display", "emoji_events", "rate_review", "near_me",
      "info",       "image",        "menu",       "collections",  "storefront",
      "keyboard_arrow_left", "keyboard_arrow_right", "keyboard_arrow_up", "keyboard_arrow_down",
      "radio_button_unchecked", "adjust", "psychology", "all_inclusive", "today", "whatshot",
      "content_paste", "share",
  };
  return names;
}

std::vector<NamedSprite> BuildInterfaceKit(const IconFont& icons) {
  // The size in units times the art scale; both atlases are given the same scale.
  constexpr int kIconSide = static_cast<int>(kIconUnits) * kArtScale;
  std::vector<NamedSprite> kit = {
      {"face", ButtonFace(16, 4)},
      {"face_round", ButtonFace(30, 4)},
      {"window", WindowFace(28)},
      {"frame", OutlineFrame(16, 3)},
      {"glow", SoftGlow(24)},
      {"dot_on", PageDot(true, 18)},
      {"dot_off", PageDot(false, 18)},
      {"heart_full", Heart(true, 44)},
      {"heart_empty", Heart(false, 44)},
      {"spark", StarSpark(64)},
      {"ring", BurstRing(160, 5)},
      {"stage_face", StageFace(12)},
      {"locked_card", LockedCard(160, icons.Icon("lock", 64 * kArtScale))},
  };
  // The prefix keeps icon names apart from the shapes above, and the empty second member leaves
  // the border at its default.
  for (const std::string& name : InterfaceIconNames())
    kit.push_back({kIconPrefix + name, {icons.Icon(name, kIconSide), {}}});
  return kit;
}

// Matches the literal names used in BuildInterfaceKit, so renaming one there without changing it
// here moves that sprite to the controls' atlas.
bool IsKitPicture(const std::string& spriteName) {
  return spriteName == "locked_card" || spriteName == "ring" || spriteName == "spark";
}

void WriteInterfaceKit(const std::vector<NamedSprite>& sprites, const std::string& resourceFolder) {
  // Pages of 1024 for the buttons, icons, hearts and panels: a page's controls draw from one
  // or two textures, and decoding a page (which holds twice its pixels for a moment) stays
  // small; the large pictures on their own.
  constexpr int kKitPageSide = 1024;
  constexpr int kPicturesPageSide = 1024;
  AtlasBuilder controls(kKitAtlasName, static_cast<float>(kArtScale), kKitPageSide);
  AtlasBuilder pictures(kKitPicturesAtlasName, static_cast<float>(kArtScale), kPicturesPageSide);
  for (const NamedSprite& sprite : sprites)
    (IsKitPicture(sprite.name) ? pictures : controls).Add(sprite.name, sprite.art.image, sprite.art.border);
  // Written once every sprite has been added to its builder.
  controls.Write(resourceFolder);
  pictures.Write(resourceFolder);
}

}  // namespace content::kit
