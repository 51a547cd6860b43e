/*
 * Drives a real settings panel with simulated finger taps and checks what reaches the preference
 * store, the board's pending marks, the play list and the screen. A test that needs particular
 * stored values puts them into the shared preference store first, then calls Build, which creates
 * the scene and initializes the panel from them. Open and Tap post pointer events, and engine
 * frames must run before the input and the panel's animation take effect. Toggle and Pending read
 * the resulting state through pointers that Build fills in, so Build has to come before them.
 */
#include "game/input/setting_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/engine_audio.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/ui_frame.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/setting_change_controller.h"
#include "game/input/toggle_button.h"
#include "game/sound/sound_play_list.h"
#include "scenes/setting_panel_builder.h"
#include "scenes/ui_build.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace {

using Setting = SettingChangeController::Setting;

// The engine, scene, log and data directory are inherited. Creating the panel is left to Build
// rather than SetUp, so that a test can store preferences before the panel reads them.
class SettingControllerTest : public Gridlo::testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    engine.SetScreenSize({540, 960});
  }

  // The real panel on a canvas, with the board its pending marks belong to.
  void Build() {
    catalogue = scene.CreateObject("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
    board = scene.CreateObject("Board")->AddComponent<Gridlo::GridloController>();
    // Links the catalogue to the same board the panel gets below, so both refer to one set of
    // pending marks.
    catalogue->gridloController = board;
    eng::GameObject* canvas = scenes::MakeCanvas(scene, "Canvas");
    playList = scene.CreateObject("PlayList")->AddComponent<SoundPlayList>();
    // Each clip is 100 silent samples, which is enough because the tests compare clip identity and
    // not sound. Track n is clips[n - 1], so "Toggle_UseBGM_3" stands for clips[2].
    for (int i = 1; i <= 3; ++i)
      clips.push_back(
          eng::AudioClip::FromSamples("playlist_" + std::to_string(i), 1, 22050, std::vector<std::int16_t>(100)).value());
    panel = scenes::BuildSettingPanel(*canvas, playList, clips);
    panel->gridloController = board;
    // Subscribed before Initialize, because the panel announces the stored sound setting while it
    // starts up and that first value would otherwise be missed.
    panel->OnSoundChanged += [this](bool on) { announced.push_back(on); };
    panel->Initialize();
    // Shows the button that Open taps. Without it engine.Find would not return "SettingButton".
    panel->SetActiveButton(true);
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(eng::kFixedStep);
  }
  // Converts at 60 frames a second. The added half rounds to the nearest frame, so a product just
  // under a whole number does not lose one: 0.2 s gives 12 frames and 0.5 s gives 30.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // A finger tap on the object's centre, as a player would.
  void Tap(const std::string& name) {
    // Find does not return hidden objects, so a tap needs its target on screen. The assertion
    // below leaves Tap alone and not the calling test, which carries on with a recorded failure.
    eng::GameObject* object = engine.Find(name);
    ASSERT_NE(object, nullptr) << name;
    eng::UiFrame::Prepare(engine);  // fits the canvas to the screen
    const eng::Vec2 at = object->transform().ScreenBounds().center();
    // Down and Up at the same point are queued together, so the single frame that follows handles
    // the whole tap.
    engine.Post(eng::PointerEvent{0, eng::PointerPhase::Down, at});
    engine.Post(eng::PointerEvent{0, eng::PointerPhase::Up, at});
    Frames(1);
  }
  // The button switches between opening and closing, so call this on a closed panel. The half
  // second lets the opening animation finish before anything else is tapped.
  void Open() {
    Tap("SettingButton");
    Seconds(0.5f);
  }
  // Found through the panel, so hidden toggles are found too.
  ToggleButton& Toggle(const std::string& name) {
    for (const auto& [key, toggle] : panel->Toggles())
      if (toggle->gameObject().name() == name) return *toggle;
    // A wrong name marks the test as failed but still has to return a reference, so the first
    // toggle stands in. This relies on the panel having at least one toggle.
    ADD_FAILURE() << "no toggle " << name;
    return *panel->Toggles().front().toggle;
  }
  SettingChangeController& Pending() { return *board->GetSettingChangeController(); }
  // Start-up itself leaves marks, so a test clears them before checking which ones a tap sets.
  void ClearPending() {
    Pending().Clear();
  }

  // These three work on the inherited engine. As members of the derived class they are destroyed
  // before it.
  eng::EngineTweens tweens{engine};
  eng::EngineAudio audio{engine, {eng::AudioBackend::Simulated, {}}};
  eng::EventSystem events{engine};
  // Null until Build runs. The pointers merely refer to components created in the scene.
  Gridlo::GridloMgr* catalogue = nullptr;
  Gridlo::GridloController* board = nullptr;
  SoundPlayList* playList = nullptr;
  std::vector<eng::AudioClipPtr> clips;
  SettingController* panel = nullptr;
  // Sound announcements in order, beginning with the one made during Initialize.
  std::vector<bool> announced;
};

