// The designer of the base edition as the player drives it: entering it
// from the design menu, drawing with the mouse, and what "Guardar",
// "Guardar como...", "Jugar!!!" and "Salir" leave in the layout files and
// the stored settings.
#include <gtest/gtest.h>

#include "rules/ModTimeAttack.h"
#include "stored/ModLanguage.h"
#include "windows/frmHallFame.h"
#include "windows/frmLoadLays.h"
#include "windows/FrmMain.h"
#include "windows/frmPrevHallFame.h"
#include "windows/LayoutsTestFolder.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModMenuSubClassing.h"

namespace {

const BoardGrid kEmptyBoard = {};

class DesignerFlowTest : public LayoutsTest {
 protected:
  void SetUp() override {
    LayoutsTest::SetUp();
    if (IsSkipped()) return;
    mainHooks.setupODMenus = [this](plat::Form&, plat::Image&, Flag) {
      ++menuSetups;
      redoingMenus.push_back(menusOwnerDrawn);
    };
    ASSERT_TRUE(SaveParameters());
    frm = &StartEdition(kBaseEdition);
  }

  // Moves the pointer to the cell and presses there, as the player does.
  void PressCell(int c, int r, int button = plat::vbLeftButton) {
    hl.MoveOver(frm->PicMain, c * kCellWidth, r * kCellHeight);
    hl.Run(50);  // a designer tick
    hl.ClickAt(frm->PicMain, c * kCellWidth, r * kCellHeight, button);
    hl.Pump();
  }
  void DrawRowOfEight() {
    for (const BoardCell& t : RowOfEight()) PressCell(t.col, t.row);
  }
  void NewDesign() { frm->mnuMDessing_Click(1); }
  // Runs a command of the designer's exit menu, answering what it asks.
  void Exit(int item, std::vector<std::function<void()>> answers = {}) {
    hl.Script(std::move(answers));
    frm->mnuMDessingExit_Click(item);
    EXPECT_EQ(hl.StepsLeft(), 0u);
  }
  bool Designing() const {
    return designerActive == kTrue && gameMode == 0 && frm->tmrDoDessing.Enabled() && frm->mnuDessingExit.Visible() &&
           !frm->mnuGame.Visible() && frm->txtDescLayout.Visible() && !frm->lblMoves.Visible();
  }
  bool Playing() const {
    return designerActive == kFalse && gameMode == 1 && playKind == 999 && frm->tmrDoPlay.Enabled() &&
           !frm->tmrDoDessing.Enabled() && frm->mnuGame.Visible() && !frm->mnuDessingExit.Visible() &&
           !frm->txtDescLayout.Visible() && frm->lblMoves.Visible();
  }

  FrmMain* frm = nullptr;
  int menuSetups = 0;
  std::vector<Flag> redoingMenus;  // menusOwnerDrawn at each set-up
};

TEST_F(DesignerFlowTest, ANewDesignOpensEmptyWithItsMenusAndStatusLine) {
  NewDesign();
  EXPECT_TRUE(Designing());
  EXPECT_EQ(parameters.savedLayoutFile, "Traditional.lay");
  EXPECT_EQ(parameters.layoutFile, "Temporary.lay");
  EXPECT_EQ(parameters.layoutName, "New Dessing");
  EXPECT_EQ(frm->txtDescLayout.Text(), "New Dessing");
  EXPECT_EQ(tileCount, 0);
  EXPECT_EQ(frm->tmrDoDessing.Interval(), 50);
  EXPECT_FALSE(frm->mnuMDessingExit(0).Enabled());
  EXPECT_TRUE(frm->mnuMoveDessing.Visible());
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &frm->lblCountTiles, &frm->lblInfoFreeTiles, &frm->lblFreeTiles, &frm->lblNeededTiles, &frm->lblDescLayout})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_FALSE(frm->lblTime.Visible());
  EXPECT_EQ(menuSetups, 2) << "the start-up and the menu swap";
  EXPECT_EQ(redoingMenus, (std::vector<Flag>{kFalse, kTrue}));
  EXPECT_EQ(menusOwnerDrawn, kFalse);
  hl.MoveOver(frm->PicMain, 400, 300);
  hl.Run(60);
  EXPECT_EQ(frm->lblCountTiles.Caption(), "0");
  EXPECT_EQ(frm->lblNeededTiles.Caption(), "4");
  EXPECT_EQ(frm->lblFreeTiles.Caption(), "0");

  // The mouse draws: left presses put tiles, the right one takes one away.
  PressCell(10, 5);
  PressCell(11, 6);
  EXPECT_EQ(boardGrid[11][6][2], 1);
  EXPECT_EQ(frm->lblCountTiles.Caption(), "2");
  EXPECT_EQ(frm->lblNeededTiles.Caption(), "2");
  PressCell(11, 6, plat::vbRightButton);
  EXPECT_EQ(frm->lblCountTiles.Caption(), "1");
  EXPECT_EQ(frm->lblNeededTiles.Caption(), "3");
  hl.Run(60);
  EXPECT_EQ(frm->lblFreeTiles.Caption(), "1");
  // The move menu shifts the drawing.
  frm->mnuMMoveDessing_Click(1);
  EXPECT_EQ(boardGrid[11][5][1], 1);
  EXPECT_EQ(boardGrid[10][5][1], 0);
}

