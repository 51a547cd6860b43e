/*
 * Drives the visual effects through simulated time and checks what they leave on screen. The
 * flip-book and scroll arithmetic is tested first as free functions, with no engine. The fixture
 * tests then build small object trees, start an effect, run the engine for some seconds or frames
 * and read back textures, alpha, scale or position. Many waits end slightly past or before an
 * expected change, so altering an effect's timing means moving these waits too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/tween/engine_tweens.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "game/support/safe_kill_tween.h"
#include "game/ui/effects/click_effect.h"
#include "game/ui/effects/fade_animation.h"
#include "game/ui/effects/flip_book.h"
#include "game/ui/effects/scroll_step.h"
#include "game/ui/effects/scrolling_image.h"
#include "game/ui/effects/sprite_animation.h"
#include "game/support/sprite_swap.h"
#include "game/ui/effects/starfire.h"

namespace {

using Ubo::AnimationType;

// The frames a flip-book shows over `changes` frame changes, starting with frame 0.
std::vector<int> Frames(int count, AnimationType type, int changes) {
  // Half a second is added per call against a frame time of one second, so two calls make one
  // change, hence changes * 2 below. The loop also ends when the state stops playing, which cuts a
  // Once run short. The picker returns n - 1, so Random lands on the last frame each time.
  Ubo::FlipBookState state{.isPlaying = true};
  std::vector<int> shown{state.frameIndex};
  for (int i = 0; i < changes * 2 && state.isPlaying; ++i)
    if (Ubo::AdvanceFlipBook(state, count, type, 1.0f, 0.5f, [](int n) { return n - 1; })) shown.push_back(state.frameIndex);
  return shown;
}

TEST(FlipBook, StepsThroughFramesByType) {
  EXPECT_EQ(Frames(3, AnimationType::Loop, 5), (std::vector<int>{0, 1, 2, 0, 1, 2}));
  // The turn does not repeat the end frame: 3 is followed by 2, and 0 by 1.
  EXPECT_EQ(Frames(4, AnimationType::PingPong, 9), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3}));
  EXPECT_EQ(Frames(2, AnimationType::PingPong, 4), (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(Frames(3, AnimationType::Once, 5), (std::vector<int>{0, 1, 2}));
  // A change that picks the frame already shown still counts as a change, or the list would hold
  // just 0 and 2.
  EXPECT_EQ(Frames(3, AnimationType::Random, 3), (std::vector<int>{0, 2, 2, 2})) << "the same frame may come again";
}

TEST(FlipBook, OneFrameStaysAndNoFramesDoNotPlay) {
  for (AnimationType type : {AnimationType::Loop, AnimationType::PingPong, AnimationType::Random}) {
    Ubo::FlipBookState state{.isPlaying = true};
    // Ten calls of 0.6 s pass six frame times without reporting a change. The null picker means a
    // Random book of one frame must not ask for a number.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Ubo::AdvanceFlipBook(state, 1, type, 1.0f, 0.6f, nullptr));
    EXPECT_EQ(state.frameIndex, 0);
    EXPECT_TRUE(state.isPlaying);
  }
  Ubo::FlipBookState none{.isPlaying = true};
  // With no frames there is no valid index to show, so the call itself switches playing off.
  EXPECT_FALSE(Ubo::AdvanceFlipBook(none, 0, AnimationType::Loop, 1.0f, 5.0f, nullptr));
  EXPECT_FALSE(none.isPlaying);
}

TEST(FlipBook, ALongFrameChangesOneFrameAndKeepsTheRest) {
  Ubo::FlipBookState state{.isPlaying = true};
  // The 5 s would cover two frames of 2 s, but one call makes one change. The timer keeps 5 - 2 =
  // 3 s, so the surplus is carried over and not dropped.
  EXPECT_TRUE(Ubo::AdvanceFlipBook(state, 5, AnimationType::Loop, 2.0f, 5.0f, nullptr));
  EXPECT_EQ(state.frameIndex, 1);
  EXPECT_FLOAT_EQ(state.timer, 3.0f);
}

TEST(ScrollStep, WrapsBehindTheOtherCopyEvenAfterALongFrame) {
  struct Case {
    float x, speed, dt, width, expected;
  };
  // The expected value is x - speed * dt, brought into the range above -width and up to width by
  // whole spans of 2 * width. For the fourth row, 0 - 4000 = -4000, and three spans of 1600 bring
  // it to 800. For the sixth, 0 + 900 = 900 is past 800, and one span less gives -700.
  const Case cases[] = {
      {0, 10, 80, 800, 800},       // reaches -800 and jumps to 800
      {0, 10, 40, 800, -400},      // half way
      {800, 10, 1, 800, 790},
      {0, 10, 400, 800, 800},      // five widths in one frame: 2.5 spans of 1600
      {-799, 10, 0.2f, 800, 799},  // passes -800 by 1
      {0, -10, 90, 800, -700},     // scrolling right wraps the other way
      {5, 10, 1, 0, 5},            // no width: stays
  };
  for (const Case& c : cases) {
    const float got = Ubo::ScrollStep(c.x, c.speed, c.dt, c.width);
    // A zero width leaves no range to test, so that row is checked by its value alone.
    if (c.width > 0) {
      // The left end is excluded and the right end included: exactly -width has already jumped to
      // width.
      EXPECT_GT(got, -c.width);
      EXPECT_LE(got, c.width);
    }
    EXPECT_NEAR(got, c.expected, 1e-3f) << c.x << " " << c.dt;
  }
}

class EffectsTest : public ::testing::Test {
 protected:
  eng::GameObject* Object(const std::string& name) { return scene.CreateObject(name); }
  std::shared_ptr<eng::Texture> Picture() { return std::make_shared<eng::Texture>(2, 2); }

  // Declared before tweens and scene, which are built from it. Members are destroyed in reverse
  // order, so the engine outlives both.
  eng::Engine engine;
  eng::EngineTweens tweens{engine};
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;
};

TEST_F(EffectsTest, SpriteAnimationOnceShowsEachFrameForItsTimeAndStopsOnTheLast) {
  eng::GameObject* object = Object("Anim");
  auto* image = object->AddComponent<eng::RawImage>();
  auto* anim = object->AddComponent<Ubo::SpriteAnimation>();
  anim->textures = {Picture(), Picture(), Picture()};
  anim->animationType = AnimationType::Once;
  anim->PlayAnimation();
  // The first picture is there as soon as PlayAnimation() returns, before a frame has run.
  EXPECT_EQ(image->texture(), anim->textures[0]);
  // Pictures change about every 2 s. The extra 0.05 s puts the three checks at 2.05, 4.05 and 6.05
  // s, just past a change, so frame rounding cannot tip them.
  eng::RunSeconds(engine, 2.05f);
  EXPECT_EQ(image->texture(), anim->textures[1]);
  eng::RunSeconds(engine, 2.0f);
  EXPECT_EQ(image->texture(), anim->textures[2]);
  // The last picture gets its full time before playing ends, and it stays on the image afterwards.
  eng::RunSeconds(engine, 2.0f);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(image->texture(), anim->textures[2]);
}

TEST_F(EffectsTest, SpriteAnimationWithoutFramesOrImagesWarnsOnceAndDoesNotPlay) {
  eng::GameObject* bare = Object("NoImages");
  auto* noImages = bare->AddComponent<Ubo::SpriteAnimation>();
  // This object has a picture but no image to show it on; the one below has an image but no
  // pictures. Either lack must prevent playing.
  noImages->textures = {Picture()};
  noImages->PlayAnimation();
  // The repeated call must not warn again: the two warnings expected at the end are one for each
  // component.
  noImages->PlayAnimation();
  eng::GameObject* empty = Object("NoFrames");
  empty->AddComponent<eng::RawImage>();
  auto* noFrames = empty->AddComponent<Ubo::SpriteAnimation>();
  noFrames->PlayAnimation();
  eng::RunFrames(engine, 3);
  EXPECT_FALSE(noImages->IsPlaying());
  EXPECT_FALSE(noFrames->IsPlaying());
  EXPECT_EQ(log.Messages(eng::LogLevel::Warning).size(), 2u);
}

TEST_F(EffectsTest, SpriteAnimationWithFadeCrossFadesBetweenTwoImages) {
  eng::GameObject* object = Object("Anim");
  auto* back = object->CreateChild("Back")->AddComponent<eng::RawImage>();
  // Created after Back, which makes it the second image, the one that takes the first frame.
  auto* front = object->CreateChild("Front")->AddComponent<eng::RawImage>();
  auto* anim = object->AddComponent<Ubo::SpriteAnimation>();
  anim->textures = {Picture(), Picture()};
  anim->useFade = true;
  anim->PlayAnimation();  // the first frame fades in on the second image
  eng::RunSeconds(engine, 1.0f);
  EXPECT_EQ(front->texture(), anim->textures[0]);
  EXPECT_NEAR(front->color().a, 1.0f, 1e-3f);
  EXPECT_NEAR(back->color().a, 0.0f, 1e-3f);
  // Now 2.25 s in, about a quarter second after the change, so both images should be partly
  // transparent. The bounds are wide because only the middle of the cross-fade is being checked,
  // not its curve.
  eng::RunSeconds(engine, 1.25f);  // frame 1 begins: the back image takes it and fades in
  EXPECT_EQ(back->texture(), anim->textures[1]);
  EXPECT_GT(back->color().a, 0.05f);
  EXPECT_LT(back->color().a, 0.95f);
  EXPECT_LT(front->color().a, 0.95f);
  // At 2.75 s the fade is over and the two images have swapped roles.
  eng::RunSeconds(engine, 0.5f);
  EXPECT_NEAR(back->color().a, 1.0f, 1e-3f);
  EXPECT_NEAR(front->color().a, 0.0f, 1e-3f);
}

TEST_F(EffectsTest, ScrollingImageNeedsTwoCopiesAndMovesBothLeft) {
  eng::GameObject* root = Object("Scroll");
  auto* one = root->AddComponent<Ubo::ScrollingImage>();
  // One copy could not cover the gap it leaves when it wraps, so Play() refuses and warns.
  one->transfromsToScroll = {&root->CreateChild("A")->transform()};
  one->Play();
  EXPECT_FALSE(one->IsPlaying());
  ASSERT_EQ(log.Messages(eng::LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(eng::LogLevel::Warning)[0].find("needs two copies"), std::string::npos);

  eng::GameObject* pair = Object("Pair");
  auto* scroll = pair->AddComponent<Ubo::ScrollingImage>();
  eng::RectTransform& a = pair->CreateChild("A")->transform();
  eng::RectTransform& b = pair->CreateChild("B")->transform();
  a.SetSizeDelta({800, 100});
  b.SetSizeDelta({800, 100});
  // Gives the second copy a height of its own; the first starts at 0 and must take over 30.
  b.SetAnchoredPosition({0, 30});
  scroll->transfromsToScroll = {&a, &b};
  scroll->Play();
  ASSERT_TRUE(scroll->IsPlaying());
  EXPECT_FLOAT_EQ(scroll->Width(), 800);
  eng::RunSeconds(engine, 10.0f);
  // Ten seconds move the pair 100 to the left. The second copy was left at x = 0 but is expected
  // at 800 - 100 = 700, so Play() has to place it one width to the right of the first.
  EXPECT_NEAR(a.anchoredPosition().x, -100, 0.5f);
  EXPECT_NEAR(b.anchoredPosition().x, 700, 0.5f);
  EXPECT_FLOAT_EQ(a.anchoredPosition().y, 30) << "both share the second copy's height";
}

TEST_F(EffectsTest, FadeAnimationPulsesWhileEnabledAndRestartsFromTransparent) {
  eng::GameObject* object = Object("Glow");
  auto* graphic = object->AddComponent<eng::Graphic>();
  // The object is inactive while the component is added, so that fader is already set when
  // activation starts the fade.
  object->SetActive(false);
  auto* fade = object->AddComponent<FadeAnimation>();
  fade->fader = graphic;
  object->SetActive(true);
  eng::RunSeconds(engine, 2.0f);
  EXPECT_NEAR(graphic->color().a, 1.0f, 0.02f);
  eng::RunSeconds(engine, 1.0f);
  // Three seconds in, the pulse is past its peak. This value tells pausing, which keeps it, from
  // restarting, which returns to 0.
  const float falling = graphic->color().a;
  EXPECT_LT(falling, 0.9f);
  object->SetActive(false);
  eng::RunSeconds(engine, 0.5f);
  EXPECT_FLOAT_EQ(graphic->color().a, falling) << "paused while disabled";
  object->SetActive(true);
  EXPECT_NEAR(graphic->color().a, 0.0f, 1e-4f);
}

TEST_F(EffectsTest, AnEndlessFadeOfNoLengthShowsTheGraphicAndLeavesTheFrameLoopFree) {
  eng::GameObject* object = Object("Glow");
  auto* graphic = object->AddComponent<eng::Graphic>();
  object->SetActive(false);
  auto* fade = object->AddComponent<FadeAnimation>();
  fade->fader = graphic;
  // An endless loop of zero length never uses up any of a frame's time, so it must not be run as a
  // tween. That RunFrames() returns at all is part of the test.
  fade->duration = 0.0f;
  object->SetActive(true);
  eng::RunFrames(engine, 5);
  EXPECT_FLOAT_EQ(graphic->color().a, 1.0f);
  EXPECT_FALSE(fade->FadeTween().IsActive());
}

TEST_F(EffectsTest, ClickEffectGrowsFromTheLastTapBlocksInputAndIgnoresASecondTap) {
  eng::GameObject* page = Object("Page");
  auto* burst = page->CreateChild("Burst");
  auto* blocker = page->CreateChild("Blocker");
  auto* effect = page->AddComponent<ClickEffect>();
  effect->target = &burst->transform();
  effect->rayCastBlocker = blocker;
  int completed = 0;
  effect->OnAnimationCompleted = [&completed] { ++completed; };
  // SetUp() has to hide the burst, which is created active.
  effect->SetUp();
  EXPECT_FALSE(burst->activeSelf());
  // Posted events are handled when a frame runs, so the frame below must pass before
  // PlayAnimation() can use the position of this tap.
  engine.Post(eng::PointerEvent{0, eng::PointerPhase::Down, {120, 300}});
  engine.Post(eng::PointerEvent{0, eng::PointerPhase::Up, {120, 300}});
  eng::RunFrames(engine, 1);
  effect->PlayAnimation();
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_EQ(burst->transform().position(), (eng::Vec2{120, 300}));
  eng::RunSeconds(engine, 0.25f);
  // Taken in mid-growth: a restart by the second call would drop the scale below this value.
  const float midScale = burst->transform().localScale().x;
  effect->PlayAnimation();  // ignored: no restart
  eng::RunFrames(engine, 1);
  EXPECT_GE(burst->transform().localScale().x, midScale);
  eng::RunSeconds(engine, 0.3f);
  // PlayAnimation() was called twice, but the ignored call must not bring a second completion.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_NEAR(burst->transform().localScale().x, 10.0f, 1e-3f);
  effect->PlayAnimation();  // a new burst starts from the small scale again
  eng::RunFrames(engine, 1);
  EXPECT_LT(burst->transform().localScale().x, 2.0f);
}

TEST_F(EffectsTest, SparksReturnToTheirPoolOnceAndRestartWhenPlayedAgain) {
  eng::GameObject* area = Object("Sparks");
  area->transform().SetSizeDelta({200, 100});
  auto* controller = area->AddComponent<StarfireController>();
  // The template is a function that builds a spark under the given parent. The image is set to the
  // filled type with nothing filled, because playing a spark animates the fill.
  controller->starfireTemplate = eng::Prefab<Starfire>([](eng::GameObject& parent) {
    eng::GameObject* spark = parent.CreateChild("Spark");
    auto* image = spark->AddComponent<eng::ImageWidget>();
    image->SetType(eng::ImageWidget::Type::Filled);
    image->SetFillAmount(0.0f);
    return spark->AddComponent<Starfire>();
  });
  controller->Initialize();
  controller->PlayStarfire();
  ASSERT_EQ(controller->Pool()->UseObjs().size(), 1u);
  Starfire* spark = controller->Pool()->UseObjs().front();
  const eng::Vec3 at = spark->transform().localPosition();
  // Sparks are placed around the centre of the area, so a size of 200 by 100 allows at most 100
  // sideways and 50 up or down.
  EXPECT_LE(std::abs(at.x), 100.0f);
  EXPECT_LE(std::abs(at.y), 50.0f);
  auto* image = spark->gameObject().GetComponent<eng::ImageWidget>();
  ASSERT_NE(image, nullptr);
  // By 1.2 s the fill is complete and the fade that follows it has begun.
  eng::RunSeconds(engine, 1.2f);
  EXPECT_NEAR(image->fillAmount(), 1.0f, 1e-3f);
  EXPECT_LT(image->color().a, 1.0f);
  // Played again while fading: back to the starting fill, then filling anew.
  spark->Play({0, 0}, 1.0f, 0.0f, 0.5f, controller->Pool());
  EXPECT_NEAR(image->fillAmount(), 0.0f, 1e-3f);
  EXPECT_NEAR(image->color().a, 1.0f, 1e-3f);
  // Collected while running: it must not come back a second time when its fade ends.
  controller->CollectionAll();
  // Long enough for the replayed fill and fade to have ended, had they gone on after the
  // collection.
  eng::RunSeconds(engine, 2.0f);
  controller->PlayStarfire();
  controller->PlayStarfire();
  // A spark returned twice would sit in the pool twice and be handed out for both plays. Two
  // different pointers show that it was returned once.
  EXPECT_NE(controller->Pool()->UseObjs().front(), *std::next(controller->Pool()->UseObjs().begin()));
}

TEST_F(EffectsTest, TheRandomPlayerWaitsBetweenItsBoundsBeforeEachSpark) {
  eng::GameObject* area = Object("Sparks");
  auto* controller = area->AddComponent<StarfireController>();
  controller->starfireTemplate = eng::Prefab<Starfire>([](eng::GameObject& parent) {
    eng::GameObject* spark = parent.CreateChild("Spark");
    spark->AddComponent<eng::ImageWidget>();
    return spark->AddComponent<Starfire>();
  });
  controller->Initialize();
  auto* player = area->AddComponent<StarfireRandomPlayer>();
  player->starfireController = controller;
  // Equal bounds leave no randomness in the wait: nothing may appear at 0.95 s, and one spark must
  // be there at 1.05 s.
  player->minPlayDuration = 1.0f;
  player->maxPlayDuration = 1.0f;
  eng::RunSeconds(engine, 0.95f);
  EXPECT_TRUE(controller->Pool()->UseObjs().empty());
  eng::RunSeconds(engine, 0.1f);
  EXPECT_EQ(controller->Pool()->UseObjs().size(), 1u);
}

TEST_F(EffectsTest, SafeKillTweenRewindsOrCompletesAndIgnoresDeadTweens) {
  float value = 0.0f;
  // The tween's callbacks refer to the local value, so no tween may still be running when this
  // test returns. Both are killed below.
  auto tween = eng::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                   .SetEase(eng::Ease::Linear);
  eng::RunSeconds(engine, 0.5f);
  // The first flag rewinds and the second completes. Halfway through a linear run to 10 the value
  // is near 5, and rewinding takes it back to 0.
  Utility::SafeKillTween(tween, true, false);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FALSE(tween.IsActive());
  Utility::SafeKillTween(tween, true, true);  // dead: ignored
  // A default tween was never started and must be ignored like a dead one.
  Utility::SafeKillTween(eng::Tween(), false, false);
  bool completed = false;
  auto other = eng::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f)
                   .OnComplete([&] { completed = true; });
  eng::RunFrames(engine, 2);
  // After two frames the value is still far from 4, so completing has to jump to the end and also
  // run OnComplete.
  Utility::SafeKillTween(other, false, true);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(EffectsTest, SpriteSwapShowsTheOnOrOffPicture) {
  eng::GameObject* dot = Object("Dot");
  auto* image = dot->AddComponent<eng::ImageWidget>();
  auto* swap = dot->AddComponent<SpriteSwap>();
  // Picture() makes a new texture on each call, so comparing texture pointers tells the two
  // sprites apart.
  swap->adtivatedSprite = eng::Sprite::Whole(Picture());
  swap->deadtivatedSprite = eng::Sprite::Whole(Picture());
  swap->SetSprite(true);
  EXPECT_EQ(image->sprite()->texture, swap->adtivatedSprite.texture);
  swap->SetSprite(false);
  EXPECT_EQ(image->sprite()->texture, swap->deadtivatedSprite.texture);
  EXPECT_EQ(swap->Image(), image);
}

}  // namespace
