/*
 * Builds the settings panel once, closed, and hands its parts to one SettingController through
 * that controller's fields. Back to front, the panel holds a dimming background, a masked window
 * with title, line, close button and eleven rows, and the gear that opens it. The rows are made
 * first, from a table of label keys; the toggles are then hung on them by row index, so the table
 * and those indices must agree. Every toggle takes its on and off pictures from one shared set.
 * Button taps go straight to the controller, which is a component of the panel itself.
 */
#include "scenes/setting_panel_builder.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/rect_transform.h"
#include "engine/gfx/sprite_stack.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "game/catalogue/preference_keys.h"
#include "game/input/setting_controller.h"
#include "game/input/toggle_button.h"
#include "game/support/expansion_method.h"
#include "game/support/localized_text.h"
#include "scenes/colors.h"
#include "scenes/kit.h"
#include "scenes/play_page_parts.h"
#include "scenes/setting_toggle_art.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

// Each entry is both the label's text key and part of the row object's name. The order is the
// order on screen, and BuildSettingPanel attaches toggles by these positions, so inserting or
// moving an entry means renumbering kTracksRow, kFillColourRow and the literal indices there.
constexpr const char* kRows[] = {"setting_music",      "setting_tracks",     "setting_sound",
                                 "setting_map_color",  "setting_fill_color", "setting_auto_check",
                                 "setting_auto_fill",  "setting_zoom",       "setting_one_hand",
                                 "setting_loupe",      "setting_large_clues"};
constexpr int kRowCount = static_cast<int>(std::size(kRows));
constexpr int kTracksRow = 1;
constexpr int kFillColourRow = 4;
// Eleven rows and the title fit a 960-unit screen below the gear.
constexpr float kRowHeight = 60;
constexpr float kRowWidth = 420;
constexpr float kFirstRowTop = 112;  // below the title and its line
// At 110 a row's right edge is at 530, 50 units past the 480-wide window, and the window's mask
// cuts it off. At rest it spans 30 to 450, with equal margins on both sides.
constexpr float kRowStartX = 110;    // where the rows slide in from (they rest at 30)
constexpr float kChipGap = 12;
constexpr float kBottomMargin = 44;  // under the last row
// The height follows the row count: 112 + 11 * 60 + 44 = 816 units.
constexpr eng::Vec2 kWindowSize{480, kFirstRowTop + kRowCount * kRowHeight + kBottomMargin};
constexpr float kLabelGap = 10;

// The board's three fixed fill colours, shown as the colour toggles' swatches.
constexpr eng::Color kFillColors[] = {play_page::colors::kCell1, play_page::colors::kCell2, play_page::colors::kCell3};

// The pictures every toggle of one kind shares.
struct TogglePictures {
  // MakePictures fills these by position, so this order must match the order of its picture list.
  eng::Sprite switchOn, switchOff, trackOn, trackOff, ringOn, ringOff;
};

// Drawn when first shown, kept only as the renderer's copy, and all on one texture so the
// panel's rows draw their toggles together.
TogglePictures MakePictures() {
  const float ppu = kit::PixelsPerUnit();
  // Turns a size in canvas units into pixels for the current scale and pairs it with the function
  // that draws it.
  const auto picture = [ppu](float widthUnits, float heightUnits, eng::PixelSource draw) {
    return eng::PictureToDraw{setting_art::PixelsFor(widthUnits, ppu), setting_art::PixelsFor(heightUnits, ppu),
                              std::move(draw)};
  };
  const eng::Vec2 sw = setting_art::kSwitchUnits;
  const float chip = setting_art::kChipUnits;
  const eng::Vec2 track = setting_art::kTrackUnits;
  // The drawing functions run later, after this function has returned, so they capture ppu by
  // value; a reference would dangle.
  const std::vector<eng::Sprite> s = eng::StackOnOneTexture({
      picture(sw.x, sw.y, [=] { return setting_art::SwitchPicture(true, palette::kAccent, ppu); }),
      picture(sw.x, sw.y, [=] { return setting_art::SwitchPicture(false, palette::kAccent, ppu); }),
      picture(track.x, track.y, [=] { return setting_art::TrackPicture(true, palette::kAccent, ppu); }),
      picture(track.x, track.y, [=] { return setting_art::TrackPicture(false, palette::kAccent, ppu); }),
      picture(chip, chip, [=] { return setting_art::RingPicture(true, palette::kInk, ppu); }),
      picture(chip, chip, [=] { return setting_art::RingPicture(false, palette::kInk, ppu); }),
  });
  return {s[0], s[1], s[2], s[3], s[4], s[5]};
}

