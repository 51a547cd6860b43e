/*
 * Checks switching between screens and fitting canvases to the shape of the display. The screen
 * manager tests share a fixture with three pages, a fader and a counting component, and drive
 * fades by running the engine for set times. They read the outcome from which pages are active,
 * from the list of shown ids, from the rewind count and from the captured log. The canvas tests
 * first compare the chosen match value for several screen sizes, then turn a live screen and
 * measure where a centred square lands.
 */
#include "game/app/screen_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/raw_image.h"
#include "game/app/canvas_fit.h"
#include "game/app/canvas_fit_follower.h"
#include "engine/widgets/ui_frame.h"

namespace {

using Ubo::ScreenId;

// Counts the calls it receives, so the tests can tell a part reached once from one reached twice
// or not at all.
struct Rewinds : eng::Component, Ubo::IRewindable, Ubo::IInitializeble {
  int rewinds = 0;
  int initializations = 0;
  void Rewind() override { ++rewinds; }
  void Initialize() override { ++initializations; }
};

class ScreenMgrTest : public ::testing::Test {
 protected:
  // The pages, the board, the fader and the callback are all in place before Initialize, which has
  // to reach the parts already hanging under the pages.
  void SetUp() override {
    eng::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    mgr = canvas->AddComponent<Ubo::ScreenMgr>();
    // Page relies on this order for its indices, so change both together.
    for (ScreenId id : {ScreenId::Open, ScreenId::Main, ScreenId::Play}) {
      auto* page = canvas->CreateChild(Ubo::ScreenIdName(id))->AddComponent<Ubo::GameScreen>();
      page->id = id;
      mgr->screens.push_back(page);
    }
    eng::GameObject* hidden = mgr->screens[2]->gameObject().CreateChild("board");
    board = hidden->AddComponent<Rewinds>();
    hidden->SetActive(false);  // inactive when the page initializes, rewound all the same
    eng::GameObject* fader = canvas->CreateChild("Fader");
    mgr->fader = fader->AddComponent<eng::RawImage>();
    mgr->fader->SetColor({0, 0, 0, 1});
    fader->SetActive(false);
    mgr->OnShowed = [this](ScreenId id) { showed.push_back(id); };
    mgr->Initialize();
  }
  // Pages in the order SetUp made them: Open, Main, Play.
  Ubo::GameScreen& Page(ScreenId id) {
    // An id other than Open or Main gives index 2, the Play page, so ask only for the three pages
    // made in SetUp.
    return *mgr->screens.at(id == ScreenId::Open ? 0u : id == ScreenId::Main ? 1u : 2u);
  }

