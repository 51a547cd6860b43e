/*
 * Checks that toasts queue up, time out and stay out of the way of input. Show either displays a
 * message at once or leaves it waiting, and the frame loop then moves the queue on, so the tests
 * step time and look at the current message.
 */
#include "engine/widgets/toast.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

class ToastTest : public WidgetTest {};

TEST_F(ToastTest, MessagesTakeTurnsForTheirDurations) {
  EXPECT_EQ(Toast::CurrentMessage(), "");
  Toast::Show("Download success");
  Toast::Show("line one\nline two", ToastDuration::Long);
  EXPECT_EQ(Toast::CurrentMessage(), "Download success");
  // The message on show is not counted as waiting.
  EXPECT_EQ(Toast::WaitingCount(), 1u);

  // The checks bracket each change: the first message ends between 1.9 and 2.1 seconds, and the
  // long one is still up at 5.5 but gone at 5.7.
  RunSeconds(engine, 1.9f);
  EXPECT_EQ(Toast::CurrentMessage(), "Download success");
  RunSeconds(engine, 0.2f);
  EXPECT_EQ(Toast::CurrentMessage(), "line one\nline two");
  RunSeconds(engine, 3.4f);
  EXPECT_EQ(Toast::CurrentMessage(), "line one\nline two");
  RunSeconds(engine, 0.2f);
  EXPECT_EQ(Toast::CurrentMessage(), "");

  Toast::Show("again");
  EXPECT_EQ(Toast::CurrentMessage(), "again") << "an idle toast shows at once";
}

TEST_F(ToastTest, DrawsOnTopNearTheBottomAndLetsThePointerThrough) {
  GameObject* below = Box("below", {0, 0, 540, 960});
  int downs = 0;
  below->AddComponent<EventTrigger>()->Add(PointerEventType::PointerDown,
                                            [&](PointerEventData&) { ++downs; });
  Toast::Show("Please wait");
  RunFrames(engine, 20);  // past the fade-in

  const DrawList list = BuildDrawList(UiFrame::Prepare(engine));
  ASSERT_EQ(list.quads.size(), 1u) << "the panel (no font, so no glyphs)";
  const UiQuad& panel = list.quads.back();
  EXPECT_NEAR(panel.corners[0].y, 960 * 0.12f, 1.0f);
  EXPECT_NEAR((panel.corners[0].x + panel.corners[1].x) / 2, 270.0f, 1.0f) << "centred";

  // The panel's lower edge is at 960 * 0.12 = 115.2, so this tap at 125.2 lands on the panel.
  Tap({270, 960 * 0.12f + 10});
  EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace eng::testing
