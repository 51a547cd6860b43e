/*
 * Checks that OpenAddress hands only well-formed addresses to the installed opener and passes the
 * opener's own failure back, and that a quit request stays set until it is cleared. The opener and
 * the quit flag outlive a single test, so each test puts back what it changed.
 */
#include "engine/platform/app_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

TEST(AppControlTest, OnlyWellFormedAddressesReachTheOpener) {
  std::vector<std::string> opened;
  // The opener holds a reference to the local list, so it must be replaced before this test
  // returns.
  AddressOpener previous = SetAddressOpener([&](const std::string& url) {
    opened.push_back(url);
    return Status::Ok();
  });

  EXPECT_TRUE(OpenAddress("market://details?id=com.example.gridlo").ok());
  EXPECT_TRUE(OpenAddress("https://example.com/a?b=c").ok());
  for (std::string_view bad : {"", "no scheme here", "://x", "1http://x", "mailto:", "https://a b",
                               "https://a\nb", "javascript:\x7f"}) {
    EXPECT_FALSE(OpenAddress(bad).ok()) << bad;
  }
  // An exact match also shows that none of the eight bad addresses got as far as the opener.
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.gridlo", "https://example.com/a?b=c"}));

  // The opener's own failure comes back to the caller.
  SetAddressOpener([](const std::string&) { return Status(Error{"no browser"}); });
  Status failed = OpenAddress("https://example.com");
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "no browser");
  SetAddressOpener(previous);
}

TEST(AppControlTest, QuitRequestIsRememberedUntilCleared) {
  ClearQuitRequest();
  EXPECT_FALSE(IsQuitRequested());
  RequestQuit();
  EXPECT_TRUE(IsQuitRequested());
  ClearQuitRequest();
  EXPECT_FALSE(IsQuitRequested());
}

}  // namespace
}  // namespace eng