// Each press comes after a designer tick, as the player's do: the stack
// grows one layer a press up to layer 5, and a sixth press adds nothing.
TEST_F(DesignerFlowTest, FivePressesOnOneCellStackFiveTilesAndASixthAddsNone) {
  NewDesign();
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE(press);
    PressCell(12, 8);
    const int expected = std::min(press, 5);
    EXPECT_EQ(tileCount, expected);
    EXPECT_EQ(boardGrid[12][8][expected], 1);
    EXPECT_EQ(frm->lblCountTiles.Caption(), std::to_string(expected));
  }
  EXPECT_EQ(boardGrid[12][8][6], 0);
  EXPECT_EQ(frm->lblNeededTiles.Caption(), "3");
  hl.Run(60);
  EXPECT_EQ(designLayer, 6);
}

// A double click comes within one tick: its second press changes nothing.
TEST_F(DesignerFlowTest, ADoubleClickBeforeTheNextTickPutsOrTakesOneTile) {
  NewDesign();
  auto doubleClick = [&](int button) {
    hl.MoveOver(frm->PicMain, 12 * kCellWidth, 8 * kCellHeight);
    hl.Run(50);
    hl.ClickAt(frm->PicMain, 12 * kCellWidth, 8 * kCellHeight, button);
    hl.Advance(5);
    hl.ClickAt(frm->PicMain, 12 * kCellWidth, 8 * kCellHeight, button);
    hl.Pump();
  };
  doubleClick(plat::vbLeftButton);
  EXPECT_EQ(tileCount, 1);
  EXPECT_EQ(boardGrid[12][8][1], 1);
  EXPECT_EQ(boardGrid[12][8][2], 0);
  EXPECT_EQ(frm->lblCountTiles.Caption(), "1");

  PressCell(12, 8);
  ASSERT_EQ(tileCount, 2);
  doubleClick(plat::vbRightButton);
  EXPECT_EQ(tileCount, 1);
  EXPECT_EQ(boardGrid[12][8][2], 0);
  EXPECT_EQ(boardGrid[12][8][1], 1);
  EXPECT_EQ(frm->lblCountTiles.Caption(), "1");
}

TEST_F(DesignerFlowTest, PressesOutsideTheDesignerLeaveTheBoardAlone) {
  // The base edition opens in game mode 0 with no designer.
  ASSERT_EQ(gameMode, 0);
  PressCell(10, 5);
  EXPECT_EQ(tileCount, 0);
  EXPECT_EQ(boardGrid[10][5][1], 0);
  // Nor after leaving it.
  NewDesign();
  PressCell(10, 5);
  Exit(4);
  PressCell(20, 5);
  EXPECT_EQ(boardGrid[20][5][1], 0);
  EXPECT_EQ(boardGrid[10][5][1], 1);
}