  // Members are built from top to bottom and destroyed in reverse, so the engine exists before the
  // tweens and the scene that need it and outlives the tweens.
  eng::Engine engine;
  eng::EngineTweens tweens{engine};
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;
  Ubo::ScreenMgr* mgr = nullptr;
  Rewinds* board = nullptr;
  std::vector<ScreenId> showed;
};

TEST_F(ScreenMgrTest, InitializesEveryPartOnceAndHidesEveryPage) {
  EXPECT_EQ(board->initializations, 1);
  for (auto* p : mgr->screens) EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_EQ(mgr->ActiveScreen(), nullptr);
}

TEST_F(ScreenMgrTest, AFadedSwitchShowsTheNewPageAtTheMidpoint) {
  // An unfaded switch takes effect within the call, which makes Main the page the fade starts
  // from.
  mgr->ShowScreenById(ScreenId::Main, true, std::nullopt, false, 0.5f);
  // The 0.5 seconds are the length of each half: the fader covers the screen, the page changes at
  // about 0.5, and the fader has cleared at about 1.0.
  mgr->ShowScreenById(ScreenId::Play, true, std::nullopt, true, 0.5f);
  EXPECT_FALSE(mgr->IsFading()) << "set at the sequence's first update, not at the call";
  engine.Frame(eng::kFixedStep);
  EXPECT_TRUE(mgr->IsFading());
  EXPECT_TRUE(mgr->fader->gameObject().activeSelf());

  mgr->ShowScreenById(ScreenId::Open, true, std::nullopt, true, 0.5f);  // dropped silently
  // About 0.4 seconds in, the first half is still running: the old page is up, the fader is more
  // than half opaque and the board has not been rewound.
  eng::RunSeconds(engine, 0.4f);
  EXPECT_TRUE(Page(ScreenId::Main).gameObject().activeSelf());
  EXPECT_GT(mgr->fader->color().a, 0.5f);
  EXPECT_EQ(board->rewinds, 0);

  // Now about 0.55 seconds in, just past the midpoint, so the pages have changed places while the
  // fader is still clearing.
  eng::RunSeconds(engine, 0.15f);
  EXPECT_FALSE(Page(ScreenId::Main).gameObject().activeSelf());
  EXPECT_TRUE(Page(ScreenId::Play).gameObject().activeSelf());
  EXPECT_EQ(mgr->ActiveScreen()->ID(), ScreenId::Play);
  EXPECT_EQ(board->rewinds, 1);
  EXPECT_EQ(showed, (std::vector<ScreenId>{ScreenId::Main, ScreenId::Play}));

  // About 1.05 seconds in, both halves are over, so the fader must be transparent and switched off
  // again.
  eng::RunSeconds(engine, 0.5f);
  EXPECT_FALSE(mgr->IsFading());
  EXPECT_FALSE(mgr->fader->gameObject().activeSelf());
  EXPECT_NEAR(mgr->fader->color().a, 0.0f, 1e-4f);
  EXPECT_EQ(mgr->ActiveScreen()->ID(), ScreenId::Play) << "the dropped request changed nothing";
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ScreenMgrTest, TheSamePageIsNotShownAgainButCanBeRestarted) {
  mgr->ShowScreenById(ScreenId::Play, true, std::nullopt, false, 0.5f);
  mgr->ShowScreenById(ScreenId::Play, true, std::nullopt, false, 0.5f);
  // The first call rewound the board; the second asks for the page already shown and must not
  // rewind it again.
  EXPECT_EQ(board->rewinds, 1);
  mgr->RestartScreen(true, std::nullopt, true, 0.25f);
  // Two halves of 0.25 seconds end at 0.5, so 0.6 covers the whole restart.
  eng::RunSeconds(engine, 0.6f);
  EXPECT_EQ(board->rewinds, 2);
  EXPECT_EQ(showed, (std::vector<ScreenId>{ScreenId::Play, ScreenId::Play}));
}

TEST_F(ScreenMgrTest, WithoutAFaderAFadedSwitchChangesThePageAtOnce) {
  // All the requests below ask for a fade, yet each must be complete when its call returns, as no
  // frame runs until the end.
  mgr->fader = nullptr;
  mgr->ShowScreenById(ScreenId::Main, true, std::nullopt, true, 0.5f);
  EXPECT_EQ(mgr->ActiveScreen()->ID(), ScreenId::Main);
  mgr->ShowScreenById(ScreenId::Play, true, std::nullopt, true, 0.5f);
  mgr->RestartScreen(true, std::nullopt, true, 0.5f);
  EXPECT_EQ(mgr->ActiveScreen()->ID(), ScreenId::Play);
  EXPECT_TRUE(Page(ScreenId::Play).gameObject().activeSelf());
  EXPECT_FALSE(Page(ScreenId::Main).gameObject().activeSelf());
  // One rewind comes from showing Play and one from restarting it; Main does not hold the board.
  EXPECT_EQ(board->rewinds, 2);
  EXPECT_FALSE(mgr->IsFading());
  eng::RunSeconds(engine, 1.0f);  // no fade was left running
  EXPECT_EQ(showed, (std::vector<ScreenId>{ScreenId::Main, ScreenId::Play, ScreenId::Play}));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ScreenMgrTest, AnIdentifierWithoutAPageIsAnError) {
  mgr->ShowScreenById(ScreenId::Main, true, std::nullopt, false, 0.5f);
  // SetUp makes no page for Exit, so the request must log the error and leave Main as the active
  // screen, although a fade was asked for.
  mgr->ShowScreenById(ScreenId::Exit, true, std::nullopt, true, 0.5f);
  EXPECT_EQ(log.Messages(eng::LogLevel::Error),
            std::vector<std::string>{"[ScreenMgr] No Screen exists with the id Exit"});
  EXPECT_EQ(mgr->ActiveScreen()->ID(), ScreenId::Main);
}

TEST(CanvasMatchTest, PortraitNineBySixteenAndNarrowerScaleByWidth) {
  struct Case {
    float width, height, match;
  };
  // Width divided by height decides: 1080 x 1920 is exactly 0.5625 and still gives 0, as does the
  // narrower 1080 x 2340. The wider 1080 x 1800 (0.6) and 1536 x 2048 (0.75) give 1.
  const Case cases[] = {{1080, 1920, 0}, {1080, 1800, 1}, {1080, 2340, 0}, {1536, 2048, 1}, {540, 960, 0}};
  for (const auto& c : cases) EXPECT_EQ(Ubo::CanvasMatchForScreen(c.width, c.height), c.match) << c.width << "x" << c.height;

  eng::Engine engine;
  engine.SetScreenSize({1536, 2048});
  auto* scaler = engine.CreateScene("Main").CreateObject("Canvas")->AddComponent<eng::CanvasScaler>();
  // The call takes no arguments, so it has to find the scaler and the screen size by itself.
  Ubo::FitCanvasScalersToScreen();
  EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

// A phone turned on its side: a board-sized square in the middle of a portrait page stays
// whole on screen, on the page shown and in a popup still closed.
TEST(CanvasMatchTest, FollowerFitsAgainWhenTheScreenTurns) {
  eng::Engine engine;
  engine.SetScreenSize({1080, 1920});
  eng::Scene& scene = engine.CreateScene("Main");
  auto makeCanvas = [&scene](const char* name) {
    eng::GameObject* root = scene.CreateObject(name);
    root->AddComponent<eng::Canvas>();
    auto* scaler = root->AddComponent<eng::CanvasScaler>();
    scaler->SetReferenceResolution({540, 960});
    eng::GameObject* square = root->CreateChild("Square");
    // Centred, 500 of the 540 units wide. On 1920 x 1080, scaling by width would make it about
    // 1778 pixels tall and cut it off; scaling by height (1080 / 960 = 1.125) makes it 562.5,
    // which fits.
    square->transform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 500});
    return square;
  };
  eng::GameObject* page = makeCanvas("Page");
  eng::GameObject* popup = makeCanvas("Popup");
  popup->parent()->SetActive(false);
  // Only the shown canvas carries a follower, so the closed popup's fit has to come from there
  // too.
  page->parent()->AddComponent<Ubo::CanvasFitFollower>();

