/*
 * Runs a real Engine with one scene and checks what game objects promise their components.
 * Recorder writes each hook as "object.Hook" into a journal, so most lifecycle rules are checked
 * by comparing whole journals. Marker types serve the hierarchy queries, and the later tests cover
 * reparenting, destruction and scene loads. Calls such as AddComponent and SetActive run hooks at
 * once, while Start, the updates and Destroy wait for engine.Frame.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Records every hook it receives into a shared journal.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  // The object's name comes first, as in "a.Awake", so one journal can tell several objects apart.
  void Note(const std::string& what) { journal_->push_back(name() + "." + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  std::vector<std::string>* journal_;
};

struct Marker : Component {};
// Derives from Marker, so a query for Marker must find it too, while a query for OtherMarker must
// not find a plain Marker.
struct OtherMarker : Marker {};

class GameObjectTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose teardown still calls hooks
  Engine engine;
  // Initialised from engine, so it must stay declared after it.
  Scene& scene = engine.CreateScene("Test");
};

TEST_F(GameObjectTest, HooksRunInLifecycleOrder) {
  GameObject* a = scene.CreateObject("a");
  a->AddComponent<Recorder>(&journal);
  // The object is already active, so both hooks ran inside AddComponent; Start is left to the
  // first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.Frame(kFixedStep);
  engine.Frame(kFixedStep);
  // Switching off and on gives only OnDisable and OnEnable: Awake and Start do not run a second
  // time.
  a->SetActive(false);
  a->SetActive(true);
  // The three events reach the component in the order posted, ahead of the next frame's Update.
  engine.Post(AppEvent::Pause);
  engine.Post(AppEvent::Resume);
  engine.Post(AppEvent::Quit);
  engine.Frame(kFixedStep);
  // The object still gets the Update and LateUpdate of the next frame; OnDisable and then
  // OnDestroy follow them.
  engine.Destroy(a);
  EXPECT_EQ(journal.back(), "a.LateUpdate") << "destruction waits for the end of the frame";
  engine.Frame(kFixedStep);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                         "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable", "a.Pause",
                         // A quit pauses first, as a phone does before it stops an app.
                         "a.Resume", "a.Pause", "a.Quit", "a.Update", "a.LateUpdate", "a.Update",
                         "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  // The quit is only a request: the journal shows that frames went on updating after it.
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(GameObjectTest, AwakeWaitsUntilTheObjectIsActiveInHierarchy) {
  GameObject* parent = scene.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = parent->CreateChild("child");
  child->AddComponent<Recorder>(&journal);
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the object's own switch, activeInHierarchy also needs every ancestor on, and it
  // is the second that Awake waits for.
  EXPECT_TRUE(child->activeSelf());
  engine.Frame(kFixedStep);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  // Turning the parent on runs the child's delayed hooks inside SetActive, without a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(GameObjectTest, DisabledComponentGetsNoUpdateButStillAwakes) {
  GameObject* a = scene.CreateObject("a");
  auto* r = a->AddComponent<Recorder>(&journal);
  // AddComponent has already run Awake and OnEnable, so this adds only OnDisable; the frame after
  // it then gives neither Start nor Update.
  r->SetEnabled(false);
  engine.Frame(kFixedStep);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST_F(GameObjectTest, QueriesFollowHierarchyOrderAndSeeInactiveOnlyWhenAsked) {
  GameObject* root = scene.CreateObject("root");
  GameObject* a = root->CreateChild("a");
  GameObject* a1 = a->CreateChild("a1");
  GameObject* b = root->CreateChild("b");
  GameObject* b1 = b->CreateChild("b1");
  auto* mRoot = root->AddComponent<Marker>();
  auto* mA1 = a1->AddComponent<OtherMarker>();
  auto* mB = b->AddComponent<Marker>();
  auto* mB1 = b1->AddComponent<Marker>();
  // Added last on purpose of the order check: the results must follow the tree, not the order in
  // which components were added.
  auto* mA = a->AddComponent<Marker>();
  b->SetActive(false);

  // A parent comes before its children and a whole branch before the next sibling: root, a, a1, b,
  // b1.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true),
            (std::vector<Marker*>{mRoot, mA, mA1, mB, mB1}));
  // Switching b off also hides b1 below it, though b1's own switch is still on.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(false), (std::vector<Marker*>{mRoot, mA, mA1}));
  EXPECT_EQ(root->GetComponentsInChildren<OtherMarker>(true), (std::vector<OtherMarker*>{mA1}));
  EXPECT_EQ(engine.FindObjectOfType<OtherMarker>(), mA1);
  EXPECT_EQ(engine.Find("b1"), nullptr) << "inactive objects are not found by name";
  EXPECT_EQ(engine.Find("a1"), a1);
  // Unlike engine.Find, FindChild returns an inactive object, and it looks deeper than the direct
  // children.
  EXPECT_EQ(root->FindChild("b1"), b1);
  // Under the active parent a, b1 is active in the hierarchy again, and it is placed after a1, the
  // child already there.
  b1->SetParent(a);
  EXPECT_EQ(engine.Find("b1"), b1);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(false),
            (std::vector<Marker*>{mRoot, mA, mA1, mB1}));
}

TEST_F(GameObjectTest, ReparentingKeepsLocalValuesUnlessAskedToKeepTheWorldPosition) {
  GameObject* left = scene.CreateObject("left");
  left->transform().Place({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
  GameObject* right = scene.CreateObject("right");
  right->transform().Place({0, 0}, {0, 0}, {0, 0}, {300, 100}, {200, 200});
  right->transform().SetLocalScale({2, 2, 1});
  GameObject* item = left->CreateChild("item");
  item->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 20}, {5, 5});
  // The parent's corner (100, 100) plus the anchored position (10, 20).
  EXPECT_EQ(item->transform().position(), (Vec2{110, 120}));

  item->SetParent(right);
  EXPECT_EQ(item->transform().anchoredPosition(), (Vec2{10, 20}));
  // The same local values under a parent at (300, 100) with scale 2: 300 + 2 x 10 = 320 and 100 +
  // 2 x 20 = 140.
  EXPECT_EQ(item->transform().position(), (Vec2{320, 140}));

  // With true the item stays where it is on screen and the local values change instead. Its scale
  // on screen stays 2 as well, although left itself is not scaled.
  item->SetParent(left, true);
  EXPECT_EQ(item->transform().position(), (Vec2{320, 140}));
  EXPECT_EQ(item->transform().lossyScale(), (Vec2{2, 2}));
}

TEST_F(GameObjectTest, DestroyedObjectExpiresItsLifetimeToken) {
  GameObject* a = scene.CreateObject("a");
  GameObject* child = a->CreateChild("child");
  // The token does not keep the object alive; it lets a holder find out that the object is gone,
  // which the raw pointer cannot.
  LifetimeToken token = child->Lifetime();
  engine.DestroyImmediate(a);
  // Destroying the parent takes the child along before the call returns, so child must not be used
  // from here on.
  EXPECT_TRUE(token.expired());
  EXPECT_TRUE(scene.roots().empty());
}

TEST_F(GameObjectTest, SurvivingObjectOutlivesASceneLoad) {
  // A scene is registered as a function that returns its building steps, so nothing is created
  // until it is loaded.
  engine.RegisterScene("Next", [] {
    return SceneSteps{[](Scene& s) { s.CreateObject("fresh"); }};
  });
  GameObject* keep = scene.CreateObject("keep");
  GameObject* lose = scene.CreateObject("lose");
  LifetimeToken loseToken = lose->Lifetime();
  // Must come before the load, which destroys the scene's other objects.
  engine.DontDestroyOnLoad(*keep);
  engine.LoadScene("Next");
  EXPECT_TRUE(loseToken.expired());
  // The very same object survives, so pointers to it stay valid across the load.
  EXPECT_EQ(engine.Find("keep"), keep);
  EXPECT_NE(engine.Find("fresh"), nullptr);
}

TEST_F(GameObjectTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  std::vector<std::string> steps;
  engine.RegisterScene("Main", [&steps] {
    return SceneSteps{[&steps](Scene& s) { steps.push_back("one"); s.CreateObject("x"); },
                      [&steps](Scene&) { steps.push_back("two"); }};
  });
  auto load = engine.LoadSceneAsync("Main");
  // Set before the first frame, so the load cannot go live by itself once its steps are done.
  load->allowSceneActivation = false;
  engine.Frame(kFixedStep);
  // One building step runs in each frame, and the steps share the first 0.9 of the progress: 0.9 x
  // 1/2 = 0.45.
  EXPECT_FLOAT_EQ(load->progress(), 0.45f);
  EXPECT_EQ(engine.Find("x"), nullptr) << "a scene being built is not live";
  RunFrames(engine, 5);
  // Five more frames finish the second step, and then the load holds at 0.9 without running any
  // step again.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  load->allowSceneActivation = true;
  // Allowing activation is not enough by itself; the scene goes live in the next frame.
  engine.Frame(kFixedStep);
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(engine.Find("x"), nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace eng