TEST_F(DesignerFlowTest, PlayWritesANewDesignToTheWorkFileAndStartsItsGame) {
  NewDesign();
  DrawRowOfEight();
  frm->txtDescLayout.SetText("  My row  ");
  Exit(2, {Answer(plat::VK_RETURN)});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, Message(10));
  EXPECT_TRUE(Playing());
  EXPECT_EQ(tileCount, 8);
  EXPECT_EQ(frm->imgTile.Count(), 1 + 8);
  EXPECT_EQ(Read("Layouts/Temporary.lay"), LayoutFileText(boardGrid, "My row"));
  EXPECT_EQ(parameters.layoutFile, "Temporary.lay");
  EXPECT_EQ(parameters.layoutName, "My row");
  EXPECT_EQ(Stored().layoutName, "My row");
  EXPECT_EQ(Stored().layoutFile, "Temporary.lay");
  EXPECT_EQ(Stored().savedLayoutFile, "Traditional.lay");
  EXPECT_EQ(menuSetups, 3);

  // A new design begun over it keeps the layout the exit returns to.
  NewDesign();
  EXPECT_EQ(parameters.savedLayoutFile, "Traditional.lay");
}

TEST_F(DesignerFlowTest, ExitAfterANewDesignReturnsToTheSavedLayoutAndItsName) {
  NewDesign();
  DrawRowOfEight();
  // Even over a second "new" from the chooser.
  hl.Script({[&] { hl.Click(LoadLaysWindow().cmdNewPrev); }});
  frm->lblToolDessings_Click(0);
  ASSERT_TRUE(Designing());
  EXPECT_EQ(parameters.savedLayoutFile, "Traditional.lay");
  const std::string stored = StoredBytes();
  Exit(4);
  EXPECT_EQ(parameters.layoutFile, "Traditional.lay");
  EXPECT_EQ(parameters.layoutName, "Traditional");
  EXPECT_EQ(gameMode, 0);
  EXPECT_FALSE(frm->tmrDoDessing.Enabled());
  EXPECT_FALSE(frm->tmrDoPlay.Enabled());
  EXPECT_TRUE(frm->mnuGame.Visible());
  EXPECT_FALSE(frm->mnuDessingExit.Visible());
  EXPECT_FALSE(frm->txtDescLayout.Visible());
  EXPECT_TRUE(frm->lblMoves.Visible());
  EXPECT_FALSE(Exists("Layouts/Temporary.lay"));
  EXPECT_EQ(StoredBytes(), stored);
  // The next game is the saved layout again.
  frm->mnuMNewGame_Click(2);
  EXPECT_EQ(tileCount, 144);
}

TEST_F(DesignerFlowTest, TheToolbarsNewGameLeavesTheDesignerForAGameOnTheLayoutBeforeIt) {
  NewDesign();
  DrawRowOfEight();
  // No box: the game is the layout that was current before the new design,
  // not the work file the design has not been written to.
  hl.Script({Answer(plat::VK_RETURN)});
  frm->lblToolNew_Click(0);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  hl.Script({});
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(frm->mnuMoveDessing.Visible());
  EXPECT_EQ(parameters.layoutFile, "Traditional.lay");
  hl.Run(60);  // a game tick
  EXPECT_EQ(frm->lblCountTiles.Caption(), "144");
  EXPECT_FALSE(Exists("Layouts/Temporary.lay"));
}

TEST_F(DesignerFlowTest, EditingTheCurrentLayoutSavesItBackIntoItsFile) {
  PutLayout("Eight.lay", "Eight", RowOfEight());
  parameters.layoutFile = "Eight.lay";
  parameters.layoutName = "Eight";
  frm->mnuMDessing_Click(2);
  ASSERT_TRUE(Designing());
  EXPECT_EQ(tileCount, 8);
  EXPECT_EQ(frm->txtDescLayout.Text(), "Eight");
  EXPECT_TRUE(frm->mnuMDessingExit(0).Enabled());
  frm->mnuMMoveDessing_Click(3);  // down
  ASSERT_EQ(boardGrid[3][6][1], 1);
  // "Jugar!!!" plays the edited board and keeps the file as it was.
  const std::string before = Read("Layouts/Eight.lay");
  Exit(2);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Read("Layouts/Eight.lay"), before);
  EXPECT_EQ(boardGrid[3][6][1], 1);

  frm->mnuMDessing_Click(2);  // the file's board again
  ASSERT_EQ(boardGrid[3][5][1], 1);
  frm->mnuMMoveDessing_Click(3);
  frm->txtDescLayout.SetText("Eight low");
  Exit(0);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Read("Layouts/Eight.lay"), LayoutFileText(boardGrid, "Eight low"));
  EXPECT_EQ(boardGrid[3][6][1], 1);
  EXPECT_EQ(Stored().layoutFile, "Eight.lay");
  EXPECT_EQ(Stored().layoutName, "Eight low");
}