TEST_F(SettingControllerTest, StartUpShowsTheStoredSettingsAndMarksTheBoardsFourPending) {
  // UseBGM_1, UseBGM_3 and AutoCheck are left out on purpose: their toggles must then show the
  // default, which is on.
  const std::map<std::string, int> stored = {{"UseBGM_2", 0}, {"UseSound", 0}, {"UseMapColor", 0}, {"MapColorIndex", 2},
                                             {"AutoFill", 0}, {"UseZoom", 0},  {"UseOneHandMode", 1},
                                             {"UseLoupe", 0}};
  for (const auto& [key, value] : stored) eng::PreferenceStore::Shared().SetInt(key, value);
  Build();

  const std::map<std::string, bool> shown = {
      {"Toggle_UseBGM_1", true},         {"Toggle_UseBGM_2", false},        {"Toggle_UseBGM_3", true},
      {"Toggle_UseSound", false},        {"Toggle_UseMapColor", false},     {"Toggle_MapColorIndex_1", false},
      {"Toggle_MapColorIndex_2", true},  {"Toggle_MapColorIndex_3", false}, {"Toggle_AutoCheck", true},
      {"Toggle_AutoFill", false},        {"Toggle_UseZoom", false},         {"Toggle_UseOneHandMode", true},
      {"Toggle_UseLoupe", false}};
  for (const auto& [name, on] : shown) EXPECT_EQ(Toggle(name).IsShownOn(), on) << name;
  EXPECT_TRUE(Toggle("Toggle_MapColorIndex_1").IsInteractable()) << "map colour off: a fixed colour can be chosen";
  EXPECT_EQ(announced, std::vector<bool>{false}) << "the listeners learn the stored sound setting";
  // Nothing has been tapped yet, so these marks come from start-up alone.
  for (Setting s : {Setting::AutoCheck, Setting::MapColor, Setting::Zoom, Setting::OneHandeMode})
    EXPECT_TRUE(Pending().IsPending(s)) << static_cast<int>(s);
  EXPECT_FALSE(panel->IsShowing);
  EXPECT_FALSE(engine.Find("SettingContents")) << "the contents are hidden";
}

