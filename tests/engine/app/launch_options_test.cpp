/*
 * Feeds made-up command lines to the launch option parsers and compares the options or the message
 * that comes back. The strict parser gives a Result, so one bad argument costs the whole set and
 * leaves only an error. The lenient parser gives options directly and gathers a reason in
 * `ignored` for what it left out. Both are driven from tables of cases, where a message is matched
 * by a telling part, so its other words may change without breaking a test.
 */
#include "engine/app/launch_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// Lets a test write its arguments as a braced list. The views point at string literals, which live
// as long as the program, so nothing dangles once the vector is gone.
Result<LaunchOptions> Parse(std::vector<std::string_view> arguments) { return ParseLaunchOptions(arguments); }

TEST(LaunchOptionsTest, DefaultsWithoutArguments) {
  LaunchOptions options = Parse({}).value();
  EXPECT_TRUE(options.dataDir.empty());
  EXPECT_TRUE(options.language.empty());
  EXPECT_EQ(options.windowSize, (PixelSize{540, 960}));
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_FALSE(options.dpi.has_value());
  EXPECT_EQ(options.adverts.fill, AdvertFill::Ready);
  EXPECT_EQ(options.adverts.seconds, 5.0f);
  EXPECT_EQ(options.adverts.loadSeconds, 1.0f);
}

// Mixes the two spellings, "--name value" and "--name=value", in one command line. A load time of
// 0 is the lowest value allowed and must come back as 0, not as the default of 1.
TEST(LaunchOptionsTest, ReadsTheAdvertPlan) {
  LaunchOptions options = Parse({"--ads", "fail", "--ad-seconds=0.5", "--ad-load-seconds", "0"}).value();
  EXPECT_EQ(options.adverts.fill, AdvertFill::Fail);
  EXPECT_EQ(options.adverts.seconds, 0.5f);
  EXPECT_EQ(options.adverts.loadSeconds, 0.0f);
  EXPECT_EQ(Parse({"--ads", "never"}).value().adverts.fill, AdvertFill::Never);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
  // The seed is 2^64 - 1, the largest an unsigned 64-bit number holds. One more,
  // 18446744073709551616, is refused in the table of bad arguments below, so the two together pin
  // the upper limit.
  LaunchOptions options = Parse({"--data-dir", "/tmp/data", "--resources", "res", "--lang", "ko", "--window",
                                 "720x1280", "--cloud-dir=/tmp/cloud", "--headless", "--script", "run.txt",
                                 "--seed", "18446744073709551615", "--stage", "12", "--pictures-dir", "/tmp/pics",
                                 "--dpi", "420.5"})
                              .value();
  EXPECT_EQ(options.picturesDir, "/tmp/pics");
  EXPECT_EQ(options.dataDir, "/tmp/data");
  EXPECT_EQ(options.resourcesDir, "res");
  EXPECT_EQ(options.language, "ko");
  EXPECT_EQ(options.windowSize, (PixelSize{720, 1280}));
  EXPECT_EQ(options.cloudDir, "/tmp/cloud");
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.scriptFile, "run.txt");
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  EXPECT_EQ(options.stage, "12");
  EXPECT_EQ(options.dpi, 420.5f);

  // The argc/argv form steps over the program name: read as an argument, "gridlo" would be refused
  // just as "extra" is below. The count of 3 includes it. Seed 0 is a given seed, unlike the empty
  // optional of the defaults.
  const char* argv[] = {"gridlo", "--seed=0", "--help"};
  Result<LaunchOptions> fromArgv = ParseLaunchOptions(3, argv);
  ASSERT_TRUE(fromArgv.ok());
  EXPECT_EQ(fromArgv.value().seed, 0u);
  EXPECT_TRUE(fromArgv.value().showHelp);
}