TEST_F(DesignerFlowTest, ALayoutThatCannotBeReadIsNotEdited) {
  frm->mnuMNewGame_Click(2);
  ASSERT_EQ(tileCount, 144);
  ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts" / "Traditional.lay").string(), "Korvane 2.1\r\nCut\r\n"));
  boxes.clear();
  hl.Script({Answer(plat::VK_RETURN)});
  frm->mnuMDessing_Click(2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, Message(21) + "\r\nTraditional.lay");
  EXPECT_EQ(boxes[0].title, Message(7));
  EXPECT_EQ(designerActive, kFalse);
  EXPECT_FALSE(frm->mnuDessingExit.Visible());
  // The game goes on on its board.
  EXPECT_EQ(gameMode, 1);
  EXPECT_EQ(tileCount, 144);
  EXPECT_EQ(frm->imgTile.Count(), 1 + 144);
  EXPECT_TRUE(frm->tmrDoPlay.Enabled());
}

TEST_F(DesignerFlowTest, RefusedDesignsAndDescriptionsKeepTheDesignerOpenAndWriteNothing) {
  struct Case {
    const char* what;
    int tiles;             // of RowOfEight, from its first
    const char* description;
    int item;
    int message;  // 0: the fallback text of a message the language lacks
  };
  const Case cases[] = {
      {"six tiles", 6, "Six", 0, 12},
      {"five tiles cannot be dealt", 5, "Five", 1, 11},
      {"no tile", 0, "None", 2, 12},
      {"a blank description", 8, "   ", 0, 9},
      {"a blank description, save as", 8, "", 1, 9},
      {"brackets name no ranking", 8, "My [row]", 0, 18},
      {"brackets, play", 8, "[row", 2, 18},
      // Another file's description would hide one of the two in the chooser.
      {"another layout's description", 8, "Pyramid", 0, 20},
      {"another layout's description, play", 8, "traditional", 2, 20},
  };
  PutLayout("Eight.lay", "Eight", {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parameters.layoutFile = "Eight.lay";
    parameters.layoutName = "Eight";
    if (c.item == 2) {
      NewDesign();
    } else {
      frm->mnuMDessing_Click(2);
    }
    std::vector<BoardCell> row = RowOfEight();
    for (int i = 0; i < c.tiles; ++i) PressCell(row[i].col, row[i].row);
    frm->txtDescLayout.SetText(c.description);
    const std::string stored = StoredBytes();
    boxes.clear();
    Exit(c.item, {Answer(plat::VK_RETURN)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Message(c.message));
    EXPECT_EQ(boxes[0].title, Message(7));
    EXPECT_TRUE(Designing());
    EXPECT_EQ(tileCount, c.tiles);
    EXPECT_EQ(Read("Layouts/Eight.lay"), LayoutFileText(kEmptyBoard, "Eight"));
    EXPECT_FALSE(Exists("Layouts/Temporary.lay"));
    EXPECT_EQ(StoredBytes(), stored);
    if (c.message == 9) {
      EXPECT_TRUE(frm->txtDescLayout.HasFocus());
    }
    Exit(4);
  }
}

TEST_F(DesignerFlowTest, SaveAsWritesTheChosenFileAndMakesItTheCurrentLayout) {
  InstallHallFameHooks();
  NewDesign();
  DrawRowOfEight();
  frm->txtDescLayout.SetText("Row of eight");
  // Cancelled: nothing happens.
  Exit(1, {SaveAs("")});
  EXPECT_TRUE(Designing());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, Message(8));

  Exit(1, {SaveAs("Row")});
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Read("Layouts/Row.lay"), LayoutFileText(boardGrid, "Row of eight"));
  EXPECT_EQ(parameters.layoutFile, "Row.lay");
  EXPECT_EQ(parameters.layoutName, "Row of eight");
  EXPECT_EQ(Stored().layoutFile, "Row.lay");
  EXPECT_EQ(Stored().layoutName, "Row of eight");
  EXPECT_EQ(Stored().savedLayoutFile, "Traditional.lay");
  EXPECT_FALSE(Exists("Layouts/Temporary.lay"));
  // The ranking panel is the new layout's: its section exists now.
  EXPECT_NE(HallFameText().find("[Row of eight]"), std::string::npos);
}

