/*
 * Checks the edition table against a second, hand-written copy of its values, then the effects of
 * choosing an edition: the caption and the file names. SelectEdition changes globals shared with
 * other tests, so the fixture puts them back after each test.
 */
#include "stored/ModEditions.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"

namespace {

// Repeated here, not shared with the table, so that an accidental change there makes a test fail.
const std::string kCredit = "Versione Italiana di Vessanti";

struct EditionRow {
  const char* executable;
  std::string title;
  // Number of blanks in front of the credit; blanks that end the title are counted in title
  // instead.
  int creditBlanks;
  const char* tileSet;
  const char* parameterFile;
  const char* hallFameFile;
};

// Row i is compared with EditionAt(i), so the order must match the table. The base edition has no
// row; it has a test of its own.
const EditionRow kRows[] = {
    {"Mahjong Oskelin", "Mahjongg OSKELIN", 146, "woodt", "ParametresOskelin.prm", "\\HallFameKestovar.ini"},
    {"Mahjong Brannoc", "Mahjongg dei BRANNOC       ", 131, "brannoc", "ParametresBrannoc.prm", "\\HallFameBrannoc.ini"},
    {"Mahjong Dellwyn", "Mahjongg dei DELLWYN", 146, "dellwyn", "ParametresDellwyn.prm", "\\HallFameKestovar.ini"},
    {"Mahjong Kestovar", "Mahjongg di KESTOVAR", 146, "kestovar", "ParametresKestovar.prm", "\\HallFameKestovar.ini"},
    {"Mahjong Mirabek", "Mahjongg degli MIRABEK     ", 136, "Mirabek", "ParametresMirabek.prm", "\\hallfameMirabek.ini"},
    {"Mahjong Ulvenor", "Mahjongg della ULVENOR", 146, "ulvenor", "ParametresUlvenor.prm", "\\HallFameKestovar.ini"},
    {"Mahjong Tornabe", "Mahjongg delle TORNABE", 146, "tornabe", "ParametresTornabe.prm", "\\HallFameKestovar.ini"},
    {"Mahjong Quendril", "Mahjongg di QUENDRIL", 131, "quendril", "ParametresQuendril.prm", "\\HallFameQuendril.ini"},
    {"Mahjong Nimbrel", "Mahjongg NIMBREL", 146, "nimbrel", "Parametresnimbrel.prm", "\\HallFameKestovar.ini"},
};

class EditionsTest : public ::testing::Test {
 protected:
  // Selecting the base edition also resets hallFameFileName. hallFamePath is cleared because a
  // filled one would hide that name from HallFameFilePath.
  void TearDown() override {
    SelectEdition(kBaseEdition);
    parameterFileName = kDefaultParameterFileName;
    hallFamePath.clear();
  }
};

TEST_F(EditionsTest, ThemedEditionsCarryTheirValues) {
  for (int i = 0; i < 9; ++i) {
    // Names the edition in a failure message, which would otherwise show just the loop's line.
    SCOPED_TRACE(kRows[i].executable);
    const EditionValues& e = EditionAt(i);
    EXPECT_EQ(e.executableName, kRows[i].executable);
    EXPECT_EQ(e.windowTitle, kRows[i].title);
    EXPECT_EQ(e.creditsLine, std::string(kRows[i].creditBlanks, ' ') + kCredit);
    EXPECT_EQ(e.startTileSet, kRows[i].tileSet);
    EXPECT_EQ(e.parameterFileName, kRows[i].parameterFile);
    EXPECT_EQ(e.hallFameFileName, kRows[i].hallFameFile);
    EXPECT_TRUE(e.themed);
  }
}

TEST_F(EditionsTest, BaseEditionKeepsTheStoredTileSetAndShowsItsVersion) {
  const EditionValues& e = EditionAt(kBaseEdition);
  EXPECT_EQ(e.executableName, "KorvaneV2");
  EXPECT_EQ(e.creditsLine, "");
  EXPECT_EQ(e.startTileSet, "");
  EXPECT_EQ(e.parameterFileName, "Parametres.prm");
  EXPECT_EQ(e.hallFameFileName, "\\HallFame.ini");
  EXPECT_FALSE(e.themed);
  // The version in the expected caption is spelled out, so raising a version constant means
  // changing this text too.
  SelectEdition(kBaseEdition);
  EXPECT_EQ(MainWindowCaption(), "KorvaneFX v2.1");
  EXPECT_FALSE(IsThemedEdition());
}

TEST_F(EditionsTest, CaptionJoinsTitleAndCreditsWithNoOtherSeparator) {
  SelectEdition(1);  // Brannoc: 7 blanks after the title, then 131 before the credit
  // The two runs of blanks meet: 7 from the title and 131 from the credits line give 138.
  EXPECT_EQ(MainWindowCaption(),
            "Mahjongg dei BRANNOC" + std::string(7 + 131, ' ') + kCredit);
  SelectEdition(0);
  EXPECT_EQ(MainWindowCaption(), "Mahjongg OSKELIN" + std::string(146, ' ') + kCredit);
  EXPECT_TRUE(IsThemedEdition());
}

TEST_F(EditionsTest, SelectingAnEditionPointsTheFilesAtItsNames) {
  SelectEdition(4);
  EXPECT_EQ(parameterFileName, "ParametresMirabek.prm");
  EXPECT_EQ(hallFameFileName, "\\hallfameMirabek.ini");
  // Holds while hallFamePath is empty, since the path is then built from the name just selected.
  EXPECT_EQ(HallFameFilePath(), plat::ProgramPath("\\hallfameMirabek.ini"));
  // 42 is past the last index, 9, so the base record is chosen.
  SelectEdition(42);
  EXPECT_EQ(edition->executableName, "KorvaneV2");
  EXPECT_EQ(parameterFileName, "Parametres.prm");
}

TEST_F(EditionsTest, ExecutableNamesAreDistinct) {
  // Starting j at i + 1 compares each pair once: 45 pairs for ten editions.
  for (int i = 0; i < kEditionCount; ++i)
    for (int j = i + 1; j < kEditionCount; ++j)
      EXPECT_NE(EditionAt(i).executableName, EditionAt(j).executableName);
}

}  // namespace
