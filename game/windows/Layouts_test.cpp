// Checks the layout files shipped in the run folder's Layouts folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/files.h"
#include "platform/random.h"
#include "rules/ModDeal.h"
#include "rules/ModLayout.h"
#include "stored/ModParams.h"
#include "windows/ModBoardPaint.h"

namespace {

// Without KORVANE_RUN_DIR the folder "run" beside the program folder is used, so these tests do
// not skip themselves.
std::string LayoutsFolder() {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  std::string folder = run ? run : plat::ProgramFolder() + "/../run";
  return folder + "/Layouts";
}

struct Shipped {
  std::string fileName;
  std::string description;
  int16_t tiles = 0;
  BoardGrid grid = {};
};

// Reads the files anew on each call. A file that fails to read is reported but still listed, since
// ASSERT_TRUE cannot be used in a function that returns a value.
std::vector<Shipped> ReadShipped() {
  std::vector<Shipped> all;
  for (const std::string& name : plat::ListFiles(LayoutsFolder(), "*.lay")) {
    Shipped s;
    s.fileName = name;
    EXPECT_TRUE(ReadLayoutFile(LayoutsFolder() + "/" + name, s.grid, s.tiles, &s.description))
        << name;
    all.push_back(s);
  }
  return all;
}

bool IsMemoryBoard(const std::string& fileName) {
  return plat::EqualsNoCase(fileName, "Memory easy.lay") ||
         plat::EqualsNoCase(fileName, "Memory Hard.lay");
}

TEST(ShippedLayouts, TheNeededFilesAndUniqueDescriptions) {
  std::vector<Shipped> all = ReadShipped();
  std::set<std::string> names, descriptions;
  for (const Shipped& s : all) {
    names.insert(s.fileName);
    // insert answers false in second for a repeat. Upper case makes descriptions that differ only
    // in case count as the same.
    EXPECT_TRUE(descriptions.insert(plat::ToUpperCp1252(s.description)).second)
        << "description used twice: " << s.description;
    EXPECT_FALSE(s.description.empty()) << s.fileName;
  }
  for (const char* needed : {"Traditional.lay", "Memory easy.lay", "Memory Hard.lay"})
    EXPECT_TRUE(names.count(needed)) << needed;
  EXPECT_GE(all.size(), 8u);  // the three above and at least five shapes
  // The memory game keeps its rankings under these names.
  EXPECT_FALSE(descriptions.count("MEMORY EASY"));
  // The set holds upper-case texts, so the names looked up must be in upper case too.
  EXPECT_FALSE(descriptions.count("MEMORY HARD"));
}

TEST(ShippedLayouts, FilesAreWrittenInTheExactFormat) {
  for (const Shipped& s : ReadShipped()) {
    std::string bytes;
    ASSERT_TRUE(plat::ReadFileBytes(LayoutsFolder() + "/" + s.fileName, bytes));
    // Writing the parsed grid and description again must give the file byte for byte, so a
    // different line end or an extra byte at the end fails even if the layout reads well.
    EXPECT_EQ(bytes, LayoutFileText(s.grid, s.description)) << s.fileName;
  }
}

// The layers add up to the whole set: 87 + 36 + 16 + 4 + 1 = 144. If the file is absent,
// traditional stays empty and the description check fails.
TEST(ShippedLayouts, TraditionalIsTheTurtle) {
  Shipped traditional;
  for (const Shipped& s : ReadShipped())
    if (s.fileName == "Traditional.lay") traditional = s;
  EXPECT_EQ(traditional.description, "Traditional");
  EXPECT_EQ(traditional.tiles, 144);
  const int perLayer[] = {87, 36, 16, 4, 1};
  for (int l = 1; l <= 5; ++l) EXPECT_EQ(CountTilesOnLayer(traditional.grid, l), perLayer[l - 1]);
}

TEST(ShippedLayouts, ShapesFollowTheDesignerRules) {
  for (const Shipped& s : ReadShipped()) {
    if (IsMemoryBoard(s.fileName)) {
      // The total equals the count on layer 1 only when no higher layer holds a tile.
      EXPECT_EQ(s.tiles, CountTilesOnLayer(s.grid, 1)) << s.fileName << ": layer 1 only";
      EXPECT_EQ(s.tiles % 2, 0) << s.fileName;
      EXPECT_GT(s.tiles, 0) << s.fileName;
    } else {
      EXPECT_EQ(s.tiles % 4, 0) << s.fileName;
    }
    for (int l = 1; l <= kTopLayer; ++l)
      for (int c = kFirstAnchorColumn; c <= kLastAnchorColumn; ++c)
        for (int r = kFirstAnchorRow; r <= kLastAnchorRow; ++r) {
          if (s.grid[c][r][l] != 1) continue;
          // Tiles on layer 1 lie on the board itself and need no support.
          bool resting = l == 1;
          for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
              // Anchors of neighbouring tiles are two cells apart, so another anchor within one
              // cell on the same layer overlaps. The tile's own cell is left out; each overlap is
              // reported from both tiles.
              if ((dc || dr) && GridCell(s.grid, c + dc, r + dr, l) == 1)
                ADD_FAILURE() << s.fileName << ": overlapping tiles at " << c << "," << r << "," << l;
              // Here the cell straight below counts too: a tile at 6,5 on layer 2 may rest on an
              // anchor in columns 5 to 7 and rows 4 to 6 of layer 1, and one is enough.
              if (GridCell(s.grid, c + dc, r + dr, l - 1) == 1) resting = true;
            }
          EXPECT_TRUE(resting) << s.fileName << ": " << c << "," << r << "," << l << " rests on nothing";
        }
  }
}