  // Portrait comes back between the two landscape sizes, so the fit is checked in both directions
  // and not just on the first turn.
  const eng::Vec2 screens[] = {{1080, 1920}, {1920, 1080}, {1080, 1920}, {2340, 1080}};
  for (const eng::Vec2 screen : screens) {
    engine.SetScreenSize(screen);
    engine.Frame(eng::kFixedStep);
    // The popup opens only after the frame that saw the new size, and no further frame runs before
    // it is measured, so it must already fit when it appears.
    popup->parent()->SetActive(true);
    eng::UiFrame::Prepare(engine);
    for (const eng::GameObject* square : {page, popup}) {
      const eng::Rect r = square->transform().ScreenBounds();
      EXPECT_GE(r.x, 0.0f) << screen.x << "x" << screen.y << " " << square->parent()->name();
      EXPECT_GE(r.y, 0.0f) << screen.x << "x" << screen.y << " " << square->parent()->name();
      EXPECT_LE(r.xMax(), screen.x) << screen.x << "x" << screen.y << " " << square->parent()->name();
      EXPECT_LE(r.yMax(), screen.y) << screen.x << "x" << screen.y << " " << square->parent()->name();
    }
    // Closed again so that the next size also reaches the popup while it is inactive.
    popup->parent()->SetActive(false);
  }
}

}  // namespace
