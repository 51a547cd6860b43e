/*
 * Exercises the popup manager together with real popups and tweens: opening, closing with a
 * result, cancelling, repeated shows and unknown ids. Tests create popups with MakePopup, then
 * call Initialize on the manager, then show and hide by id while running the engine for set times.
 * Two records have to agree throughout: the manager's list of open popups and each popup's own
 * showing state. They part for a while during a close animation, and the tests pin down when the
 * callback runs relative to both.
 */
#include "game/app/popup_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/engine_tweens.h"

namespace {

// The tutorial's kind of popup: no animation, and the back key cannot close it.
class StubbornPopup : public Popup {
 public:
  void InitializeAnimation() override {}
  void Close() override {}
};

class PopupTest : public ::testing::Test {
 protected:
  template <class P = Popup>
  P* MakePopup(PopupId id) {
    eng::GameObject* root = scene.CreateObject("popup" + PopupIdName(id));
    P* popup = root->AddComponent<P>();
    popup->id = id;
    popup->background = root->CreateChild("background")->AddComponent<eng::Graphic>();
    // The uneven colour lets a test notice if dimming touches more than the alpha, and the full
    // alpha differs from the dimmed value it must end at.
    popup->background->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    popup->uiContainer = &root->CreateChild("window")->transform();
    // The manager gets its popups from this list, so tests make all of theirs before calling
    // Initialize.
    mgr->popups.push_back(popup);
    return popup;
  }
  struct Closing {
    int calls = 0;
    bool cancelled = false;
    std::string result;
  };
  // The returned callback writes through a reference, so the Closing object must live until the
  // popup has closed or can no longer call back.
  Popup::PopupClosed Recorder(Closing& c) {
    return [&c](bool cancelled, const MaybeValues& out) {
      ++c.calls;
      c.cancelled = cancelled;
      c.result = ResultString(out);
    };
  }