// Each tap stores at once and the picture follows; only the board's settings wait.
TEST_F(SettingControllerTest, EveryToggleWritesItsPreferenceAtOnce) {
  Build();
  Open();
  ClearPending();
  struct Case {
    const char* toggle;
    const char* key;
    int expected;
    std::optional<Setting> pending;
  };
  // The order matters, since the cases share one panel. Map colour goes off before colour 3 is
  // tapped, because the colour toggles are locked while it is on, and auto-check comes last
  // because switching it off locks map colour.
  const Case cases[] = {
      {"Toggle_UseBGM_1", "UseBGM_1", 0, {}},
      {"Toggle_UseBGM_3", "UseBGM_3", 0, {}},
      {"Toggle_UseSound", "UseSound", 0, {}},
      {"Toggle_AutoFill", "AutoFill", 0, {}},
      {"Toggle_UseZoom", "UseZoom", 0, Setting::Zoom},
      {"Toggle_UseOneHandMode", "UseOneHandMode", 1, Setting::OneHandeMode},
      {"Toggle_UseLoupe", "UseLoupe", 0, {}},  // the next stroke reads it: nothing waits
      {"Toggle_UseMapColor", "UseMapColor", 0, Setting::MapColor},
      {"Toggle_MapColorIndex_3", "MapColorIndex", 3, Setting::MapColor},
      {"Toggle_AutoCheck", "AutoCheck", 0, Setting::AutoCheck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    ClearPending();
    Tap(c.toggle);
    // The fallback of -99 matches no expected value, so a key that was never written fails here
    // instead of passing as a 0.
    EXPECT_EQ(eng::PreferenceStore::Shared().GetInt(c.key, -99), c.expected);
    // Skips the colour case, whose stored 3 is an index and not an on/off flag.
    if (c.expected == 0 || c.expected == 1) {
      EXPECT_EQ(Toggle(c.toggle).IsShownOn(), c.expected == 1);
    }
    // An empty optional equals no setting, so those cases require all four marks to stay clear.
    // Auto-check is the exception with two marks: it sets MapColor as well as its own.
    for (Setting s : {Setting::AutoCheck, Setting::MapColor, Setting::Zoom, Setting::OneHandeMode})
      EXPECT_EQ(Pending().IsPending(s), c.pending == s || (c.pending == Setting::AutoCheck && s == Setting::MapColor))
          << static_cast<int>(s);
  }
  // The first value comes from Initialize, the second from the tap on the sound toggle.
  EXPECT_EQ(announced, (std::vector<bool>{true, false})) << "the sound switch was announced";
  EXPECT_TRUE(panel->IsShowing) << "taps on toggles keep the panel open";
}

TEST_F(SettingControllerTest, MapColourAndAutoCheckLockTheTogglesThatDependOnThem) {
  Build();
  Open();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(Toggle("Toggle_MapColorIndex_" + std::to_string(i)).IsInteractable());
    EXPECT_FALSE(Toggle("Toggle_MapColorIndex_" + std::to_string(i)).IsShownOn());
  }
  Tap("Toggle_MapColorIndex_2");  // locked: ignored
  // While map colour is on the index reads -1, meaning no fixed colour.
  EXPECT_EQ(StorageController::MapColorIndex(), -1);

  Tap("Toggle_UseMapColor");  // off
  EXPECT_TRUE(Toggle("Toggle_MapColorIndex_2").IsInteractable());
  EXPECT_TRUE(Toggle("Toggle_MapColorIndex_1").IsShownOn()) << "colour 1 shows as chosen";
  EXPECT_EQ(StorageController::MapColorIndex(), 1) << "and is the colour the board paints with";
  Tap("Toggle_MapColorIndex_2");
  EXPECT_EQ(StorageController::MapColorIndex(), 2);
  EXPECT_TRUE(Toggle("Toggle_MapColorIndex_2").IsShownOn());
  EXPECT_FALSE(Toggle("Toggle_MapColorIndex_1").IsShownOn());
  Tap("Toggle_UseMapColor");  // on again: the picture's own colours
  EXPECT_EQ(StorageController::MapColorIndex(), -1);
  EXPECT_FALSE(Toggle("Toggle_MapColorIndex_2").IsInteractable());

  Tap("Toggle_AutoCheck");  // off: map colour goes off and is locked
  EXPECT_FALSE(StorageController::UseMapColor());
  EXPECT_FALSE(Toggle("Toggle_UseMapColor").IsInteractable());
  EXPECT_TRUE(Toggle("Toggle_MapColorIndex_1").IsInteractable());
  Tap("Toggle_UseMapColor");
  EXPECT_FALSE(StorageController::UseMapColor()) << "a locked toggle ignores taps";
  Tap("Toggle_AutoCheck");  // on: the toggle is free again, map colour as it was before
  EXPECT_TRUE(Toggle("Toggle_UseMapColor").IsInteractable());
  EXPECT_TRUE(StorageController::UseMapColor()) << "picture colours come back with auto-check";
  EXPECT_FALSE(Toggle("Toggle_MapColorIndex_1").IsInteractable());
  // The state before auto-check goes off is what must return. Here map colour is already off, so
  // switching auto-check off and on again must not turn it on.
  Tap("Toggle_UseMapColor");  // off by the player's choice
  Tap("Toggle_AutoCheck");
  Tap("Toggle_AutoCheck");
  EXPECT_FALSE(StorageController::UseMapColor()) << "and stay off when the player had them off";
}

TEST_F(SettingControllerTest, MusicTogglesAddAndRemoveTheirTracksInTrackOrder) {
  eng::PreferenceStore::Shared().SetInt("UseBGM_1", 0);
  Build();
  EXPECT_EQ(playList->PlayList(), (std::vector<eng::AudioClipPtr>{clips[1], clips[2]}));
  Open();
  Tap("Toggle_UseBGM_1");
  Tap("Toggle_UseBGM_2");
  // A track switched on goes behind those already listed instead of to its numbered place: the
  // list starts as tracks 2, 3, and with 1 added and 2 removed it reads 3, 1.
  EXPECT_EQ(playList->PlayList(), (std::vector<eng::AudioClipPtr>{clips[2], clips[0]}));
  Tap("Toggle_UseBGM_1");
  Tap("Toggle_UseBGM_3");
  EXPECT_TRUE(playList->PlayList().empty()) << "every track may be off";
}