// One toggle: its picture is the button's graphic; a canvas group fades and locks it.
ToggleButton* AddToggle(eng::GameObject& row, const std::string& name, eng::Vec2 offsetFromRight, eng::Vec2 size,
                        const eng::Sprite& on, const eng::Sprite& off) {
  eng::GameObject* object = PlacedChild(row, name, {1, 0.5f}, offsetFromRight, size);
  // With the pivot in the centre, the toggle scales about its middle. The position then has to
  // move left by half the width, so that offsetFromRight still says where the right edge lies:
  // offset 0 and width 60 put the centre at -30 and the edge at 0.
  object->transform().SetPivot({0.5f, 0.5f});
  object->transform().SetAnchoredPosition(offsetFromRight - eng::Vec2{size.x * 0.5f, 0});
  auto* image = AddImage(*object, eng::Color::White());
  image->SetPixelsPerUnitMultiplier(kit::PixelsPerUnit());
  auto* button = object->AddComponent<eng::Button>();
  button->SetTargetGraphic(image);
  button->SetPressedColor(eng::Color::FromBytes(214, 210, 222));
  auto* toggle = object->AddComponent<ToggleButton>();
  toggle->button = button;
  toggle->renderImage = image;
  toggle->onTexture = on;
  toggle->offTexture = off;
  toggle->canvasGroup = object->AddComponent<eng::CanvasGroup>();
  // Comes last, once the image and both pictures are in place, so the toggle starts out showing
  // its off picture.
  toggle->SetTexture(false);
  return toggle;
}

ToggleButton* AddSwitch(eng::GameObject& row, const PreferenceKeys::Key& key, const TogglePictures& art) {
  const std::string name = "Toggle_" + std::string(key.name);
  ToggleButton* toggle = AddToggle(row, name, {0, 0}, setting_art::kSwitchUnits, art.switchOn, art.switchOff);
  // Left of the switch, outside its faded group: a locked switch says so at full strength.
  constexpr float kLockUnits = 30;
  // The position is that of the lock's centre: the switch's width, a gap of 8 and half the lock.
  // For a switch 60 wide that is -83, so the lock's right edge is at -68, 8 units clear of the
  // switch.
  eng::GameObject* lock = PlacedChild(row, name + "Lock", {1, 0.5f},
                                      {-setting_art::kSwitchUnits.x - 8 - kLockUnits * 0.5f, 0}, {kLockUnits, kLockUnits});
  lock->transform().SetPivot({0.5f, 0.5f});
  kit::AddIcon(*lock, "lock", palette::kInk, kLockUnits)->SetRaycastTarget(false);
  // Hidden until the code holding lockMark shows it.
  lock->SetActive(false);
  toggle->lockMark = lock;
  return toggle;
}

// Three toggles `width` wide from the right edge leftwards: index 2 is rightmost.
eng::Vec2 ChipOffset(int index, float width = setting_art::kChipUnits) {
  // Gives the offset of a toggle's right edge. For a width of 40, indices 0, 1 and 2 give -104,
  // -52 and 0; the first toggle's left edge is then at -144, which is three widths and two gaps.
  return {-static_cast<float>(2 - index) * (width + kChipGap), 0};
}

// A track's pill: a note and the track's number, so the three read as tracks to choose.
ToggleButton* AddTrack(eng::GameObject& row, const PreferenceKeys::Key& key, int index, const TogglePictures& art) {
  // The index counts from 0 and sets the place from left to right; the pill shows index + 1.
  const eng::Vec2 size = setting_art::kTrackUnits;
  ToggleButton* toggle = AddToggle(row, "Toggle_" + std::string(key.name), ChipOffset(index, size.x), size,
                                   art.trackOn, art.trackOff);
  eng::GameObject& pill = toggle->gameObject();
  constexpr float kNoteUnits = 24;
  // Note and number are children of the pill, so its canvas group fades them with it. Around the
  // centre the note spans -25 to -1 and the number's box 0 to 28, so they don't overlap.
  eng::GameObject* note = PlacedChild(pill, pill.name() + "Note", {0.5f, 0.5f}, {-13, 0}, {kNoteUnits, kNoteUnits});
  kit::AddIcon(*note, "music_note", palette::kInk, kNoteUnits)->SetRaycastTarget(false);
  eng::GameObject* number = PlacedChild(pill, pill.name() + "Label", {0.5f, 0.5f}, {14, 0}, {28, size.y});
  AddText(*number, std::to_string(index + 1), 26, palette::kInk)->SetRaycastTarget(false);
  return toggle;
}

