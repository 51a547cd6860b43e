#include "game/support/mono_singleton.h"
#include "game/support/singleton.h"

#include <gtest/gtest.h>

namespace Ubo {
class ProbeScreenMgr : public MonoSingleton<ProbeScreenMgr> {};
}  // namespace Ubo
class ProbePopupMgr : public MonoSingleton<ProbePopupMgr> {};
namespace Gridlo {
class ProbeGridloMgr : public MonoSingleton<ProbeGridloMgr> {};
}  // namespace Gridlo

class ProbeTextMgr : public Singleton<ProbeTextMgr> {
  friend class Singleton<ProbeTextMgr>;
  ProbeTextMgr() { ++made; }

 public:
  static inline int made = 0;
};

namespace {

using eng::LogLevel;

class SingletonTest : public ::testing::Test {
 protected:
  eng::Engine engine;
  eng::Scene& scene = engine.CreateScene("Main");
  eng::LogCapture log;
};

TEST_F(SingletonTest, MakesAnObjectNamedAfterTheTypeWhenNoneExists) {
  Ubo::ProbeScreenMgr* first = Ubo::ProbeScreenMgr::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Ubo.ProbeScreenMgr");
  EXPECT_EQ(Ubo::ProbeScreenMgr::Instance(), first);
  EXPECT_EQ(engine.FindObjectsOfType<Ubo::ProbeScreenMgr>().size(), 1u);
}

TEST_F(SingletonTest, LookupPrefersAComponentThenAnObjectWithTheTypeName) {
  eng::GameObject* named = scene.CreateObject("ProbePopupMgr");
  ProbePopupMgr* made = ProbePopupMgr::Instance();
  EXPECT_EQ(&made->gameObject(), named) << "the component joins the object with its name";

  eng::GameObject* elsewhere = scene.CreateObject("GridloHolder");
  auto* existing = elsewhere->AddComponent<Gridlo::ProbeGridloMgr>();
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Instance(), existing);
  EXPECT_TRUE(log.Entries().empty());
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
  Gridlo::ProbeGridloMgr* gridlo = Gridlo::ProbeGridloMgr::Instance();
  Ubo::ProbeScreenMgr* screens = Ubo::ProbeScreenMgr::Instance();
  // Only the first has run its quit hook, as when managers quit one after another.
  static_cast<eng::Component*>(gridlo)->OnApplicationQuit();
  EXPECT_TRUE(Gridlo::ProbeGridloMgr::AppIsClosing());
  EXPECT_EQ(Gridlo::ProbeGridloMgr::Instance(), nullptr);
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{
                "[Singleton<Gridlo.ProbeGridloMgr>] : already destroyed on application quit"});
  EXPECT_EQ(Ubo::ProbeScreenMgr::Instance(), screens);
}

TEST_F(SingletonTest, ManagersSurviveASceneLoad) {
  engine.RegisterScene("Other", [] { return eng::SceneSteps{}; });
  Ubo::ProbeScreenMgr* screens = Ubo::ProbeScreenMgr::Instance();
  engine.LoadScene("Other");
  EXPECT_EQ(Ubo::ProbeScreenMgr::Instance(), screens);
  EXPECT_EQ(engine.Find("Ubo.ProbeScreenMgr"), &screens->gameObject());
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