TEST_F(SettingControllerTest, TheMusicSwitchSilencesThePlayListAndLocksTheTracksUntilItComesBack) {
  Build();
  Open();
  ASSERT_TRUE(Toggle("Toggle_UseMusic").IsShownOn());
  // Takes track 2 out first, so that the return of the music can be told apart from a reset to all
  // three tracks.
  Tap("Toggle_UseBGM_2");
  Tap("Toggle_UseMusic");
  EXPECT_EQ(eng::PreferenceStore::Shared().GetInt("UseMusic", -1), 0);
  EXPECT_TRUE(playList->PlayList().empty());
  EXPECT_FALSE(Toggle("Toggle_UseMusic").IsShownOn());
  for (const char* track : {"Toggle_UseBGM_1", "Toggle_UseBGM_2", "Toggle_UseBGM_3"})
    EXPECT_FALSE(Toggle(track).IsInteractable()) << track << ": locked, and it looks it";
  EXPECT_TRUE(Toggle("Toggle_UseBGM_1").IsShownOn()) << "the choice stays in view";
  Tap("Toggle_UseBGM_2");
  EXPECT_EQ(eng::PreferenceStore::Shared().GetInt("UseBGM_2", -1), 0) << "a locked track ignores taps";

  Tap("Toggle_UseMusic");
  EXPECT_EQ(playList->PlayList(), (std::vector<eng::AudioClipPtr>{clips[0], clips[2]})) << "the tracks chosen, in order";
  EXPECT_TRUE(Toggle("Toggle_UseBGM_2").IsInteractable());

  // The last track off turns the music off and keeps that track for when it comes back.
  Tap("Toggle_UseBGM_1");
  Tap("Toggle_UseBGM_3");
  EXPECT_FALSE(Toggle("Toggle_UseMusic").IsShownOn());
  EXPECT_TRUE(playList->PlayList().empty());
  Tap("Toggle_UseMusic");
  // Track 3 was the last one switched off, so it alone returns; track 1, switched off just before
  // it, does not.
  EXPECT_EQ(playList->PlayList(), std::vector<eng::AudioClipPtr>{clips[2]});
}

TEST_F(SettingControllerTest, AFileWithEveryTrackOffStartsWithTheMusicOffAndOnPlaysAllThree) {
  // As the panel with three track toggles and no switch left it.
  for (const char* key : {"UseBGM_1", "UseBGM_2", "UseBGM_3"}) eng::PreferenceStore::Shared().SetInt(key, 0);
  Build();
  EXPECT_FALSE(Toggle("Toggle_UseMusic").IsShownOn()) << "no switch shown on over silence";
  EXPECT_TRUE(playList->PlayList().empty());
  Open();
  Tap("Toggle_UseMusic");
  // With no track chosen, switching the music on selects all three, and the loop below checks that
  // this choice is stored too.
  EXPECT_EQ(playList->PlayList(), clips);
  for (const char* key : {"UseMusic", "UseBGM_1", "UseBGM_2", "UseBGM_3"})
    EXPECT_EQ(eng::PreferenceStore::Shared().GetInt(key, -1), 1) << key;
}

// The animation plays either way from where it is; the panel hides only once the backward
// play reaches the start, and only then are the pending settings handed to the board.
TEST_F(SettingControllerTest, OpeningAndClosingAnimateAndAReversedOpeningHidesAtTheStart) {
  Build();
  Tap("SettingButton");
  EXPECT_TRUE(panel->IsShowing) << "shown as the opening starts";
  // The last of the moving rows stands for the others; it comes to rest at x = 30 when the panel
  // is open.
  eng::RectTransform& row = *panel->moveObjTfs.back();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(row.anchoredPosition().x, 30.0f);
  EXPECT_NEAR(panel->background->color().a, 0.35f, 1e-4);

  Tap("SettingCloseButton");
  // Closing takes longer than 0.2 s but is over after the further 0.3 s, so the two checks bracket
  // its end.
  Seconds(0.2f);
  EXPECT_TRUE(panel->IsShowing) << "still closing";
  Seconds(0.3f);
  EXPECT_FALSE(panel->IsShowing);
  EXPECT_FALSE(engine.Find("SettingBackground"));

  Tap("SettingButton");
  Seconds(0.1f);
  Tap("SettingButton");  // reverses the opening from where it is
  EXPECT_TRUE(panel->IsShowing);
  // IsOpenRequested follows the direction asked for and changes with the tap, while IsShowing
  // stays true until the backward play has finished.
  EXPECT_FALSE(panel->IsOpenRequested());
  Seconds(0.5f);
  EXPECT_FALSE(panel->IsShowing);
  EXPECT_NEAR(panel->background->color().a, 0.0f, 1e-4);
}

