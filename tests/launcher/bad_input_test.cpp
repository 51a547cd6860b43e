// The game started on damaged or hostile files: it says what is wrong, keeps what it can
// and never aborts or hangs.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

bool LogMentions(const nlohmann::json& state, const std::string& words) {
  for (const auto& entry : state["log"])
    if (entry["message"].get<std::string>().find(words) != std::string::npos) return true;
  return false;
}

TEST(BadInputTest, BytesThatAreNotUtf8InAPreferenceDoNotStopTheStateDump) {
  TempFolder work;
  work.Write("data/preferences.json", "{\"UseSound\": \"\xFF\xFE\", \"UseZoom\": 0}");
  const GameRun run = RunGridlo(work, kToOpeningPage);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.state.is_object()) << run.errors;
  EXPECT_EQ(run.state["game"]["activePage"], "Open");
  EXPECT_TRUE(LogMentions(run.state, "preferences.json"));
}

}  // namespace
}  // namespace gridlo::testing
