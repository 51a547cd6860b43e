/*
 * Checks how the object pools grow, hand out and take back clones. The fixture's prefab counts and
 * numbers the clones it makes, which lets the tests tell from names and counts when a pool grew
 * and which clone came out. Free clones behave as a stack, and both collecting and pushing must
 * keep that order predictable.
 */
#include "game/app/obj_pool.h"

#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Tag : eng::Component {
  int serial = 0;
};

class ObjPoolTest : public ::testing::Test {
 protected:
  eng::Engine engine;
  // Members initialize in the order declared: the scene needs the engine, and the holder needs the
  // scene.
  eng::Scene& scene = engine.CreateScene("Main");
  eng::GameObject* holder = scene.CreateObject("holder");
  int made = 0;
  eng::Prefab<eng::GameObject> plain{[this](eng::GameObject& parent) {
    eng::GameObject* o = parent.CreateChild("clone" + std::to_string(made++));
    o->transform().SetAnchoredPosition({7, 8});
    return o;
  }};
};

TEST_F(ObjPoolTest, GrowsByItsIncreaseAmountWhenEmpty) {
  ObjPool pool(plain, 3, 2, &holder->transform());
  EXPECT_EQ(made, 3);
  for (int i = 0; i < 3; ++i) pool.Pop();
  // The first three pops empty the pool of clone0 to clone2. This one adds two more, clone3 and
  // clone4, which makes 5 in total, and takes clone4.
  eng::GameObject* fourth = pool.Pop();
  EXPECT_EQ(made, 5);
  EXPECT_EQ(fourth->name(), "clone4") << "the clone made last is on top of the stack";
  EXPECT_EQ(holder->childCount(), 5u);
}

TEST_F(ObjPoolTest, CollectionAllGivesTheSameObjectsBackInTheSameOrder) {
  ObjPool pool(plain, 5, 1, &holder->transform());
  eng::GameObject* a = pool.Pop();
  eng::GameObject* b = pool.Pop();
  eng::GameObject* c = pool.Pop();
  eng::GameObject* elsewhere = scene.CreateObject("board");
  b->SetParent(elsewhere);
  b->transform().SetAnchoredPosition({1, 2});

  // One object has moved to another parent and been repositioned. Collecting must bring it back
  // under the holder, inactive, but leave its position at {1, 2} and not return it to the prefab's
  // {7, 8}.
  pool.CollectionAll();
  for (eng::GameObject* o : {a, b, c}) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->parent(), holder);
  }
  EXPECT_EQ(b->transform().anchoredPosition(), (eng::Vec2{1, 2})) << "local values kept";

  EXPECT_EQ(pool.Pop(), a);
  EXPECT_EQ(pool.Pop(), b);
  EXPECT_EQ(pool.Pop(), c);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(b->parent(), holder);
}

TEST_F(ObjPoolTest, TypedPoolListsWhatIsInUseMostRecentFirst) {
  int serial = 0;
  // The counter is captured by reference, so it must outlive every use of the prefab.
  eng::Prefab<Tag> tagged{[&serial](eng::GameObject& parent) {
    Tag* t = parent.CreateChild("tag")->AddComponent<Tag>();
    t->serial = serial++;
    return t;
  }};
  MonoObjPool<Tag> pool(tagged, 2, 2, &holder->transform());
  Tag* first = pool.Pop();
  Tag* second = pool.Pop();
  Tag* third = pool.Pop();
  EXPECT_EQ(pool.UseObjs(), (std::list<Tag*>{third, second, first}));
  // Pushing from the middle of the list keeps the order of the others. The pushed object lands on
  // top of the free ones, so the next Pop returns it.
  pool.Push(second);
  EXPECT_EQ(pool.UseObjs(), (std::list<Tag*>{third, first}));
  EXPECT_EQ(pool.Pop<Tag>(), second);
}

}  // namespace