TEST(ShippedLayouts, EveryTileLiesWholeOnTheBoard) {
  for (const Shipped& s : ReadShipped())
    for (int l = 1; l <= kTopLayer; ++l)
      for (int c = kFirstAnchorColumn; c <= kLastAnchorColumn; ++c)
        for (int r = kFirstAnchorRow; r <= kLastAnchorRow; ++r) {
          if (s.grid[c][r][l] != 1) continue;
          // The body is drawn one depth left of the face and reaches below it.
          plat::POINT face = TileFaceCorner(c, r, l);
          // The right and bottom sums are one past the last pixel, so a tile may touch the
          // picture's edge.
          EXPECT_TRUE(face.x - kLayerDepth >= 0 && face.y >= 0 && face.x + kFaceWidth <= kBoardPictureWidth &&
                      face.y + kBodyHeight <= kBoardPictureHeight)
              << s.fileName << ": " << c << "," << r << "," << l << " is cut off by the board's edge";
        }
}

TEST(ShippedLayouts, EveryLayoutDeals) {
  // The fixed seed makes the 100 deals of each layout repeat from run to run.
  plat::SeedRandomForTests(2024);
  SetDefaultParameters();
  for (const Shipped& s : ReadShipped()) {
    for (int round = 0; round < 100; ++round) {
      ResetBoard();
      // DealTiles works on the shared boardGrid, so the layout is copied in again for every round.
      for (int c = 0; c <= kLastColumn; ++c)
        for (int r = 0; r <= kLastRow; ++r)
          for (int l = 1; l <= kTopLayer; ++l) boardGrid[c][r][l] = s.grid[c][r][l];
      ASSERT_EQ(DealTiles(), kTrue) << s.fileName << " round " << round;
      // Every tile must belong to a pair: 144 tiles need 72 pairs.
      ASSERT_EQ(dealtPairs.size() * 2, static_cast<size_t>(s.tiles)) << s.fileName;
    }
  }
  // The seed, parameters and board are shared by the whole program and are put back for the tests
  // that follow.
  plat::ReleaseRandomSeed();
  parameters = ParameterRecord{};
  ResetBoard();
}

}  // namespace
