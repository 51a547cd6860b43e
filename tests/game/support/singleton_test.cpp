/*
 * Checks two kinds of singleton: a component that is looked up in the scene and not made on
 * demand, and a plain object made on first access. Empty probe types stand in for managers, and
 * the fixture gives each of its tests a fresh engine, scene and log capture. A lookup is judged by
 * the pointer it returns and by what it logs: Instance() reports an absent manager as an error,
 * while Find() returns null quietly.
 */
#include "game/support/mono_singleton.h"
#include "game/support/singleton.h"

#include <gtest/gtest.h>

namespace Ubo {
// The probes live in two namespaces and at global scope because the logged names differ:
// Ubo.ProbeScreenMgr carries its namespace with a dot, ProbePopupMgr has none.
class ProbeScreenMgr : public MonoSingleton<ProbeScreenMgr> {};
}  // namespace Ubo
class ProbePopupMgr : public MonoSingleton<ProbePopupMgr> {};
namespace Gridlo {
class ProbeGridloMgr : public MonoSingleton<ProbeGridloMgr> {};
}  // namespace Gridlo

class ProbeTextMgr : public Singleton<ProbeTextMgr> {
  // The constructor below is private, so without this line the base could not create the object.
  friend class Singleton<ProbeTextMgr>;
  ProbeTextMgr() { ++made; }

 public:
  // Counts constructions and is not reset, so a test compares it with a value read beforehand.
  static inline int made = 0;
};

namespace {

using eng::LogLevel;

class SingletonTest : public ::testing::Test {
 protected:
  // Must stay above scene, whose initialiser calls it.
  eng::Engine engine;
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;
};

TEST_F(SingletonTest, AManagerNeverMadeIsAWiringFaultNotAFreshManager) {
  EXPECT_EQ(Ubo::ProbeScreenMgr::Find(), nullptr);
  EXPECT_TRUE(log.Entries().empty()) << "an optional manager's absence is no fault";
  // In a debug build the statement dies in a child process, whose log this process cannot see.
  // With NDEBUG it runs right here and must return null, which is why the message is checked only
  // in that build.
  EXPECT_DEBUG_DEATH(EXPECT_EQ(Ubo::ProbeScreenMgr::Instance(), nullptr), "builder makes every manager");
  EXPECT_TRUE(engine.FindObjectsOfType<Ubo::ProbeScreenMgr>().empty());
  EXPECT_EQ(engine.Find("Ubo.ProbeScreenMgr"), nullptr);
#ifdef NDEBUG
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{"[Singleton<Ubo.ProbeScreenMgr>] : no such manager in the scene"});
#endif
}

TEST_F(SingletonTest, BothLookupsFindTheComponentWhereverItWasMade) {
  eng::GameObject* holder = scene.CreateObject("GridloHolder");
  auto* made = holder->AddComponent<Gridlo::ProbeGridloMgr>();
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Instance(), made);
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Find(), made);
  EXPECT_EQ(engine.FindObjectsOfType<Gridlo::ProbeGridloMgr>().size(), 1u);
  EXPECT_TRUE(log.Entries().empty());

  // Gone with its object: the lookups say so rather than make another.
  engine.DestroyImmediate(holder);
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Find(), nullptr);
}

TEST_F(SingletonTest, SecondComponentWarnsAndLeavesTheFirstInPlace) {
  auto* first = scene.CreateObject("a")->AddComponent<ProbePopupMgr>();
  eng::GameObject* second = scene.CreateObject("b");
  second->AddComponent<ProbePopupMgr>();
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            std::vector<std::string>{"[SingletonComponent] Instance already set for type ProbePopupMgr"});
  EXPECT_EQ(ProbePopupMgr::Instance(), first);
  EXPECT_TRUE(second->activeSelf());
}

TEST_F(SingletonTest, AfterItsQuitHookOnlyThatTypeAnswersNull) {
  auto* gridlo = scene.CreateObject("GridloMgr")->AddComponent<Gridlo::ProbeGridloMgr>();
  auto* screens = scene.CreateObject("ScreenMgr")->AddComponent<Ubo::ProbeScreenMgr>();
  // Only the first has run its quit hook, as when managers quit one after another.
  static_cast<eng::Component*>(gridlo)->OnApplicationQuit();
  EXPECT_TRUE(Gridlo::ProbeGridloMgr::AppIsClosing());
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Instance(), nullptr);
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Find(), nullptr);
  // Instance() and Find() both returned null above, yet one error is expected: the quiet lookup
  // adds none.
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{
                "[Singleton<Gridlo.ProbeGridloMgr>] : already destroyed on application quit"});
  EXPECT_EQ(Ubo::ProbeScreenMgr::Instance(), screens);
}

TEST_F(SingletonTest, ManagersSurviveASceneLoad) {
  engine.RegisterScene("Other", [] { return eng::SceneSteps{}; });
  auto* screens = scene.CreateObject("ScreenMgr")->AddComponent<Ubo::ProbeScreenMgr>();
  engine.LoadScene("Other");
  EXPECT_EQ(Ubo::ProbeScreenMgr::Instance(), screens);
  EXPECT_EQ(engine.Find("ScreenMgr"), &screens->gameObject());
}

TEST(PlainSingletonTest, MadeOnceOnFirstAccess) {
  eng::Engine engine;
  const int before = ProbeTextMgr::made;
  ProbeTextMgr* a = ProbeTextMgr::Instance();
  EXPECT_EQ(ProbeTextMgr::Instance(), a);
  EXPECT_EQ(ProbeTextMgr::made, before + 1);
  // A type with a public constructor does not compile as a Singleton; see the static_assert.
  static_assert(!std::is_default_constructible_v<ProbeTextMgr>);
}

}  // namespace