TEST(LaunchOptionsTest, BadArgumentsGiveOneClearMessage) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view messagePart;
  };
  // Some neighbours differ in which rule speaks. "--data-dir --headless" lacks a value because an
  // option name is not taken as one, while the "-1" after "--seed" is taken and then refused as a
  // number. "540x960x2" has the wrong shape, but "540x-1" has the right shape and fails on its
  // range. "nan" and "inf" are refused by the range message too, so a range check must not let
  // them through.
  const Case cases[] = {
      {{"--fullscreen"}, "Unknown option \"--fullscreen\""},
      {{"extra"}, "Unexpected argument \"extra\""},
      {{"--lang", "fr"}, "use en, ko or ja"},
      {{"--lang"}, "--lang needs a value"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value"},
      {{"--data-dir="}, "a path is needed"},
      {{"--window", "540"}, "WIDTHxHEIGHT"},
      {{"--window", "0x960"}, "from 1 to 16384"},
      {{"--window", "540x-1"}, "from 1 to 16384"},
      {{"--window", "540x960x2"}, "WIDTHxHEIGHT"},
      {{"--window", "99999x960"}, "from 1 to 16384"},
      {{"--seed", "-1"}, "whole number"},
      {{"--stage="}, "a stage key is needed"},
      {{"--seed", "12abc"}, "whole number"},
      {{"--seed", "18446744073709551616"}, "whole number"},
      {{"--headless=yes"}, "takes no value"},
      {{"--seed", "1", "--seed", "2"}, "more than once"},
      {{"--ads", "sometimes"}, "use ready, never or fail"},
      {{"--ad-seconds", "-1"}, "from 0 to 3600"},
      {{"--ad-seconds", "nan"}, "from 0 to 3600"},
      {{"--ad-load-seconds", "5s"}, "from 0 to 3600"},
      {{"--ad-seconds", "3601"}, "from 0 to 3600"},
      {{"--dpi", "0"}, "from 20 to 2000"},
      {{"--dpi", "2001"}, "from 20 to 2000"},
      {{"--dpi", "inf"}, "from 20 to 2000"},
      {{"--dpi", "400dpi"}, "from 20 to 2000"},
  };
  // The assertion ends the test when a bad case parses, because a successful result has no error
  // to read on the next line.
  for (const Case& c : cases) {
    Result<LaunchOptions> parsed = Parse(c.arguments);
    ASSERT_FALSE(parsed.ok()) << c.messagePart;
    EXPECT_NE(parsed.error().message.find(c.messagePart), std::string::npos) << parsed.error().message;
  }
}

// Options from a browser page's address: what cannot be used is left out with its reason and
// the rest still applies, so the page starts as usual.
TEST(LaunchOptionsTest, LenientlyABadOptionIsLeftOutAndTheRestKept) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view ignoredPart;  // empty: nothing left out
  };
  // An unknown stage key such as 99999 passes without a remark, since parsing only checks that a
  // key is there.
  const Case cases[] = {
      {{"--stage", "99999"}, ""},  // whether a stage has the key is for the game to say
      {{"--lang", "xx"}, "use en, ko or ja"},
      {{"--seed", "abc"}, "whole number"},
      {{"--seed", "-1"}, "whole number"},
      {{"--seed", "123456789012345678901"}, "whole number"},
      {{"--stage", "1", "--stage", "2"}, "--stage is given more than once"},
      {{"--zoom", "2"}, "Unknown option \"--zoom\""},
  };
  for (const Case& c : cases) {
    // Names the failing case by its last argument, as the checks in the loop look alike for all
    // cases.
    SCOPED_TRACE(c.arguments.back());
    // The good option goes first, so a parser that threw away what it had already read at the
    // first bad argument would lose "/d".
    std::vector<std::string_view> arguments = {"--data-dir", "/d"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const LaunchOptions options = ParseLaunchOptionsLeniently(arguments);
    EXPECT_EQ(options.dataDir, "/d") << "the good option stays";
    EXPECT_FALSE(options.unknownStageEndsTheRun);
    if (c.ignoredPart.empty()) {
      EXPECT_TRUE(options.ignored.empty());
      continue;
    }
    // Exactly one reason is expected even when the bad option brings a value. For "--zoom 2" the
    // "2" must go with its option, or it would add a second entry as an unexpected argument.
    ASSERT_EQ(options.ignored.size(), 1u);
    EXPECT_NE(options.ignored[0].find(c.ignoredPart), std::string::npos) << options.ignored[0];
  }
  // The strict parser refuses a repeated option, the lenient one keeps the value it met first:
  // stage "1" stays and the second is reported in `ignored`. The flag checked last also differs
  // between the two, false when lenient and true when strict.
  const LaunchOptions twice = ParseLaunchOptionsLeniently(std::vector<std::string_view>{"--stage", "1", "--stage", "2"});
  EXPECT_EQ(twice.stage, "1") << "the first one counts";
  EXPECT_FALSE(twice.seed.has_value());
  EXPECT_TRUE(Parse({"--stage", "5"}).value().unknownStageEndsTheRun);
}

}  // namespace
}  // namespace eng