  eng::Engine engine;
  eng::EngineTweens tweens{engine};
  eng::Scene& scene = engine.CreateScene("Main");
  PopupMgr* mgr = scene.CreateObject("PopupMgr")->AddComponent<PopupMgr>();
  eng::LogCapture log;
};

TEST_F(PopupTest, OpensWithTheBackgroundDimmingAndTheWindowGrowing) {
  Popup* pause = MakePopup(PopupId::Pause);
  mgr->Initialize();
  EXPECT_FALSE(pause->gameObject().activeSelf());
  mgr->Show(PopupId::Pause, nullptr, nullptr, std::nullopt);
  EXPECT_EQ(mgr->GetOpenPopupCount(), 1);
  // This moment falls inside the opening animation, so the checks use wide ranges. After 0.375 s
  // in total the values must have settled: alpha 0.35 and scale 1.
  eng::RunSeconds(engine, 0.175f);
  const float midAlpha = pause->background->color().a;
  const float midScale = pause->uiContainer->localScale().x;
  EXPECT_GT(midAlpha, 0.05f);
  EXPECT_LT(midAlpha, 0.30f);
  EXPECT_GT(midScale, 0.1f);
  EXPECT_LT(midScale, 0.9f);
  eng::RunSeconds(engine, 0.2f);
  EXPECT_NEAR(pause->background->color().a, 0.35f, 1e-4f);
  EXPECT_NEAR(pause->uiContainer->localScale().y, 1.0f, 1e-4f);
  EXPECT_NEAR(pause->background->color().r, 0.1f, 1e-4f) << "only the alpha changes";
}

TEST_F(PopupTest, AResultReachesTheOpenerWhenTheCloseAnimationEnds) {
  Popup* pause = MakePopup(PopupId::Pause);
  mgr->Initialize();
  Closing closing;
  int opened = 0;
  mgr->Show(PopupId::Pause, [&opened] { ++opened; }, Recorder(closing), std::nullopt);
  eng::RunSeconds(engine, 0.4f);
  // A hide that is not cancelled works in two stages. The popup leaves the manager's list inside
  // the call, but it stays active and keeps its result until the shrinking ends, between 0.3 and
  // 0.4 s later, and only then runs the callback.
  mgr->Hide(PopupId::Pause, false, Result("reset_play"));
  EXPECT_EQ(mgr->GetOpenPopupCount(), 0) << "out of the list at once";
  EXPECT_TRUE(pause->IsShowing());
  eng::RunSeconds(engine, 0.3f);
  EXPECT_EQ(closing.calls, 0);
  EXPECT_LT(pause->uiContainer->localScale().x, 0.5f) << "the window shrinks back";
  eng::RunSeconds(engine, 0.1f);
  EXPECT_EQ(closing.calls, 1);
  EXPECT_FALSE(closing.cancelled);
  EXPECT_EQ(closing.result, "reset_play");
  EXPECT_FALSE(pause->gameObject().activeSelf());
  EXPECT_EQ(opened, 1);

  // Shown again, it opens from nothing once more.
  mgr->Show(PopupId::Pause, nullptr, nullptr, std::nullopt);
  // One frame after the second show the window is still almost closed, which proves that it did
  // not start from the full size of the first showing.
  engine.Frame(eng::kFixedStep);
  EXPECT_LT(pause->uiContainer->localScale().x, 0.1f);
}

TEST_F(PopupTest, BackKeyClosesTheLatestAndAStubbornPopupStillTakesIt) {
  MakePopup(PopupId::Fail);
  MakePopup(PopupId::Pause);
  MakePopup<StubbornPopup>(PopupId::HowTo);
  mgr->Initialize();
  // False means that no popup took the key, so a caller can pass it on.
  EXPECT_FALSE(mgr->CloseOpenedPopup());

  mgr->Show(PopupId::Fail, nullptr, nullptr, std::nullopt);
  mgr->Show(PopupId::Pause, nullptr, nullptr, std::nullopt);
  EXPECT_TRUE(mgr->CloseOpenedPopup());
  ASSERT_EQ(mgr->OpenedPopups().size(), 1u);
  EXPECT_EQ(mgr->OpenedPopups()[0]->ID(), PopupId::Fail);
  EXPECT_TRUE(mgr->CloseOpenedPopup());
  EXPECT_EQ(mgr->GetOpenPopupCount(), 0);

  mgr->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  // True means the key was taken, not that something closed; the list still holds the popup
  // afterwards.
  EXPECT_TRUE(mgr->CloseOpenedPopup());
  EXPECT_EQ(mgr->GetOpenPopupCount(), 1) << "nothing closed";
  Closing closing;
  // This goes to the popup directly, past the manager. It is already showing, so the new callback
  // must be dropped and the one from the first show, here null, stays in force.
  mgr->GetPopupById(PopupId::HowTo)->Show(nullptr, Recorder(closing), std::nullopt);  // ignored
  mgr->Hide(PopupId::HowTo, true, std::nullopt);
  EXPECT_FALSE(mgr->IsShowing(PopupId::HowTo));
  EXPECT_EQ(closing.calls, 0) << "the ignored show did not replace the callback";
}

TEST_F(PopupTest, ARepeatShowIsIgnoredAndAMissingIdIsAnError) {
  MakePopup(PopupId::Pause);
  MakePopup<StubbornPopup>(PopupId::HowTo);
  mgr->Initialize();
  Closing first, second;
  mgr->Show(PopupId::Pause, nullptr, Recorder(first), std::nullopt);
  mgr->Show(PopupId::Pause, nullptr, Recorder(second), std::nullopt);
  EXPECT_EQ(mgr->GetOpenPopupCount(), 1);
  // A cancelled hide needs no frames: the callback has already run when the call returns. The
  // second Show added neither a list entry nor a callback.
  mgr->Hide(PopupId::Pause, true, Result("return_to_play"));
  EXPECT_EQ(mgr->GetOpenPopupCount(), 0) << "one hide takes it off the list";
  EXPECT_EQ(first.calls, 1) << "the first opener keeps the answer";
  EXPECT_EQ(second.calls, 0);

  // The tutorial shown twice must not stay listed after it closes, or it would take
  // every back key for good.
  mgr->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  mgr->Show(PopupId::HowTo, nullptr, nullptr, std::nullopt);
  mgr->Hide(PopupId::HowTo, true, std::nullopt);
  EXPECT_FALSE(mgr->CloseOpenedPopup());
  mgr->Show(PopupId::ClearList, nullptr, nullptr, std::nullopt);
  EXPECT_FALSE(mgr->IsShowing(PopupId::ClearList));
  // The Show and the IsShowing call for the missing ClearList log these two errors between them;
  // the repeated shows above log none.
  EXPECT_EQ(log.Messages(eng::LogLevel::Error),
            (std::vector<std::string>{"[PopupMgr] Popup with id ClearList does not exist",
                                      "[PopupMgr] Popup with id ClearList does not exist"}));
}

TEST_F(PopupTest, ACancelledHideCallsBackAtOnceWhileStillListed) {
  MakePopup(PopupId::Fail);
  mgr->Initialize();
  // No real count is -1, so a callback that never ran would fail the check below.
  int listedDuringCallback = -1;
  mgr->Show(PopupId::Fail, nullptr,
            [&](bool cancelled, const MaybeValues&) {
              EXPECT_TRUE(cancelled);
              listedDuringCallback = mgr->GetOpenPopupCount();
            },
            std::nullopt);
  mgr->Hide(PopupId::Fail, true, std::nullopt);
  // In a cancelled hide the callback comes before the removal from the list, the reverse of a hide
  // with a result. Code in such a callback still sees its own popup counted as open.
  EXPECT_EQ(listedDuringCallback, 1);
  EXPECT_EQ(mgr->GetOpenPopupCount(), 0);
  EXPECT_FALSE(mgr->GetPopupById(PopupId::Fail)->gameObject().activeSelf());
}

}  // namespace