TEST_F(DesignerFlowTest, ASecondDesignSavedUnderTheSameDescriptionIsRefusedSoTheFirstStaysInTheChooser) {
  NewDesign();
  DrawRowOfEight();
  Exit(1, {SaveAs("First")});
  ASSERT_TRUE(Playing());
  const std::string first = Read("Layouts/First.lay");
  ASSERT_EQ(first, LayoutFileText(boardGrid, "New Dessing"));

  NewDesign();
  PressCell(3, 9);
  PressCell(5, 9);
  PressCell(7, 9);
  PressCell(9, 9);
  boxes.clear();
  Exit(1, {SaveAs("Second"), Answer(plat::VK_RETURN)});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, Message(20));
  EXPECT_TRUE(Designing());
  EXPECT_FALSE(Exists("Layouts/Second.lay"));
  EXPECT_EQ(Read("Layouts/First.lay"), first);
  // Its own file may be written again under its description.
  Exit(1, {SaveAs("First"), Answer(plat::VK_RETURN)});
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Read("Layouts/First.lay"), LayoutFileText(boardGrid, "New Dessing"));
}

// "Jugar!!!" leaves the design in the work file under its description; the
// work file is no other layout, so the design is then saved under it.
TEST_F(DesignerFlowTest, ADesignPlayedFromTheWorkFileIsSavedUnderItsOwnDescription) {
  NewDesign();
  DrawRowOfEight();
  frm->txtDescLayout.SetText("My row");
  Exit(2, {Answer(plat::VK_RETURN)});
  ASSERT_TRUE(Playing());
  ASSERT_EQ(Read("Layouts/Temporary.lay"), LayoutFileText(boardGrid, "My row"));

  frm->mnuMDessing_Click(2);
  ASSERT_TRUE(Designing());
  ASSERT_EQ(frm->txtDescLayout.Text(), "My row");
  boxes.clear();
  Exit(1, {SaveAs("My row")});
  ASSERT_EQ(boxes.size(), 1u) << "only the save dialog, no refusal";
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Read("Layouts/My row.lay"), LayoutFileText(boardGrid, "My row"));
  EXPECT_EQ(parameters.layoutFile, "My row.lay");
}

TEST_F(DesignerFlowTest, SaveAsOntoAnExistingFileAsksAndReplacesItOnlyWhenTold) {
  PutLayout("Old.lay", "Old", {{3, 3, 1}});
  const std::string old = Read("Layouts/Old.lay");
  NewDesign();
  DrawRowOfEight();
  frm->txtDescLayout.SetText("New row");

  // No: the file and the design stay. The name is found whatever its case.
  boxes.clear();
  Exit(1, {SaveAs("old.LAY"), Answer(plat::VK_ESCAPE)});
  ASSERT_EQ(boxes.size(), 2u);
  const std::string full = plat::ProgramPath("\\Layouts\\Old.lay");
  EXPECT_EQ(boxes[1].text, Message(1) + " " + full + " " + Message(2) + "\r\n" + Message(3));
  EXPECT_TRUE(Designing());
  EXPECT_EQ(Read("Layouts/Old.lay"), old);
  EXPECT_FALSE(Exists("Layouts/old.LAY"));
  EXPECT_EQ(parameters.layoutFile, "Temporary.lay");

  // Yes: replaced whole.
  Exit(1, {SaveAs("Old.lay"), Answer(plat::VK_RETURN)});
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Read("Layouts/Old.lay"), LayoutFileText(boardGrid, "New row"));
  EXPECT_EQ(Stored().layoutFile, "Old.lay");
  EXPECT_EQ(Stored().layoutName, "New row");
}

