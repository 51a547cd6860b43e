/*
 * Plays silent clips on a simulated audio device and checks which sources sound, for how long, and
 * what the log says. SoundTest covers the sound manager's effects and music; PlayListTest reuses
 * its engine and scene for a list of tracks that takes turns. Time passes only when a test runs
 * frames, so a check right after a call sees what that call did by itself. The last test needs no
 * engine and checks how chapters map to tracks.
 */
#include <gtest/gtest.h>

#include "engine/audio/engine_audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ui/main_bgm_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/sound/sound_play_list.h"

namespace {

using eng::AudioClip;
using eng::AudioClipPtr;

// A silent clip of the given length at 1 kHz, enough for timing on the simulated device.
AudioClipPtr Clip(const std::string& name, float seconds = 1.0f) {
  // At 1000 samples a second the length in seconds times 1000 is the sample count: 0.5 gives 500
  // zeros.
  return AudioClip::FromSamples(name, 1, 1000,
                                std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0))
      .value();
}

class SoundTest : public ::testing::Test {
 protected:
  // The engine is declared first because the audio and the scene below are initialized from it,
  // and members are built in the order of declaration.
  eng::Engine engine;
  eng::EngineAudio audio{engine, {eng::AudioBackend::Simulated, {}}};
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;

  // The clip lists are filled before Initialize runs. Effects are found by clip name, so an effect
  // without a clip here takes the warning path.
  SoundMgr& MakeSoundMgr() {
    auto* mgr = scene.CreateObject("SoundMgr")->AddComponent<SoundMgr>();
    mgr->efxClips = {Clip("basic_button"), Clip("wrong", 0.5f)};
    mgr->bgmClips = {Clip("theme", 3.0f), Clip("other", 3.0f)};
    mgr->Initialize();
    return *mgr;
  }
  // Counts the effect sources sounding now; the music source is not among them.
  int Playing(const SoundMgr& mgr) {
    int n = 0;
    for (auto* s : mgr.EfxSources()) n += s->IsPlaying() ? 1 : 0;
    return n;
  }
};

TEST_F(SoundTest, TheEleventhEffectIsDroppedSilently) {
  SoundMgr& mgr = MakeSoundMgr();
  // Ten effects can sound at once. The eleventh finds no free source and must neither cut off a
  // running one nor write to the log.
  for (int i = 0; i < 11; ++i) mgr.PlayEfx(Efx::kButton);
  EXPECT_EQ(Playing(mgr), 10);
  EXPECT_TRUE(log.Entries().empty());
  // The button clip lasts 1 second, so 1.1 seconds is enough for all ten to run out.
  eng::RunSeconds(engine, 1.1f);
  EXPECT_EQ(Playing(mgr), 0) << "each source plays for the clip's length";
}

TEST_F(SoundTest, SoundSwitchStopsEffectsAndAMissingNameWarns) {
  SoundMgr& mgr = MakeSoundMgr();
  mgr.PlayEfx(Efx::kWrong);
  mgr.SetUseEfxSound(false);
  EXPECT_EQ(Playing(mgr), 0);
  // With the switch off a new request is refused too, besides the running effect having been
  // stopped.
  mgr.PlayEfx(Efx::kWrong);
  EXPECT_EQ(Playing(mgr), 0);
  mgr.SetUseEfxSound(true);
  EXPECT_EQ(Playing(mgr), 0) << "switching back on restarts nothing";

  mgr.PlayEfx(Efx::kBack);  // an effect whose clip the scene did not load
  EXPECT_EQ(log.Messages(eng::LogLevel::Warning),
            std::vector<std::string>{"FindEfx A7 을 찾을수 없습니다."});
  EXPECT_EQ(Playing(mgr), 0);
}

TEST_F(SoundTest, StopEfxByNameStopsOnlyTheFirstSourcePlayingIt) {
  SoundMgr& mgr = MakeSoundMgr();
  mgr.PlayEfx(Efx::kWrong);
  // The first effect is still sounding, so this one takes the next source, index 1. Both play the
  // same clip, which makes stopping by name ambiguous.
  mgr.PlayEfxUsingPitch(Efx::kWrong);
  // The pitch may differ from call to call, so the test checks its range of 0.98 to 1.02 and not
  // one value.
  const float pitch = mgr.EfxSources()[1]->Pitch();
  EXPECT_GE(pitch, 0.98f);
  EXPECT_LE(pitch, 1.02f);
  mgr.StopEfx(Efx::kWrong);
  EXPECT_FALSE(mgr.EfxSources()[0]->IsPlaying());
  EXPECT_TRUE(mgr.EfxSources()[1]->IsPlaying());
}