// A row of the panel: its label on the left, in the room its toggles leave.
eng::GameObject* AddRow(eng::GameObject& window, int index, const std::string& labelKey, float togglesWidth) {
  // Row 0 has its top 112 units below the window's top; row 10 starts at 712 and ends at 772,
  // which leaves the bottom margin of 44.
  eng::GameObject* row = window.CreateChild("SettingRow_" + labelKey);
  row->transform().Place({0, 1}, {0, 1}, {0, 1},
                         {kRowStartX, -kFirstRowTop - static_cast<float>(index) * kRowHeight}, {kRowWidth, kRowHeight});
  eng::GameObject* label =
      PlacedChild(*row, labelKey + "Label", {0, 0.5f}, {0, 0}, {kRowWidth - togglesWidth - kLabelGap, kRowHeight});
  // The text starts empty because LocalizedText is given the key to fill it from. Wrapping keeps a
  // long translation inside the room left beside the toggles.
  AddText(*label, "", 25, palette::kInk, eng::TextAlignment::MiddleLeft)->SetWrap(true);
  label->AddComponent<LocalizedText>()->key = labelKey;
  return row;
}

}  // namespace

// The play list is kept as a plain pointer and not owned here, so it must outlive its use by the
// controller. The clips are moved into the controller.
SettingController* BuildSettingPanel(eng::GameObject& canvas, SoundPlayList* playList,
                                     std::vector<eng::AudioClipPtr> bgmClips) {
  eng::GameObject* panel = FullChild(canvas, "SettingPanel");
  auto* settings = panel->AddComponent<SettingController>();
  settings->soundPlayList = playList;
  settings->bgmClips = std::move(bgmClips);

  // The dimming background catches taps so nothing behind the panel reacts.
  eng::GameObject* background = FullChild(*panel, "SettingBackground");
  settings->background = AddImage(*background, palette::kDim);
  background->SetActive(false);

  // On a 960-unit canvas the window's top is 86 units below the screen's top, just under the gear,
  // which ends at 80.
  eng::GameObject* window = PlacedChild(*panel, "SettingContents", {0.5f, 0.5f}, {0, -14}, kWindowSize);
  kit::AddSprite(*window, "window", palette::kPanel);
  window->AddComponent<eng::RectMask>();  // rows slide in from inside the window
  settings->animationContents = window;
  // Background and window both start inactive, so at first the gear is all that shows of the
  // panel.
  window->SetActive(false);

  eng::GameObject* title = PlacedChild(*window, "SettingTitle", {0.5f, 1}, {0, -28}, {300, 56});
  AddText(*title, "", 34, palette::kInk);
  title->AddComponent<LocalizedText>()->key = "setting_title";

  eng::GameObject* line = PlacedChild(*window, "SettingLine", {0.5f, 1}, {0, -96}, {kRowWidth, 3});
  AddImage(*line, palette::kAccent);
  // Flattened to no height, the line stays invisible until it is scaled up through lineTf.
  line->transform().SetLocalScale({1, 0, 1});
  settings->lineTf = &line->transform();

  eng::Button* close = kit::AddKitButton(*window, "SettingCloseButton", {1, 1}, {-24, -26}, {60, 60},
                                         {.plate = palette::kAccent, .ink = palette::kAccentInk, .icon = "close",
                                          .labelKey = "", .iconUnits = 30});
  close->onClick().AddListener([settings] { settings->OnCloseButtonClick(); });
  // Squeezed to no width in the same way, and opened through closeButtonTf.
  close->transform().SetLocalScale({0, 1, 1});
  settings->closeButtonTf = &close->transform();

  const TogglePictures art = MakePictures();
  std::vector<eng::GameObject*> rowObjects;
  const float chipsWidth = 3 * setting_art::kChipUnits + 2 * kChipGap;
  const float tracksWidth = 3 * setting_art::kTrackUnits.x + 2 * kChipGap;
  // All rows must exist before the toggles below are attached by index. The width passed here only
  // reserves room beside the label, so it has to match the toggles the row gets later: three
  // pills, three chips or one switch.
  for (int i = 0; i < kRowCount; ++i) {
    const float togglesWidth = i == kTracksRow       ? tracksWidth
                               : i == kFillColourRow ? chipsWidth
                                                     : setting_art::kSwitchUnits.x;
    rowObjects.push_back(AddRow(*window, i, kRows[i], togglesWidth));
    // Stored from top to bottom, in the order of kRows.
    settings->moveObjTfs.push_back(&rowObjects.back()->transform());
  }

  namespace Keys = PreferenceKeys;
  settings->musicToggle = AddSwitch(*rowObjects[0], Keys::kUseMusic, art);
  // Each track has a preference key of its own, unlike the fill colours, which share one.
  settings->bgm1Toggle = AddTrack(*rowObjects[kTracksRow], Keys::kUseBGM1, 0, art);
  settings->bgm2Toggle = AddTrack(*rowObjects[kTracksRow], Keys::kUseBGM2, 1, art);
  settings->bgm3Toggle = AddTrack(*rowObjects[kTracksRow], Keys::kUseBGM3, 2, art);

  // Pointers to the controller's fields, so that the loop can assign each toggle to its own field.
  ToggleButton** colors[] = {&settings->color1Toggle, &settings->color2Toggle, &settings->color3Toggle};
  const eng::Vec2 chip{setting_art::kChipUnits, setting_art::kChipUnits};
  for (int i = 0; i < 3; ++i) {
    // The three toggles stand for values of a single preference, so a number from 1 to 3 keeps
    // their object names apart.
    const std::string n = std::to_string(i + 1);
    // The swatch sits inside the toggle, so the toggle's group fades it too.
    *colors[i] = AddToggle(*rowObjects[kFillColourRow], "Toggle_" + std::string(PreferenceKeys::kMapColorIndex.name) + "_" + n, ChipOffset(i), chip, art.ringOn, art.ringOff);
    // A thin dark edge keeps a light fill colour visible on the white window.
    eng::GameObject* edge =
        PlacedChild((*colors[i])->gameObject(), "SwatchEdge_" + n, {0.5f, 0.5f}, {0, 0}, chip * 0.64f + eng::Vec2{4, 4});
    // Created before the swatch so that it is drawn beneath it. It is 4 units larger in each
    // direction, which leaves a rim of 2 all round. Neither picture takes touches, so a tap
    // reaches the toggle's button.
    kit::AddSprite(*edge, "dot_on", ExpansionMethod::NewAlpha(palette::kInk, 0.45f))->SetRaycastTarget(false);
    eng::GameObject* swatch =
        PlacedChild((*colors[i])->gameObject(), "Swatch_" + n, {0.5f, 0.5f}, {0, 0}, chip * 0.64f);
    kit::AddSprite(*swatch, "dot_on", kFillColors[i])->SetRaycastTarget(false);
  }
  settings->soundToggle = AddSwitch(*rowObjects[2], Keys::kUseSound, art);
  settings->mapColorToggle = AddSwitch(*rowObjects[3], Keys::kUseMapColor, art);
  settings->autoCheckToggle = AddSwitch(*rowObjects[5], Keys::kAutoCheck, art);
  settings->autoFillToggle = AddSwitch(*rowObjects[6], Keys::kAutoFill, art);
  settings->zoomToggle = AddSwitch(*rowObjects[7], Keys::kUseZoom, art);
  settings->oneHandModeToggle = AddSwitch(*rowObjects[8], Keys::kUseOneHandMode, art);
  settings->loupeToggle = AddSwitch(*rowObjects[9], Keys::kUseLoupe, art);
  settings->largeCluesToggle = AddSwitch(*rowObjects[10], Keys::kUseLargeClues, art);

  // Last, so it stays above the dimming and a second tap closes the panel.
  eng::Button* gear = kit::AddKitButton(*panel, "SettingButton", {1, 1}, {-24, -16}, {64, 64},
                                        {.plate = palette::kAccent, .ink = palette::kAccentInk, .icon = "settings",
                                         .labelKey = "", .iconUnits = 34});
  gear->onClick().AddListener([settings] { settings->OnSettingButtonClick(); });
  settings->setButton = &gear->gameObject();
  // The gear gets its own canvas group, separate from the window, so it can be faded or locked
  // alone.
  settings->setButtonGroup = gear->gameObject().AddComponent<eng::CanvasGroup>();
  return settings;
}

}  // namespace scenes