TEST_F(SettingControllerTest, BackKeyAndLeavingThePageCloseIt) {
  Build();
  EXPECT_FALSE(panel->Close()) << "nothing to close";
  Open();
  // Close returns whether there was something to close. It starts the closing animation, hence the
  // wait before IsShowing is checked.
  EXPECT_TRUE(panel->Close());
  Seconds(0.5f);
  EXPECT_FALSE(panel->IsShowing);

  Open();
  panel->SetActiveButton(false);  // a page without the button: shut at once
  // No frames run between the call and these checks, so the panel must be shut and its animation
  // rewound within SetActiveButton itself.
  EXPECT_FALSE(panel->IsShowing);
  EXPECT_FALSE(panel->IsOpenRequested());
  EXPECT_NEAR(panel->background->color().a, 0.0f, 1e-4) << "the animation went back to its start";
  EXPECT_FALSE(engine.Find("SettingButton"));
  panel->SetActiveButton(true);
  Open();
  EXPECT_TRUE(panel->IsShowing) << "and opens normally afterwards";
}

TEST_F(SettingControllerTest, AStoredColourIndexOutOfRangeShowsTheDefaultAndWarns) {
  // Map colour has to be off for a fixed colour to show as chosen.
  eng::PreferenceStore::Shared().SetInt("UseMapColor", 0);
  eng::PreferenceStore::Shared().SetInt("MapColorIndex", 7);
  eng::PreferenceStore::Shared().SetInt("UseBGM_3", 5);
  Build();
  EXPECT_TRUE(Toggle("Toggle_MapColorIndex_1").IsShownOn());
  EXPECT_FALSE(Toggle("Toggle_MapColorIndex_3").IsShownOn());
  EXPECT_TRUE(Toggle("Toggle_UseBGM_3").IsShownOn()) << "a track flag of 5 reads as on";
  int warnings = 0;
  // Each match adds 1. The two bad values, index 7 and flag 5, must give one warning each, however
  // often they are read.
  for (const std::string& m : log.Messages(eng::LogLevel::Warning)) warnings += m.starts_with("Preference ");
  EXPECT_EQ(warnings, 2);
}

}  // namespace

TEST_F(SettingControllerTest, ClosingThePanelWritesTheChosenSettingsToDisk) {
  Build();
  Open();
  Tap("Toggle_UseZoom");
  Tap("Toggle_UseSound");
  panel->OnCloseButtonClick();
  Seconds(0.5f);
  ASSERT_FALSE(panel->IsShowing);
  // The game is killed here: the next run reads what is on disk.
  eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
  // The store was just reopened from the data directory, so these values can be off only if
  // closing the panel saved them.
  EXPECT_FALSE(StorageController::UseZoom());
  EXPECT_FALSE(StorageController::UseSound());
}

TEST_F(SettingControllerTest, ALockedSwitchShowsItsLockAndNeverPassesForAnOffOne) {
  // Set before Build, so the lock has to be in place from start-up and not as the result of a tap.
  StorageController::SetUseAutoCheck(false);
  Build();
  const ToggleButton& mapColor = Toggle("Toggle_UseMapColor");
  ASSERT_FALSE(mapColor.IsInteractable());
  ASSERT_NE(mapColor.lockMark, nullptr);
  EXPECT_TRUE(mapColor.lockMark->activeSelf());
  const ToggleButton& autoFill = Toggle("Toggle_AutoFill");
  ASSERT_NE(autoFill.lockMark, nullptr);
  EXPECT_FALSE(autoFill.lockMark->activeSelf()) << "a switch that can be used has no lock";
}
