/*
 * Checks writing, loading, previewing and describing layout files with real files on disk. Each
 * test starts with an empty Layouts folder and a reset board, produces a file by hand or through
 * SaveLayoutFile, and then compares file bytes or the global board and its counters. Saving,
 * previewing and the readability check take a full path, while LoadLayoutFile takes a bare name
 * that it finds under the program folder, so the fixture has to set that folder before a test
 * runs.
 */
#include "rules/ModLayout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own with an empty Layouts folder.
class LayoutFolder : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/korvane-layout-XXXXXX";
    folder_ = mkdtemp(pattern);
    fs::create_directory(folder_ + "/Layouts");
    plat::SetProgramFolder(folder_);
    ResetBoard();
  }
  void TearDown() override {
    plat::SetProgramFolder("");
    fs::remove_all(folder_);
    ResetBoard();
  }
  std::string LayoutPath(const std::string& name) { return folder_ + "/Layouts/" + name; }
  void WriteLayout(const std::string& name, const std::string& bytes) {
    // Binary mode keeps \r\n and \n exactly as given. The temporary stream closes at the end of
    // the statement, so the bytes are on disk before the caller reads them.
    std::ofstream(LayoutPath(name), std::ios::binary) << bytes;
  }
  std::string ReadBack(const std::string& path) {
    std::string bytes;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns a string.
    EXPECT_TRUE(plat::ReadFileBytes(path, bytes));
    return bytes;
  }
  std::string folder_;
};

// Position in line 3 of the cell (c, r, l), from 0.
size_t CellIndex(int c, int r, int l) { return (l - 1) * 680 + (r - 1) * 34 + c - 1; }

std::string Cells(std::initializer_list<BoardCell> tiles) {
  std::string cells(kLayoutCellCount, '0');
  for (const BoardCell& t : tiles) cells[CellIndex(t.col, t.row, t.layer)] = '1';
  return cells;
}

TEST_F(LayoutFolder, SaveWritesTheExactFormatAndLoadReadsItBack) {
  // The cells include the first index, 0, and one on layer 5, at 4 * 680 + 8 * 34 + 16 = 3008, so
  // a swapped column, row or layer order shows up in the bytes.
  const BoardCell tiles[] = {{1, 1, 1}, {33, 19, 1}, {5, 12, 1}, {6, 12, 2}, {17, 9, 5}};
  for (const BoardCell& t : tiles) boardGrid[t.col][t.row][t.layer] = 1;
  ASSERT_TRUE(SaveLayoutFile(LayoutPath("Mine.lay"), "My layout"));

  std::string expected = "Korvane 2.1\r\nMy layout\r\n" +
                         Cells({{1, 1, 1}, {33, 19, 1}, {5, 12, 1}, {6, 12, 2}, {17, 9, 5}}) +
                         "\r\n";
  EXPECT_EQ(ReadBack(LayoutPath("Mine.lay")), expected);

  // Clearing the board first means the five tiles checked below can only come from the file.
  ResetBoard();
  tileCodeGrid[5][12][1] = "A3";
  ASSERT_TRUE(LoadLayoutFile("Mine.lay"));
  EXPECT_EQ(tileCount, 5);
  EXPECT_EQ(neededTiles, 0);
  int found = 0;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) {
      EXPECT_EQ(boardGrid[c][r][0], -1);  // the floor stays
      // The sum covers every cell above the floor. A total of 5, together with the five cells
      // checked one by one, leaves no room for a stray tile.
      for (int l = 1; l <= kTopLayer; ++l) found += boardGrid[c][r][l];
    }
  EXPECT_EQ(found, 5);
  for (const BoardCell& t : tiles) EXPECT_EQ(boardGrid[t.col][t.row][t.layer], 1);
  EXPECT_EQ(tileCodeGrid[5][12][1], "A3");  // codes wait for the next deal
}

TEST_F(LayoutFolder, EmptyBoardAndEmptyDescription) {
  ASSERT_TRUE(SaveLayoutFile(LayoutPath("Empty.lay"), ""));
  EXPECT_EQ(ReadBack(LayoutPath("Empty.lay")),
            "Korvane 2.1\r\n\r\n" + std::string(3400, '0') + "\r\n");
  // A stale count, so the 0 expected below has to be set by the load itself.
  tileCount = 9;
  ASSERT_TRUE(LoadLayoutFile("Empty.lay"));
  EXPECT_EQ(tileCount, 0);
  // Starts non-empty to show that reading an empty description overwrites the string.
  std::string description = "x";
  ASSERT_TRUE(ReadLayoutDescription(LayoutPath("Empty.lay"), description));
  EXPECT_EQ(description, "");
}

