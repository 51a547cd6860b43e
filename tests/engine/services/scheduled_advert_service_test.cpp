/*
 * Runs a simulated rewarded advert on time passed to Advance, so no test waits for real seconds.
 * The options are the fill, the length of the advert and the loading time. An advert loads,
 * becomes ready, is shown and then ends: running to its end raises completed and then closed,
 * while a skip, the back key or a failure raises closed alone. After that the next one has to
 * load.
 */
#include "engine/services/scheduled_advert_service.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// The events in the order they were raised: "completed", "closed".
struct Journal {
  // The listeners keep this object's address, so a Journal must not be moved or destroyed while
  // the service can still raise events.
  explicit Journal(RewardedAdvertService& service) {
    service.onCompleted().AddListener([this] { events += "completed "; });
    service.onClosed().AddListener([this] { events += "closed "; });
  }
  std::string events;
};

TEST(ScheduledAdvertServiceTest, ReadyOnlyAfterLoadingOnGameTime) {
  ScheduledAdvertService service({AdvertFill::Ready, 5.0f, 1.0f});
  EXPECT_FALSE(service.IsReady());
  EXPECT_FALSE(service.Show()) << "nothing to show while loading";
  service.Advance(0.5f);
  EXPECT_FALSE(service.IsReady());
  // Two halves add up to exactly 1.0 in a float, so loading ends on this step and not one later.
  service.Advance(0.5f);
  EXPECT_TRUE(service.IsReady());
}

TEST(ScheduledAdvertServiceTest, WatchedToTheEndCompletesThenCloses) {
  // With a loading time of 0 the advert is ready without a single Advance.
  ScheduledAdvertService service({AdvertFill::Ready, 5.0f, 0.0f});
  Journal journal(service);
  ASSERT_TRUE(service.Show());
  EXPECT_TRUE(service.IsShowing());
  EXPECT_FALSE(service.IsReady()) << "one advert at a time";
  EXPECT_FALSE(service.Show());
  service.Advance(4.9f);
  EXPECT_EQ(journal.events, "");
  EXPECT_NEAR(service.RemainingSeconds(), 0.1f, 1e-4f);
  // Steps past the 0.1 seconds that remain; the overshoot must not raise the events twice.
  service.Advance(0.2f);
  EXPECT_EQ(journal.events, "completed closed ");
  EXPECT_FALSE(service.IsShowing());
}

TEST(ScheduledAdvertServiceTest, SkippedClosesWithoutReward) {
  ScheduledAdvertService service({AdvertFill::Ready, 5.0f, 1.0f});
  Journal journal(service);
  service.Advance(1.0f);
  ASSERT_TRUE(service.Show());
  service.Advance(2.0f);
  service.Skip();
  // The second skip finds nothing showing and must not raise closed again.
  service.Skip();
  EXPECT_EQ(journal.events, "closed ");
  EXPECT_FALSE(service.BackKey()) << "no advert left to take the key";
  EXPECT_FALSE(service.IsReady()) << "the next advert loads anew";
  service.Advance(1.0f);
  EXPECT_TRUE(service.IsReady());
}

TEST(ScheduledAdvertServiceTest, TheBackKeyLeavesTheAdvertEarly) {
  ScheduledAdvertService service({AdvertFill::Ready, 5.0f, 0.0f});
  Journal journal(service);
  ASSERT_TRUE(service.Show());
  // True means the advert took the key; with no advert showing the call returns false.
  EXPECT_TRUE(service.BackKey());
  EXPECT_EQ(journal.events, "closed ");
}

TEST(ScheduledAdvertServiceTest, NeverFillsOrFailsAsItStarts) {
  ScheduledAdvertService never({AdvertFill::Never, 5.0f, 0.0f});
  never.Advance(100.0f);
  EXPECT_FALSE(never.IsReady());
  EXPECT_FALSE(never.Show());

  ScheduledAdvertService failing({AdvertFill::Fail, 5.0f, 0.0f});
  Journal journal(failing);
  ASSERT_TRUE(failing.IsReady()) << "a failing network still says it has an advert";
  ASSERT_TRUE(failing.Show());
  // One frame is enough: the failure comes with the first step and does not wait for the five
  // seconds to pass.
  failing.Advance(1.0f / 60.0f);
  EXPECT_EQ(journal.events, "closed ");
  EXPECT_FALSE(failing.IsShowing());
}

TEST(ScheduledAdvertServiceTest, ParsesTheFill) {
  EXPECT_EQ(ParseAdvertFill("ready").value(), AdvertFill::Ready);
  EXPECT_EQ(ParseAdvertFill("never").value(), AdvertFill::Never);
  EXPECT_EQ(ParseAdvertFill("fail").value(), AdvertFill::Fail);
  // The match is case-sensitive, and an unknown word gives an error, not a default fill.
  EXPECT_FALSE(ParseAdvertFill("Ready").ok());
}

}  // namespace
}  // namespace eng
