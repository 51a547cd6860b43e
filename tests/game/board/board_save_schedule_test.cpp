// When a changed board is written: a while after the first unsaved change, once for a run
// of changes, never in the call that first sees a change.
#include "game/board/board_save_schedule.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

constexpr double kDelay = BoardSaveSchedule::kDelaySeconds;

TEST(BoardSaveScheduleTest, AChangeIsDueOnceAWhileAfterItIsSeen) {
  BoardSaveSchedule schedule;
  schedule.Settle(4);
  EXPECT_FALSE(schedule.Due(4, 0.0));  // nothing changed
  EXPECT_FALSE(schedule.Due(5, 10.0));  // the change's own frame
  EXPECT_TRUE(schedule.Pending());
  EXPECT_FALSE(schedule.Due(5, 10.0 + kDelay / 2));
  EXPECT_TRUE(schedule.Due(5, 10.0 + kDelay));
  EXPECT_FALSE(schedule.Pending());
  EXPECT_FALSE(schedule.Due(5, 100.0));  // saved: nothing more to do
}

TEST(BoardSaveScheduleTest, ChangesBeforeTheSaveShareItAndItIsNotPutOff) {
  BoardSaveSchedule schedule;
  EXPECT_FALSE(schedule.Due(1, 0.0));
  EXPECT_FALSE(schedule.Due(2, kDelay * 0.5));
  EXPECT_FALSE(schedule.Due(3, kDelay * 0.9));
  // Due at the first change's deadline, though the last change came just now.
  EXPECT_FALSE(schedule.Due(4, kDelay));
  EXPECT_TRUE(schedule.Due(4, kDelay + 0.01));
  EXPECT_FALSE(schedule.Due(4, kDelay * 3));
}

TEST(BoardSaveScheduleTest, ASaveMadeElsewhereSettlesWhatIsPending) {
  BoardSaveSchedule schedule;
  EXPECT_FALSE(schedule.Due(1, 0.0));
  schedule.Settle(1);  // the pause saved it
  EXPECT_FALSE(schedule.Due(1, kDelay * 2));
  // A long frame: the change is still seen first and saved only on a later call.
  EXPECT_FALSE(schedule.Due(2, 50.0));
  EXPECT_TRUE(schedule.Due(2, 50.0 + kDelay));
}

}  // namespace
}  // namespace Gridlo