TEST_F(LayoutFolder, SaveOverAnExistingFileAndIntoAMissingFolder) {
  WriteLayout("Old.lay", "something much longer than nothing at all");
  ASSERT_TRUE(SaveLayoutFile(LayoutPath("Old.lay"), "New"));
  // The first line takes 11 + 2 characters and the second 3 + 2, which makes the 18 compared here.
  EXPECT_EQ(ReadBack(LayoutPath("Old.lay")).substr(0, 18), "Korvane 2.1\r\nNew\r\n");
  EXPECT_FALSE(SaveLayoutFile(folder_ + "/NoSuchFolder/A.lay", "A"));
}

// A description with a line break would give a file of four lines whose
// third is no row of cells: it is refused before anything is written.
TEST_F(LayoutFolder, ADescriptionWithALineBreakIsRefusedBeforeWriting) {
  boardGrid[5][5][1] = 1;
  ASSERT_TRUE(SaveLayoutFile(LayoutPath("Kept.lay"), "Kept"));
  const std::string kept = ReadBack(LayoutPath("Kept.lay"));
  // Covers \r\n together, each of the two characters alone, and a description that is nothing but
  // a line break. Each is tried on an existing file and on a new name.
  for (const char* description : {"Two\r\nlines", "Line\nfeed", "Carriage\rreturn", "\r\n"}) {
    EXPECT_FALSE(IsLayoutDescriptionOk(description));
    EXPECT_FALSE(SaveLayoutFile(LayoutPath("Kept.lay"), description));
    EXPECT_FALSE(SaveLayoutFile(LayoutPath("New.lay"), description));
  }
  // The refused saves must not even have truncated the existing file.
  EXPECT_EQ(ReadBack(LayoutPath("Kept.lay")), kept);
  EXPECT_FALSE(fs::exists(LayoutPath("New.lay")));
  EXPECT_TRUE(IsLayoutDescriptionOk("Any text, even \"quoted\" or [bracketed]"));
  ASSERT_TRUE(LoadLayoutFile("Kept.lay"));
  EXPECT_EQ(tileCount, 1);
}

TEST_F(LayoutFolder, ReadersAcceptWhatTheFormatAllows) {
  struct Case {
    const char* name;
    std::string bytes;
    int tiles;
  } cases[] = {
      {"other first line", "Something else\r\nD\r\n" + Cells({{3, 3, 1}}) + "\r\n", 1},
      {"LF line ends", "Korvane 2.1\nD\n" + Cells({{3, 3, 1}, {5, 3, 1}}) + "\n", 2},
      {"no final line end", "Korvane 2.1\r\nD\r\n" + Cells({{3, 3, 1}}), 1},
      {"characters after the 3400th ignored",
       "Korvane 2.1\r\nD\r\n" + Cells({{3, 3, 1}}) + "1x1\r\nmore\r\n", 1},
      {"column 34 ignored", "Korvane 2.1\r\nD\r\n" + Cells({{34, 5, 1}, {3, 3, 1}}) + "\r\n", 1},
      {"row 20 ignored", "Korvane 2.1\r\nD\r\n" + Cells({{7, 20, 3}, {3, 3, 1}}) + "\r\n", 1},
  };
  for (const Case& c : cases) {
    // Without the reset, tiles of the previous case could satisfy the checks of this one.
    ResetBoard();
    WriteLayout("Case.lay", c.bytes);
    ASSERT_TRUE(LoadLayoutFile("Case.lay")) << c.name;
    // The column 34 and row 20 cases carry two 1s in the file but count one tile, since no tile
    // can be anchored in those cells.
    EXPECT_EQ(tileCount, c.tiles) << c.name;
    EXPECT_EQ(boardGrid[3][3][1], 1) << c.name;
    EXPECT_EQ(boardGrid[34][5][1], 0) << c.name;
    EXPECT_EQ(boardGrid[7][20][3], 0) << c.name;
    // Recounts the grid so that tileCount cannot disagree with the tiles really placed. The cases
    // use no layer above 3.
    EXPECT_EQ(CountTilesOnLayer(boardGrid, 1) + CountTilesOnLayer(boardGrid, 2) +
                  CountTilesOnLayer(boardGrid, 3),
              c.tiles)
        << c.name;
  }
}

