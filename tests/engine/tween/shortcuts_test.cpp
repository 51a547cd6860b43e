/*
 * Runs the tween shortcuts for transforms and graphics through real engine frames and reads the
 * properties back. One loop plays a table of cases in turn on the same object: prepare the
 * property, make the tween, check it halfway and at the end. A second test destroys the object
 * mid-tween and expects its tweens to end with it. The engine is declared first because the
 * tweens, the scene and the object are built from it.
 */
#include "engine/tween/shortcuts.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/graphic.h"

namespace eng {
namespace {

class ShortcutsTest : public ::testing::Test {
 protected:
  Engine engine;
  EngineTweens tweens{engine};
  Scene& scene = engine.CreateScene("Test");
  GameObject* object = scene.CreateObject("widget");
  RectTransform& rt = object->transform();
  Graphic* graphic = object->AddComponent<Graphic>();
};

TEST_F(ShortcutsTest, EachMovesItsPropertyInTheFrameLoop) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // the property at 0, a neighbouring part at 7
    std::function<Tween()> make;    // the property to 1
    std::function<float()> moved;
    std::function<float()> kept;  // may be empty
  };
  // The lambdas run later, in the loop, so the screen case reads rt.position() after its own
  // prepare has placed the object. Its target lies one unit to the right, which must show as
  // anchored x going from 0 to 1 while y stays at 7.
  const Case cases[] = {
      {"scale", [&] { rt.SetLocalScale({0, 0, 0}); }, [&] { return Tweens::ScaleTo(rt, 1.0f, 1.0f); },
       [&] { return rt.localScale().z; }, nullptr},
      {"scale x", [&] { rt.SetLocalScale({0, 7, 1}); }, [&] { return Tweens::ScaleXTo(rt, 1.0f, 1.0f); },
       [&] { return rt.localScale().x; }, [&] { return rt.localScale().y; }},
      {"scale y", [&] { rt.SetLocalScale({7, 0, 1}); }, [&] { return Tweens::ScaleYTo(rt, 1.0f, 1.0f); },
       [&] { return rt.localScale().y; }, [&] { return rt.localScale().x; }},
      {"anchored", [&] { rt.SetAnchoredPosition({0, 0}); },
       [&] { return Tweens::AnchorPosTo(rt, {1, 1}, 1.0f); }, [&] { return rt.anchoredPosition().y; },
       nullptr},
      {"anchored x", [&] { rt.SetAnchoredPosition({0, 7}); },
       [&] { return Tweens::AnchorPosXTo(rt, 1.0f, 1.0f); }, [&] { return rt.anchoredPosition().x; },
       [&] { return rt.anchoredPosition().y; }},
      {"anchored y", [&] { rt.SetAnchoredPosition({7, 0}); },
       [&] { return Tweens::AnchorPosYTo(rt, 1.0f, 1.0f); }, [&] { return rt.anchoredPosition().y; },
       [&] { return rt.anchoredPosition().x; }},
      {"screen", [&] { rt.SetAnchoredPosition({0, 7}); },
       [&] { return Tweens::MoveTo(rt, rt.position() + Vec2{1, 0}, 1.0f); },
       [&] { return rt.anchoredPosition().x; }, [&] { return rt.anchoredPosition().y; }},
      {"colour", [&] { graphic->SetColor({0, 7, 0, 7}); },
       [&] { return Tweens::ColorTo(*graphic, {1, 7, 0, 7}, 1.0f); }, [&] { return graphic->color().r; },
       [&] { return graphic->color().g; }},
      {"fade", [&] { graphic->SetColor({0, 7, 0, 0}); }, [&] { return Tweens::FadeTo(*graphic, 1.0f, 1.0f); },
       [&] { return graphic->color().a; }, [&] { return graphic->color().g; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    // Linear makes the halfway value 0.5, where the default ease would give 0.75. The second run
    // brings the time to 1.1 s, past the duration of 1 s, so the tween has landed and died.
    Tween t = c.make().SetEase(Ease::Linear);
    RunSeconds(engine, 0.5f);
    EXPECT_NEAR(c.moved(), 0.5f, 1e-3f);
    RunSeconds(engine, 0.6f);
    EXPECT_NEAR(c.moved(), 1.0f, 1e-5f);
    if (c.kept) {
      EXPECT_FLOAT_EQ(c.kept(), 7.0f);
    }
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(ShortcutsTest, DestroyingTheObjectStopsItsTweens) {
  Tween scale = Tweens::ScaleTo(rt, 3.0f, 2.0f);
  Tween fade = Tweens::FadeTo(*graphic, 0.0f, 2.0f);
  RunSeconds(engine, 0.25f);
  // At 0.25 s of 2 s. The run below ends at 1.25 s, so the tweens cannot have become inactive by
  // completing. From here on rt and graphic refer to a destroyed object.
  engine.DestroyImmediate(object);
  // A setter reaching the freed object would be caught by the address sanitizer.
  RunSeconds(engine, 1.0f);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(tweens.manager().ActiveCount(), 0);
}

}  // namespace
}  // namespace eng
