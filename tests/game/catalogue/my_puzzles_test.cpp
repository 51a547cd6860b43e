// The player's own puzzles: the file they are kept in, the "my:" stages the catalogue
// serves from it, and imports of every format checked by the solver.
#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "game/catalogue/my_puzzle_source.h"
#include "game/catalogue/puzzle_export.h"
#include "game/catalogue/puzzle_import.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo {
namespace {

using eng::testing::TempFolder;

// Gives a view, not a copy, so the text must outlive its use. A temporary string made from a
// literal lasts until the end of the full expression, which is long enough for an argument of a
// call.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A heart, 5 x 5, that line logic solves: rows top first.
constexpr const char* kHeartNon =
    "title \"Heart\"\nwidth 5\nheight 5\nrows\n1 1\n5\n5\n3\n1\ncolumns\n2\n4\n4\n4\n2\n"
    "goal \"0101011111111110111000100\"\n";
// The clues of the heart in one line: the size, then five columns from the left and five rows from
// the top. Slashes part the lines and dots part the runs of one line, so 1.1 is the top row with
// two single cells.
constexpr const char* kHeartId = "5x5:2/4/4/4/2/1.1/5/5/3/1";

// One red cell beside an empty one. The clues 2x1:1//1 read as column 1 with a run of 1, column 2
// with nothing between its slashes, and the row with a run of 1.
MyPuzzle SmallPuzzle(int number) {
  MyPuzzle p;
  p.number = number;
  p.name = "Dot";
  p.width = 2;
  p.height = 1;
  p.cells = {0xff0000, 0};
  p.verdict = "unique-by-lines";
  p.clues = "2x1:1//1";
  return p;
}

TEST(MyPuzzleFileTest, RoundTripsAndDropsOnlyDamagedRecords) {
  MyPuzzle black = SmallPuzzle(1);
  black.cells = {0x010101, 0xabcdef};  // black is kept as the darkest colour that is not "empty"
  black.completed = true;
  black.message = "needs guessing";
  const std::vector<MyPuzzle> puzzles{black, SmallPuzzle(4)};
  auto read = MyPuzzlesFromJson(MyPuzzlesToJson(puzzles));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().puzzles, puzzles);
  EXPECT_TRUE(read.value().dropped.empty());

  // A row holds six characters for a cell: hex digits for a colour, dashes for an empty one. Two
  // cells therefore take 12 characters.
  const std::string good = R"({"number":1,"name":"a","width":2,"height":1,"rows":["ff0000------"]})";
  // The number at the start of a fault is the record's place in the list, counted from 1, and not
  // its own number. That is why a second record numbered 1 is reported as puzzle 2, and why a
  // record without a number can still be named.
  const struct {
    std::string record;
    std::string fault;
  } damaged[] = {
      {R"({"number":2,"width":2,"height":1,"rows":["ff0000"]})", "puzzle 2: row 1 is not 2 cells"},
      {R"({"number":2,"width":2,"height":2,"rows":["ff0000------"]})", "puzzle 2: rows is not a list of 2 rows"},
      {R"({"number":2,"width":101,"height":1,"rows":[]})", "puzzle 2: width is 101, not from 1 to 100"},
      {R"({"number":2,"width":2,"height":1,"rows":["ff00zz------"]})", "puzzle 2: row 1 cell 1 is not a colour"},
      {R"({"number":1,"width":2,"height":1,"rows":["ff0000------"]})", "puzzle 2: number 1 is used twice"},
      {R"({"width":2,"height":1,"rows":["ff0000------"]})", "puzzle 2: number is missing"},
      {R"("text")", "puzzle 2: the record is the text \"text\", not an object"},
  };
  for (const auto& c : damaged) {
    // The good record goes first, so the damaged one is in second place and the check also shows
    // that reading goes past a fault without losing what was read before it.
    auto partly = MyPuzzlesFromJson(R"({"puzzles":[)" + good + "," + c.record + "]}");
    ASSERT_TRUE(partly) << c.record;
    EXPECT_EQ(partly.value().puzzles.size(), 1u) << c.record;
    ASSERT_EQ(partly.value().dropped.size(), 1u) << c.record;
    EXPECT_EQ(partly.value().dropped[0], c.fault);
  }
  // Here the file as a whole cannot be used: the top level is a list, or the JSON breaks off. An
  // empty text is different and counts as having no puzzles yet.
  EXPECT_FALSE(MyPuzzlesFromJson("[1,2]"));
  EXPECT_FALSE(MyPuzzlesFromJson("{\"puzzles\":"));
  EXPECT_TRUE(MyPuzzlesFromJson("").value().puzzles.empty());
}