TEST_F(LayoutFolder, UnusableFilesFailAndLeaveTheBoardAlone) {
  std::string good = Cells({{3, 3, 1}});
  std::string with2 = good;
  // Index 100 is cell (33, 3, 1). It comes after the valid tile at index 70, so a loader that
  // filled the board while reading would be caught with a tile already placed.
  with2[100] = '2';
  std::string withBlank = good;
  // The last index is cell (34, 20, 5), where no tile can stand, yet a blank there still makes the
  // file unusable.
  withBlank[3399] = ' ';
  struct Case {
    const char* name;
    const char* fileName;
    std::string bytes;  // nothing is written when empty
  } cases[] = {
      {"missing file", "Missing.lay", ""},
      {"empty file", "Case.lay", "\r\n"},
      {"two lines", "Case.lay", "Korvane 2.1\r\nD\r\n"},
      {"short line 3", "Case.lay", "Korvane 2.1\r\nD\r\n" + good.substr(0, 3399) + "\r\n"},
      {"digit 2", "Case.lay", "Korvane 2.1\r\nD\r\n" + with2 + "\r\n"},
      {"blank in line 3", "Case.lay", "Korvane 2.1\r\nD\r\n" + withBlank + "\r\n"},
      {"path in the name", "../Case.lay", "Korvane 2.1\r\nD\r\n" + good + "\r\n"},
      {"folder in the name", "Sub/Case.lay", "Korvane 2.1\r\nD\r\n" + good + "\r\n"},
      {"dot dot", "..", ""},
      {"empty name", "", ""},
  };
  // The subfolder has to exist so that Sub/Case.lay can be written and is refused for its name,
  // not because it is missing.
  fs::create_directory(folder_ + "/Layouts/Sub");
  for (const Case& c : cases) {
    ResetBoard();
    // A recognisable state: one tile that is not in the file, and counters that a load would
    // change. All of it must survive the refusal.
    boardGrid[9][9][2] = 1;
    tileCount = 1;
    neededTiles = 3;
    if (!c.bytes.empty()) {
      // For ../Case.lay this lands in the program folder itself, so a valid file does exist at the
      // path the name leads to.
      std::ofstream(folder_ + "/Layouts/" + c.fileName, std::ios::binary) << c.bytes;
      std::ofstream(folder_ + "/" + c.fileName, std::ios::binary) << c.bytes;
    }
    EXPECT_FALSE(LoadLayoutFile(c.fileName)) << c.name;
    EXPECT_EQ(tileCount, 1) << c.name;
    EXPECT_EQ(neededTiles, 3) << c.name;
    EXPECT_EQ(boardGrid[9][9][2], 1) << c.name;
    EXPECT_EQ(boardGrid[3][3][1], 0) << c.name;
  }
}

// The preview keeps every digit as its value (only 1 is a tile); the game's
// loader, and so the readability check, takes only 0 and 1. Both refuse
// what is no digit, a short third line and fewer than three lines.
TEST_F(LayoutFolder, ThePreviewKeepsEveryDigitAndTheLoaderOnlyZeroAndOne) {
  std::string digits = Cells({{3, 3, 1}, {34, 3, 1}});
  // A 2 and a 9 stand for the digits the loader refuses. The 1 in column 34 set above is a valid
  // digit that still gives no tile.
  digits[CellIndex(5, 3, 1)] = '2';
  digits[CellIndex(7, 9, 2)] = '9';
  std::string blank = Cells({{3, 3, 1}});
  blank[3399] = ' ';
  struct Case {
    const char* name;
    std::string bytes;
    bool preview;
    bool readable;
  } cases[] = {
      {"zeros and ones", "Korvane 2.1\r\nD\r\n" + Cells({{3, 3, 1}}) + "\r\n", true, true},
      {"other digits", "Korvane 2.1\r\nD\r\n" + digits + "\r\n", true, false},
      {"a blank", "Korvane 2.1\r\nD\r\n" + blank + "\r\n", false, false},
      {"short line 3", "Korvane 2.1\r\nD\r\n" + digits.substr(0, 3399) + "\r\n", false, false},
      {"two lines", "Korvane 2.1\r\nD\r\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteLayout("Case.lay", c.bytes);
    BoardGrid grid = {};
    // A value no digit can produce, so a preview that touches the grid before refusing the file is
    // noticed.
    grid[5][3][1] = -5;
    EXPECT_EQ(ReadLayoutPreview(LayoutPath("Case.lay"), grid), c.preview);
    EXPECT_EQ(IsLayoutFileReadable(LayoutPath("Case.lay")), c.readable);
    if (!c.preview) {
      EXPECT_EQ(grid[5][3][1], -5) << "a refused file leaves the grid";
    }
  }
  // The loop checks only whether the file with other digits is accepted; this part checks the
  // values it leaves in the grid.
  BoardGrid grid = {};
  WriteLayout("Digits.lay", "Korvane 2.1\r\nD\r\n" + digits + "\r\n");
  ASSERT_TRUE(ReadLayoutPreview(LayoutPath("Digits.lay"), grid));
  EXPECT_EQ(grid[3][3][1], 1);
  EXPECT_EQ(grid[5][3][1], 2);
  EXPECT_EQ(grid[7][9][2], 9);
  EXPECT_EQ(grid[34][3][1], 0) << "column 34 anchors no tile";
  EXPECT_FALSE(IsLayoutFileReadable(LayoutPath("Missing.lay")));
}

TEST_F(LayoutFolder, FileNamesMatchWithoutRegardToCase) {
  WriteLayout("Memory Hard.lay", "Korvane 2.1\r\nD\r\n" + Cells({{3, 3, 1}, {5, 3, 1}}) + "\r\n");
  // The name differs from the file's in both stem and extension, so on a case-sensitive file
  // system opening it as given would fail.
  ASSERT_TRUE(LoadLayoutFile("memory hard.LAY"));
  EXPECT_EQ(tileCount, 2);
}

}  // namespace