TEST_F(SoundTest, MusicThatAlreadyPlaysIsNotRestarted) {
  SoundMgr& mgr = MakeSoundMgr();
  mgr.PlayBgm("theme");
  // One second into a clip of 3 seconds, the music can't have ended by itself. A restart would put
  // the time back near 0, which the check for more than 0.9 catches.
  eng::RunSeconds(engine, 1.0f);
  mgr.PlayBgmNonOverLab("theme");
  EXPECT_GT(mgr.BgmSource()->source().Time(), 0.9);
  mgr.PlayBgmNonOverLab("other");
  EXPECT_EQ(mgr.GetPlayingBgmName(), "other");
  mgr.StopBgm();
  EXPECT_EQ(mgr.GetPlayingBgmName(), std::nullopt);
}

// Adds a play list to the scene of SoundTest. The list starts empty in each test, and its tracks
// last half a second so that several fit into a short run.
class PlayListTest : public SoundTest {
 protected:
  void SetUp() override {
    list = scene.CreateObject("PlayList")->AddComponent<SoundPlayList>();
    list->Initialize(nullptr);
  }
  std::string Current() const { return list->Source()->Clip() ? list->Source()->Clip()->Name() : ""; }
  SoundPlayList* list = nullptr;
  AudioClipPtr one = Clip("track1", 0.5f), two = Clip("track2", 0.5f), three = Clip("track3", 0.5f);
};

TEST_F(PlayListTest, StartsWithTheTrackAfterTheCurrentOneAndGoesRound) {
  list->AddSound(one);
  list->AddSound(two);
  list->AddSound(three);
  list->AddSound(two);  // already there: nothing changes
  EXPECT_EQ(list->PlayList().size(), 3u);
  // The list counts as playing as soon as it has tracks, before a frame has run.
  EXPECT_TRUE(list->IsPlaying());
  std::vector<std::string> heard;
  // A name is noted only when it differs from the last one, so the 120 frames shrink to the order
  // of the tracks. The fourth entry shows the wrap from the end of the list back to its start.
  for (int frame = 0; frame < 120; ++frame) {
    engine.Frame(eng::kFixedStep);
    if (heard.empty() || heard.back() != Current()) heard.push_back(Current());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"track2", "track3", "track1", "track2"}));
}

TEST_F(PlayListTest, RemovingThePlayingTrackMovesOnAndAnEmptyListIsSilent) {
  list->AddSound(one);
  list->AddSound(two);
  list->AddSound(three);
  engine.Frame(eng::kFixedStep);
  ASSERT_EQ(Current(), "track2");
  list->RemoveSound(two);
  EXPECT_FALSE(list->Source()->IsPlaying()) << "the removed track stops";
  // Removal steps back to the track before the removed one without starting it. The next frame
  // then steps forward as usual and lands on track3, so no track is skipped.
  EXPECT_EQ(Current(), "track1");
  engine.Frame(eng::kFixedStep);
  EXPECT_EQ(Current(), "track3");

  list->RemoveSound(one);
  list->RemoveSound(three);
  EXPECT_FALSE(list->IsPlaying());
  EXPECT_FALSE(list->Source()->IsPlaying());
  list->AddSound(two);
  engine.Frame(eng::kFixedStep);
  EXPECT_EQ(Current(), "track2") << "a single track repeats";
  EXPECT_TRUE(list->Source()->IsPlaying());
}

TEST(ChapterTrackTest, ChaptersShareTracksAsTheTableSays) {
  // The position is the chapter and the value its track: chapters 4 and 6 share track 4, chapters
  // 8 and 9 share track 7.
  const int expected[] = {0, 1, 2, 3, 4, 5, 4, 6, 7, 7, 8};
  for (int chapter = 0; chapter <= 10; ++chapter) EXPECT_EQ(ChapterTrackIndex(chapter, 9), expected[chapter]);
  // With 9 tracks the last index is 8, so a chapter past the table gets 8 and a negative one gets
  // 0.
  EXPECT_EQ(ChapterTrackIndex(14, 9), 8);
  EXPECT_EQ(ChapterTrackIndex(-3, 9), 0);
}

}  // namespace