TEST(MyPuzzleStoreTest, NumbersAreNeverReusedAndADamagedFileIsKeptAside) {
  TempFolder folder;
  {
    MyPuzzleStore store(folder.path());
    store.Load();
    // The number passed in is not kept: both puzzles arrive with 0, and the store gives them 1 and
    // 2 and returns these.
    EXPECT_EQ(store.Add(SmallPuzzle(0)).value(), 1);
    EXPECT_EQ(store.Add(SmallPuzzle(0)).value(), 2);
    EXPECT_TRUE(store.MarkCompleted(2));
    EXPECT_FALSE(store.MarkCompleted(7));
  }
  // A second store on the same folder sees only what reached the file, so this checks the writes
  // of Add and MarkCompleted, not the memory of the first store.
  MyPuzzleStore again(folder.path());
  again.Load();
  ASSERT_EQ(again.Puzzles().size(), 2u);
  EXPECT_TRUE(again.Find(2)->completed);
  EXPECT_FALSE(again.Find(1)->completed);
  EXPECT_EQ(again.FindByClues("2x1:1//1")->number, 1);

  folder.Write(MyPuzzleStore::kFileName, "not json");
  eng::LogCapture log;
  MyPuzzleStore damaged(folder.path());
  damaged.Load();
  EXPECT_TRUE(damaged.Puzzles().empty());
  // The unreadable content is found under the file name with .damaged added, so the write made by
  // the next Add does not destroy it.
  EXPECT_EQ(folder.Read(std::string(MyPuzzleStore::kFileName) + ".damaged"), "not json");
  // Nothing was read back, so the numbers start from 1 again.
  EXPECT_EQ(damaged.Add(SmallPuzzle(0)).value(), 1);
}

TEST(MyPuzzleStoreTest, AFailedWriteLeavesTheListAsItWas) {
  TempFolder folder;
  MyPuzzleStore store(folder.path());
  store.Load();
  // One puzzle is stored while writing still works, so there is a list that the failing calls
  // below could spoil.
  ASSERT_TRUE(store.Add(SmallPuzzle(0)));
  // A folder where the file should be: every write fails.
  std::filesystem::remove(store.File());
  // The inner folder keeps the outer one from being empty, so a plain remove or a rename onto it
  // cannot clear the way for the file.
  std::filesystem::create_directories(store.File() / "x");
  EXPECT_FALSE(store.Add(SmallPuzzle(0)));
  // The list in memory has to match the file: the second puzzle must not appear and the first must
  // not turn completed when the write failed.
  EXPECT_FALSE(store.MarkCompleted(1));
  ASSERT_EQ(store.Puzzles().size(), 1u);
  EXPECT_FALSE(store.Puzzles()[0].completed);
}

