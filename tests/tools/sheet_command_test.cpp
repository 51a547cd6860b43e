/*
 * Runs the contact sheet command inside the test process, through the function its main calls,
 * with string streams in place of the console. One test draws a chapter of a generated resource
 * folder and loads the written PNG back to compare it with the success line. The other feeds
 * faulty argument lists and expects the matching message on the error stream and nothing on the
 * output stream.
 */
#include "tools/contact_sheet/sheet_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/gfx/image.h"
#include "tests/tools/files.h"
#include "tests/tools/resource_fixture.h"
#include "tools/puzzle_tool/commands.h"

namespace {

using nonogram::testing::TempDir;

struct SheetRun {
  int code;
  std::string out;
  std::string err;
};

SheetRun Sheet(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = puzzle_tool::RunSheetTool(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(SheetCommandTest, DrawsOneChapterOfAResourceFolderIntoAPicture) {
  TempDir dir;
  nonogram::testing::ResourceFixture fixture;
  fixture.Write(dir.path() / "resources");
  const std::string output = (dir.path() / "sheet.png").string();
  const SheetRun run = Sheet({(dir.path() / "resources").string(), output, "--chapter", "1"});
  ASSERT_EQ(run.code, puzzle_tool::kExitDone) << run.err;
  const auto sheet = eng::LoadImageFile(output);
  ASSERT_TRUE(sheet.ok()) << sheet.error().message;
  // The success line gives the path and then the size. A sheet is 1608 pixels wide whatever it
  // shows, so "1608x" has to appear there.
  EXPECT_NE(run.out.find(std::to_string(sheet.value().Width()) + "x"), std::string::npos);
  EXPECT_GT(sheet.value().Height(), 0);
}

TEST(SheetCommandTest, BadInputGetsOneMessageAndExitTwo) {
  TempDir dir;
  const std::string nowhere = (dir.path() / "nowhere").string();
  const std::string out = (dir.path() / "out.png").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } const cases[] = {
      {{nowhere}, "missing the resource folder or the picture to write"},
      {{nowhere, out}, "nowhere: no such folder"},
      {{nowhere, out, "--chapter", "-1"}, "--chapter needs a chapter number from 0"},
      {{nowhere, out, "--chapter"}, "--chapter needs a chapter number from 0"},
      {{nowhere, out, "extra"}, "unexpected argument 'extra'"},
      {{}, "usage: gridlo-sheet"},
  };
  // Argument faults are found before the folder is looked at, so the folder that does not exist
  // cannot hide them. The empty list matches because the usage text follows the message of an
  // argument fault.
  for (const Case& c : cases) {
    const SheetRun run = Sheet(c.args);
    EXPECT_EQ(run.code, puzzle_tool::kExitBadInput) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