TEST_F(DesignerFlowTest, AFailedSaveIsToldAndChangesNothing) {
  // A folder where the file should go: the write fails whoever runs it.
  std::filesystem::create_directory(path / "Layouts" / "Taken.lay");
  NewDesign();
  DrawRowOfEight();
  frm->txtDescLayout.SetText("Row");
  const std::string stored = StoredBytes();
  boxes.clear();
  Exit(1, {SaveAs("Taken.lay"), Answer(plat::VK_RETURN)});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text.substr(0, Message(19).size()), Message(19));
  EXPECT_TRUE(Designing());
  EXPECT_EQ(parameters.layoutFile, "Temporary.lay");
  EXPECT_EQ(parameters.layoutName, "New Dessing");
  EXPECT_EQ(StoredBytes(), stored);
  EXPECT_TRUE(std::filesystem::is_directory(path / "Layouts" / "Taken.lay"));

  // An unsafe name never leaves the Layouts folder: the dialog refuses it.
  boxes.clear();
  Exit(1, {SaveAs("../Escaped.lay"), Answer(plat::VK_RETURN), SaveAs("")});
  EXPECT_TRUE(Designing());
  EXPECT_FALSE(Exists("Escaped.lay"));
  EXPECT_FALSE(Exists("Layouts/Escaped.lay"));
}

// ---------------------------------------------------------------- the whole road

// Draws eight tiles with the mouse, saves them under a new name, finds them
// in the chooser, plays them to the win and sees the ranking they enter.
TEST_F(DesignerFlowTest, DrawSaveChoosePlayAndWinAnOwnLayout) {
  InstallHallFameHooks();
  NewDesign();
  DrawRowOfEight();
  hl.Click(frm->txtDescLayout);
  frm->txtDescLayout.SetText("");
  hl.Type("Long row");
  hl.Pump();
  Exit(1, {SaveAs("LongRow")});
  ASSERT_TRUE(Playing());
  ASSERT_EQ(Read("Layouts/LongRow.lay").substr(0, 23), "Korvane 2.1\r\nLong row\r\n");

  // Back through the chooser.
  std::string tiles;
  hl.Script({[&] {
    frmLoadLays& window = LoadLaysWindow();
    plat::ListBox& list = window.lstDescriptionFile;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == "Long row") list.SetListIndex(i);
    tiles = window.lblNumPrevTiles.Caption() + "/" + window.lblFreePrevTiles.Caption();
    hl.Click(window.cmdPlayPrev);
  }});
  frm->lblToolDessings_Click(0);
  EXPECT_EQ(tiles, "8/2");
  ASSERT_TRUE(Playing());
  ASSERT_EQ(tileCount, 8);

  hl.Run(2000);
  const std::vector<DealtPair> solution = dealtPairs;
  ASSERT_EQ(solution.size(), 4u);
  for (const DealtPair& pair : solution)
    for (const BoardCell& cell : {pair.first, pair.second}) {
      std::string tag = TileTag(cell.col, cell.row, cell.layer);
      for (int i : frm->imgTile.Indexes())
        if (i > 0 && frm->imgTile(i).Tag() == tag && frm->imgTile(i).Visible()) {
          hl.Click(frm->imgTile(i));
          hl.Pump();
          break;
        }
    }
  ASSERT_EQ(tileCount, 0);
  hl.Script({[&] { hl.Click(PrevHallFameWindow().cmdprevHFAction); },
             [&] {
               hl.Type("Rosa");
               hl.Click(HallFameWindow().cmdHallFameOk);
             }});
  hl.Run(100);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  const std::string record = "Rank1=Rosa@" + std::to_string(elapsedSeconds) + "#0*";
  EXPECT_NE(HallFameText().find("[Long row]\r\n" + record),
            std::string::npos);
  // The next game of the layout shows its ranking.
  frm->mnuMNewGame_Click(2);
  EXPECT_EQ(tileCount, 8);
  EXPECT_TRUE(frm->lblMainHFplayer(0).Visible());
  EXPECT_EQ(frm->lblMainHFplayer(0).Caption(), "Rosa");
}

}  // namespace