TEST(MyPuzzleSourceTest, KeysAreMyAndAPositiveNumber) {
  // The part after "my:" must be digits alone and give a number from 1 up that fits an int. Zero,
  // a sign, a trailing letter, an empty number and 99999999999 are refused, and so is another
  // prefix or none.
  const struct {
    const char* key;
    std::optional<int> number;
  } cases[] = {{"my:1", 1}, {"my:42", 42}, {"my:0", std::nullopt}, {"my:-1", std::nullopt}, {"my:", std::nullopt},
               {"my:1x", std::nullopt}, {"my:+1", std::nullopt}, {"mine:1", std::nullopt}, {"1", std::nullopt},
               {"my:99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(MyPuzzleSource::NumberOf(c.key), c.number) << c.key;
}

TEST(MyPuzzleSourceTest, TheSolutionGridHasRowZeroAtTheBottom) {
  MyPuzzle p = SmallPuzzle(3);
  p.height = 2;
  p.cells = {0xff0000, 0, 0, 0x00ff00};  // top row: red, empty; bottom row: empty, green
  const SourcedStage stage = StageOfMyPuzzle(p);
  EXPECT_EQ(stage.info.uniqueKey, "my:3");
  EXPECT_EQ(stage.info.name[2], "Dot");
  // The cells run from the top row down while the grid counts rows from the bottom. With a height
  // of 2, cell 0 lands in solution[1][0], and cell 3, the second of the bottom row, in
  // solution[0][1].
  EXPECT_EQ(stage.solution[1][0], eng::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(stage.solution[0][1], eng::Color::FromBytes(0, 255, 0));
  // An empty cell is told from a coloured one by its alpha of 0.
  EXPECT_EQ(stage.solution[0][0].a, 0.0f);
}

class MyPuzzleStageTest : public testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
  }
};

TEST_F(MyPuzzleStageTest, TheCatalogueServesMyStagesBesideItsOwnAndKeepsTheirCompletion) {
  GridloMgr& mgr = StartManager();
  ASSERT_TRUE(mgr.MyPuzzles());
  EXPECT_TRUE(mgr.ImportMyPuzzle("heart.non", Bytes(kHeartNon)).imported);
  EXPECT_EQ(mgr.LastImport()->key, "my:1");

  // Plain keys still lead to the stages of the chapter files after an import has added one of the
  // player's own.
  EXPECT_EQ(mgr.FindStage("7").value()->width, 10);
  auto mine = mgr.FindStage("my:1");
  ASSERT_TRUE(mine) << mine.error().message;
  JsonClass::StageInfo* heart = mine.value();
  EXPECT_TRUE(mgr.IsSourcedStage(heart));
  EXPECT_FALSE(mgr.IsSourcedStage(mgr.FindStage("7").value()));
  // Callers hold on to the pointer, for example as the active stage, so a second lookup must
  // return the same object and not build a new one.
  EXPECT_EQ(mgr.FindStage("my:1").value(), heart) << "a stage keeps its address for the run";
  // Three ways to fail are told apart: a known prefix with an unknown number, a prefix that
  // nothing serves, and a plain key missing from the catalogue.
  EXPECT_NE(mgr.FindStage("my:2").error().message.find("no puzzle my:2"), std::string::npos);
  EXPECT_NE(mgr.FindStage("nope:5").error().message.find("no stage has the key nope:5"), std::string::npos);
  EXPECT_NE(mgr.FindStage("99").error().message.find("no stage has that key"), std::string::npos);

  // Its solution is its own, not a rectangle of the total picture.
  mgr.SetActiveStageInfo(heart);
  ColorGrid solution;
  mgr.GetActiveStageColor(solution);
  ASSERT_EQ(solution.size(), 5u);
  // Row 4 is the top one of five, because the grid starts at the bottom. The goal begins with
  // 01010, so column 1 is filled and column 0 is empty.
  EXPECT_GT(solution[4][1].a, 0.0f);  // top row: 0 1 0 1 0
  EXPECT_EQ(solution[4][0].a, 0.0f);
  EXPECT_EQ(mgr.GetStageTexture(*heart)->Width(), 5);

  // Its board is saved under its own key and dropped once it is completed.
  mgr.SetSaveData(heart, SaveData{false, std::string(25, '1'), false, 3, 3});
  ASSERT_TRUE(mgr.GetSaveData(heart));
  EXPECT_TRUE(mgr.SavedBoards()->contains("my:1"));
  // Taken before the completion, so the comparison below shows whether completing the puzzle
  // touched the flags of the game's own stages.
  const auto flagsBefore = eng::PreferenceStore::Shared().GetText("CompleteData");
  mgr.SetCompleteData(heart);
  EXPECT_TRUE(heart->completed);
  EXPECT_FALSE(mgr.GetSaveData(heart));
  EXPECT_EQ(eng::PreferenceStore::Shared().GetText("CompleteData"), flagsBefore)
      << "a puzzle of the player's own never sets a flag of the game's stages";

  // The flags were left unchanged, so the completion found after this start can only come from the
  // file of the player's puzzles.
  GridloMgr& restarted = StartManager();
  EXPECT_TRUE(restarted.FindStage("my:1").value()->completed);
  EXPECT_EQ(restarted.MyPuzzles()->Puzzles().size(), 1u);
}

// Each format from a small fixture: the verdict, the name and the cells kept.
TEST(PuzzleImportTest, EveryFormatImportsWithItsVerdict) {
  // A plain bitmap and a raw one of the same 3 x 2 picture: X.X / XXX.
  const std::string plainPbm = "P1\n# a comment\n3 2\n1 0 1\n111\n";
  // In the raw form a row is packed into bits from the highest down and filled up to a whole byte:
  // 0xA0 is 1010 0000, which gives 101, and 0xE0 is 1110 0000, which gives 111.
  const std::string rawPbm = std::string("P4\n3 2\n") + char(0xA0) + char(0xE0);
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE pbn SYSTEM \"x.dtd\">\n<puzzleset>\n<puzzle type=\"grid\" defaultcolor=\"black\">\n"
      "<title>Bar &amp; dot</title>\n<color name=\"white\" char=\".\">fff</color><color name=\"black\" char=\"X\">000</color>\n"
      "<clues type=\"columns\"><line><count>2</count></line><line><count>1</count></line><line><count>2</count></line></clues>\n"
      "<clues type=\"rows\"><line><count>1</count><count>1</count></line><line><count>3</count></line></clues>\n"
      "</puzzle></puzzleset>\n";
  // The background has alpha 0 and so counts as empty although its colour is white. Here y = 1 is
  // the top row: its outer pixels are red, and the loop below fills the bottom row with blue.
  eng::Image picture(3, 2, {255, 255, 255, 0});
  picture.SetPixel(0, 1, {200, 10, 10, 255});
  picture.SetPixel(2, 1, {200, 10, 10, 255});
  for (int x = 0; x < 3; ++x) picture.SetPixel(x, 0, {10, 10, 200, 255});
  const std::vector<std::uint8_t> png = eng::EncodePng(picture);
  const std::string pngText(png.begin(), png.end());
  // One solution, which line logic alone does not reach: needs guessing.
  const std::string needsSearch = "6x6:1/1.2/1.1/3/3.1/1.1.1/2.2/2/1.2/1.1/2/1.2";

  // The name comes from a title inside the file where there is one, with &amp; decoded; otherwise
  // it is the file name without its ending. That is why heart.non gives "Heart" and heart.txt
  // gives "heart".
  const struct {
    const char* name;
    std::string bytes;
    const char* verdict;
    const char* puzzleName;
  } cases[] = {
      {"heart.non", kHeartNon, "unique-by-lines", "Heart"},
      {"heart.txt", kHeartId, "unique-by-lines", "heart"},
      {"bar.xml", xml, "unique-by-lines", "Bar & dot"},
      {"plain.pbm", plainPbm, "unique-by-lines", "plain"},
      {"raw.pbm", rawPbm, "unique-by-lines", "raw"},
      {"bar.png", pngText, "unique-by-lines", "bar"},
  };
  for (const auto& c : cases) {
    // Several cases share the same clues, so one common store would answer already-imported from
    // the second of them on, and the key would not be my:1 each time.
    TempFolder folder;
    MyPuzzleStore store(folder.path());
    store.Load();
    const ImportOutcome outcome = ImportPuzzle(store, c.name, Bytes(c.bytes));
    EXPECT_TRUE(outcome.imported) << c.name << ": " << outcome.message;
    EXPECT_EQ(outcome.verdict, c.verdict) << c.name;
    EXPECT_EQ(outcome.key, "my:1") << c.name;
    ASSERT_EQ(store.Puzzles().size(), 1u) << c.name;
    EXPECT_EQ(store.Puzzles()[0].name, c.puzzleName);
  }
  // The three-by-two pictures agree on their clues; the picture keeps its own colours.
  TempFolder folder;
  // From here on one store is kept across the imports, because the next checks depend on what it
  // already holds.
  MyPuzzleStore store(folder.path());
  store.Load();
  ASSERT_TRUE(ImportPuzzle(store, "bar.png", Bytes(pngText)).imported);
  // Columns first: 2, 1 and 2 cells. Then the rows from the top: 1.1 for X.X and 3 for XXX.
  EXPECT_EQ(store.Puzzles()[0].clues, "3x2:2/1/2/1.1/3");
  // The colours are packed as red, green, blue: (200, 10, 10) becomes 0xc80a0a and (10, 10, 200)
  // becomes 0x0a0ac8. The cells start with the top row.
  EXPECT_EQ(store.Puzzles()[0].cells, (std::vector<std::uint32_t>{0xc80a0a, 0, 0xc80a0a, 0x0a0ac8, 0x0a0ac8, 0x0a0ac8}));
  // The same clues from another format are the same puzzle.
  const ImportOutcome again = ImportPuzzle(store, "raw.pbm", Bytes(rawPbm));
  // Only the clues decide what a duplicate is. The bitmap has no colours and another name, yet it
  // is answered with the key and name of the puzzle already stored.
  EXPECT_FALSE(again.imported);
  EXPECT_EQ(again.verdict, "already-imported");
  EXPECT_EQ(again.key, "my:1");
  EXPECT_EQ(again.message, "raw.pbm: already imported as my:1 (bar)");
  EXPECT_EQ(store.Puzzles().size(), 1u);

  const ImportOutcome guessing = ImportPuzzle(store, "lattice.txt", Bytes(needsSearch));
  // Needing a guess is no reason to refuse a puzzle, as long as its solution is unique. The remark
  // is stored with it, and its number is 2 because the duplicate used none up.
  EXPECT_TRUE(guessing.imported) << guessing.message;
  EXPECT_EQ(guessing.verdict, "unique-needs-search");
  EXPECT_EQ(store.Find(2)->message, "needs guessing");
}

// The length of the byte string is given explicitly, because the data contains zero bytes and
// would otherwise end at the first of them.
TEST(PuzzleImportTest, PicturesWithoutAlphaColourTheirDarkPixels) {
  // A grey PNG of 3 x 1 pixels without alpha: light (250), dark (20), a light mid grey (130).
  const std::string grey(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x01\x08\x00"
      "\x00\x00\x00\x3e\x8b\x4b\x68\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\x25\xd2\x04\x00\x03\x9c\x01"
      "\x91\xc2\xfd\xec\xc6\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      69);
  TempFolder folder;
  MyPuzzleStore store(folder.path());
  store.Load();
  const ImportOutcome outcome = ImportPuzzle(store, "grey.png", Bytes(grey));
  ASSERT_TRUE(outcome.imported) << outcome.message;
  // Only the middle pixel counts as filled, so the outer columns have empty clues. The mid grey of
  // 130 falls on the light side, and the dark grey of 20 is kept as 0x141414.
  EXPECT_EQ(store.Puzzles()[0].clues, "3x1:/1//1");
  EXPECT_EQ(store.Puzzles()[0].cells, (std::vector<std::uint32_t>{0, 0x141414, 0}));
}

// Refusals give their reason and leave the list untouched.
TEST(PuzzleImportTest, RefusalsNameTheFileAndTheirReasonAndChangeNothing) {
  // The clues of two.txt fit both diagonals of a 2 x 2 board. In none.non column 1 wants two cells
  // while row 2 allows none. For big.txt 101 slashes part 101 empty columns and one row, so the
  // line count is right and the size alone is at fault. The binary text is built with a length
  // because it holds a zero byte.
  const struct {
    const char* name;
    std::string bytes;
    const char* verdict;
    const char* message;
  } cases[] = {
      {"two.txt", "2x2:1/1/1/1", "several", "two.txt: refused: at least two solutions exist (they differ at column 1, row 1)"},
      {"none.non", "width 2\nheight 2\nrows\n2\n0\ncolumns\n2\n0\n", "none",
       "none.non: refused: no board fits every clue (column 1 contradicts the other lines)"},
      {"bad.non", "rows\n1\nx\ncolumns\n1\n", "malformed", "bad.non: line 3: 'x' is not a run length"},
      {"short.txt", "3x3:1/1", "malformed", "short.txt: the clues stop after 2 of 6 lines (3 columns, then 3 rows)"},
      {"run.txt", "2x1:1/1/1.z", "malformed", "run.txt: row 1: 'z' is not a run length"},
      {"goal.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal 0\n", "malformed",
       "goal.non: the goal does not show the clues of row 1"},
      {"big.txt", "101x1:" + std::string(100, '/') + "/1", "malformed",
       "big.txt: the puzzle is 101x1; at most 100 cells a side can be played"},
      {"big.pbm", "P1 101 1 ", "malformed", "big.pbm: the picture is 101x1 pixels; each side must be from 1 to 100"},
      {"cut.pbm", "P1\n2 2\n1 0\n1", "malformed", "cut.pbm: line 4: pixel 2 of row 2 is missing (the file ends instead of 0 or 1)"},
      {"colour.xml", "<puzzle><clues type=\"rows\"><line><count color=\"red\">1</count></line></clues></puzzle>", "malformed",
       "colour.xml: line 1: a run of colour \"red\": only black-and-white puzzles can be imported"},
      {"open.xml", "<puzzle>\n<title>x</title\n", "malformed", "open.xml: line 2: the tag <title> is not closed"},
      {"empty.non", "", "malformed", "empty.non: the file is empty"},
      {"binary.bin", std::string("\x01\x00\x02", 3), "malformed", "binary.bin: not a puzzle file the game can read (binary data)"},
  };
  for (const auto& c : cases) {
    // A new folder for each case makes sure that a file found at the end was written by this very
    // import.
    TempFolder folder;
    MyPuzzleStore store(folder.path());
    store.Load();
    const ImportOutcome outcome = ImportPuzzle(store, c.name, Bytes(c.bytes));
    EXPECT_FALSE(outcome.imported) << c.name;
    // The verdict tells a puzzle with the wrong number of solutions ("several" or "none") from a
    // file that could not be understood ("malformed").
    EXPECT_EQ(outcome.verdict, c.verdict) << c.name;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_TRUE(outcome.key.empty()) << c.name;
    EXPECT_TRUE(store.Puzzles().empty()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(store.File())) << c.name << ": nothing is written for a refusal";
  }
}

TEST(PuzzleImportTest, AFileThatCannotBeReadIsRefusedWithItsPath) {
  TempFolder folder;
  MyPuzzleStore store(folder.path());
  store.Load();
  const ImportOutcome outcome = ImportPuzzleFile(store, folder / "missing.non");
  EXPECT_FALSE(outcome.imported);
  EXPECT_EQ(outcome.verdict, "malformed");
  // Only the file name is looked for, so the test does not depend on the wording of the rest of
  // the message.
  EXPECT_NE(outcome.message.find("missing.non"), std::string::npos) << outcome.message;
}

}  // namespace
}  // namespace Gridlo

