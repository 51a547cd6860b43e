/*
 * Runs the splash scene frame by frame to check that the main scene takes over only after its
 * build, the animation and the sign-in are all done. Start prepares the sign-in service, the main
 * scene's build steps and the splash; FramesUntilMain then drives the engine and reports the frame
 * of the switch. One test makes the build finish last, the other the sign-in. A test sets
 * signInSettled before Start, which copies it into the service, and changes release_ directly
 * afterwards.
 */
#include "game/start/splash_scene.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/services/games_service.h"
#include "game/catalogue/gpgs_mgr.h"

namespace {

// A games service whose sign-in answers only when the test says so.
class HeldSignIn : public eng::GamesService {
 public:
  void Authenticate(SignInAnswer answer) override { pending_ = std::move(answer); }
  bool IsAuthenticated() const override { return false; }
  void SignOut() override {}
  void OpenSavedGame(const std::string&, OpenAnswer) override {}
  void ReadSavedGame(const eng::SavedGameMetadata&, ReadAnswer) override {}
  void CommitSavedGame(const eng::SavedGameMetadata&, eng::SavedGameBytes, CommitAnswer) override {}
  std::size_t Pump() override {
    if (!release_ || !pending_) return 0;
    // The answer is moved out and the member cleared before the call, so it is given once, and a
    // new request made from inside the answer would not be wiped out.
    auto answer = std::move(pending_);
    pending_ = nullptr;
    // The answer is a refusal: the splash needs the sign-in to be settled, not to succeed.
    answer(false);
    return 1;
  }
  bool release_ = false;

 private:
  SignInAnswer pending_;
};

class SplashSceneTest : public ::testing::Test {
 protected:
  // A splash whose animation lasts `videoSeconds`, and a main scene built in `steps` steps.
  void Start(float videoSeconds, int steps) {
    signIn = std::make_shared<HeldSignIn>();
    signIn->release_ = signInSettled;
    eng::PumpEachFrame(engine, signIn);
    GPGSMgr::Instance()->SetGamesService(signIn);
    engine.RegisterScene("Main", [steps] {
      eng::SceneSteps built;
      // One object per step gives the build a length that the test can choose.
      for (int i = 0; i < steps; ++i) built.push_back([](eng::Scene& s) { s.CreateObject("MainPart"); });
      return built;
    });
    eng::Scene& splash = engine.CreateScene("Splash");
    eng::GameObject* root = splash.CreateObject("SplashScene");
    auto* video = root->AddComponent<eng::VideoPlayer>();
    video->length = videoSeconds;
    root->AddComponent<SplashScene>()->videoPlayer = video;
  }
  // Frames until the main scene is live, or -1.
  int FramesUntilMain(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Frame(eng::kFixedStep);
      if (engine.ActiveScene().name() == "Main") return frame;
    }
    return -1;
  }

  eng::Engine engine;
  std::shared_ptr<HeldSignIn> signIn;
  bool signInSettled = true;
};

TEST_F(SplashSceneTest, WaitsForTheBuildWhenTheAnimationEndsFirst) {
  Start(0.05f, 30);  // the animation ends after 3 frames, the build takes 30
  const int frames = FramesUntilMain(200);
  // The build advances one step a frame, so 30 steps can't be done before frame 30; the upper
  // bound leaves two frames for the switch.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 32) << "the switch follows the build reaching 0.9 at once";
}

TEST_F(SplashSceneTest, WaitsForTheAnimationAndThenForTheSignIn) {
  signInSettled = false;
  Start(1.0f, 2);
  // The 90 frames outlast both the animation of 1 second and the build of 2 steps, which leaves
  // the sign-in as the only thing to wait for.
  EXPECT_EQ(FramesUntilMain(90), -1) << "built and animated, but the sign-in is still under way";
  EXPECT_TRUE(GPGSMgr::Instance()->Authenticating());
  signIn->release_ = true;
  const int frames = FramesUntilMain(10);
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, 3);
  EXPECT_FALSE(GPGSMgr::Instance()->Authenticating());
}

}  // namespace