namespace Gridlo {
namespace {

TEST(PuzzleExportTest, TheSolutionBecomesANonFileWithItsGoalAndAGameId) {
  // Row 0 is the bottom: the bottom row is full, the top one has its middle cell.
  const eng::Color on = eng::Color::FromBytes(200, 0, 0), off = eng::Color::Clear();
  // The columns hold 1, 2 and 1 cells, the rows from the top 1 and 3, which gives 3x2:1/2/1/1/3.
  // The goal turns the grid over, because the file starts with the top row: 010, then 111.
  const ColorGrid solution{{on, on, on}, {off, on, off}};
  // Double quotes mark the ends of a title in the file, so those inside the title are written as
  // single quotes. The name therefore comes back slightly changed after the import.
  const PuzzleExport exported = ExportPuzzle("Tee \"one\"", solution);
  EXPECT_EQ(exported.gameId, "3x2:1/2/1/1/3");
  EXPECT_EQ(exported.non, "title \"Tee 'one'\"\nwidth 3\nheight 2\n\nrows\n1\n3\n\ncolumns\n1\n2\n1\n\ngoal \"010111\"\n");
  // It imports back as the same puzzle.
  TempFolder folder;
  MyPuzzleStore store(folder.path());
  store.Load();
  const ImportOutcome outcome = ImportPuzzle(store, "tee.non", Bytes(exported.non));
  ASSERT_TRUE(outcome.imported) << outcome.message;
  // The file carries no game id, so the import works out the clues anew; that they are equal shows
  // that both directions use the same order of lines.
  EXPECT_EQ(store.Puzzles()[0].clues, exported.gameId);
  EXPECT_EQ(store.Puzzles()[0].name, "Tee 'one'");
}

TEST(PuzzleExportTest, FileNamesAreSafeAndNeverReplaceAnother) {
  TempFolder folder;
  // Runs of unsuitable characters become one dash, and those at the start go away, so "../../etc"
  // cannot lead out of the folder. When a title leaves nothing usable the key takes its place, and
  // without a key the name is "puzzle".
  const struct {
    const char* title;
    const char* key;
    const char* name;
  } cases[] = {{"Heart", "my:1", "Heart.non"}, {"A cat: asleep", "3", "A-cat-asleep.non"},
               {"../../etc", "7", "etc.non"}, {"猫", "my:4", "my-4.non"}, {"", "", "puzzle.non"}};
  for (const auto& c : cases) EXPECT_EQ(ExportFileName(c.title, c.key, folder.path()), c.name) << c.title;
  const PuzzleExport exported{"width 1\n", "1x1:1/1"};
  // The Exports folder does not exist yet, so WriteExport has to create it.
  EXPECT_EQ(WriteExport(folder / "Exports", "Heart", "my:1", exported).value().filename(), "Heart.non");
  // The name is taken by the first export, so the second gets a number and not the place of the
  // first.
  EXPECT_EQ(WriteExport(folder / "Exports", "Heart", "my:1", exported).value().filename(), "Heart-2.non");
  EXPECT_EQ(folder.Read("Exports/Heart.non"), "width 1\n");
}

}  // namespace
}  // namespace Gridlo
