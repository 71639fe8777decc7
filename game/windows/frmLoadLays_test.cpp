// The layout chooser as the player meets it from the toolbar: its buttons
// in both designs, the list and the preview, the check box that is saved at
// once, and what each way out leaves behind in the main window and the
// stored settings.
#include "windows/frmLoadLays.h"

#include <gtest/gtest.h>

#include "rules/ModRules.h"
#include "rules/ModTimeAttack.h"
#include "stored/ModHallFame.h"
#include "stored/ModLanguage.h"
#include "windows/LayoutsTestFolder.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModHallFameShow.h"

namespace {

using ChooserTest = LayoutsTest;

// Measures against the inner area, without title bar and borders, and a control that just touches
// an edge still counts as inside. The themed design moves buttons out of reach instead of hiding
// them, so this tells more than Visible() would.
bool InsideTheWindow(frmLoadLays& window, const plat::Control& c) {
  return c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= window.ScaleWidth() &&
         c.Top() + c.Height() <= window.ScaleHeight();
}

// The comparison is exact, so "traditional" and "Traditional" are two different entries. The tests
// hand the result straight to SetListIndex, so a description that is not listed arrives there as
// -1.
int IndexOf(const plat::ListBox& list, const std::string& text) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) return i;
  return -1;
}

// The constructor of the chooser picks its design from the running edition, so StartEdition has to
// come before LoadLaysWindow in each round.
TEST_F(ChooserTest, ThemedEditionsOnlyPlayOrCancelAndTheBaseEditionOffersAllFourButtons) {
  struct Case {
    int edition;
    bool editAndNew;
  };
  for (const Case& c : {Case{0, false}, Case{kBaseEdition, true}}) {
    SCOPED_TRACE(c.edition);
    StartEdition(c.edition);
    frmLoadLays& window = LoadLaysWindow();
    window.Show();
    hl.Pump();
    // Both designs set a Spanish caption in the constructor; the English one shows that Form_Load
    // has applied the language texts over it.
    EXPECT_EQ(window.Caption(), "Choose a layout");
    EXPECT_FALSE(window.ControlBox());
    EXPECT_FALSE(window.Movable());
    for (plat::CommandButton* b : {&window.cmdPlayPrev, &window.cmdCancelPrev}) {
      EXPECT_TRUE(b->Enabled()) << b->Name();
      EXPECT_TRUE(InsideTheWindow(window, *b)) << b->Name();
    }
    for (plat::CommandButton* b : {&window.cmdEditPrev, &window.cmdNewPrev}) {
      EXPECT_EQ(b->Enabled(), c.editAndNew) << b->Name();
      // In the themed design the inner height is 3420 + 435 + 120 = 3975 twips, while New starts
      // at 4200 and Edit at 4920, so both lie below the visible area. In the base design both end
      // at 3300 + 435 = 3735, well inside.
      EXPECT_EQ(InsideTheWindow(window, *b), c.editAndNew) << b->Name();
    }
    EXPECT_EQ(window.lblCapPrevFav01.Visible(), c.editAndNew);
    // The favourites list is not hidden in the themed design as its two labels are; it is only out
    // of view, since it starts at 4020 twips and the inner area ends at 3975. In the base design
    // it ends at 4020 + 2205 = 6225, within 6345.
    EXPECT_EQ(InsideTheWindow(window, window.lstFavoritesLayouts), c.editAndNew);
    EXPECT_EQ(window.lstFavoritesLayouts.ListCount(), 0);
    EXPECT_FALSE(window.PicWorkPrev.Visible());
    EXPECT_FALSE(window.PicCleanPrev.Visible());
    // The buffers are exactly as large as the miniature they are copied to.
    for (plat::PictureBox* box : {&window.PicWorkPrev, &window.PicCleanPrev}) {
      EXPECT_EQ(box->ScaleWidth(), window.PicMainPrev.ScaleWidth());
      EXPECT_EQ(box->ScaleHeight(), window.PicMainPrev.ScaleHeight());
    }
    // The designs give 2295 and 2415 twips; at 15 twips a pixel that is 153 and 161. The box has
    // no border, so its inner height is its whole height.
    EXPECT_EQ(window.PicMainPrev.ScaleHeight(), c.editAndNew ? 153 : 161);
    // Unloads the window, so that the next round builds a new one with the design of its own
    // edition.
    window.cmdCancelPrev_Click();
  }
}

// Checks the text widths as well as the label positions: a translated caption that is longer than
// its label would be cut off even though the labels themselves do not overlap.
TEST_F(ChooserTest, TheCountsAndTheirCaptionsAreWholeInEveryLanguage) {
  struct Case {
    int edition;
    const char* language;
  };
  // A themed edition has no menu to change its language.
  for (const Case& c : {Case{kBaseEdition, "English"}, Case{kBaseEdition, "Spanish"}, Case{0, "English"}}) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.edition));
    StartEdition(c.edition);
    parameters.language = c.language;
    frmLoadLays& window = LoadLaysWindow();
    window.Show();
    hl.Pump();
    struct Pair {
      plat::Label& caption;
      plat::Label& count;
    };
    for (const Pair& p : {Pair{window.lblCapNumPrevTiles, window.lblNumPrevTiles},
                          Pair{window.lblCapFreePrevTiles, window.lblFreePrevTiles}}) {
      SCOPED_TRACE(p.caption.Caption());
      // Measured with the label's own font, because the captions are bold and the counts are not.
      EXPECT_LE(plat::MeasureText(p.caption.GetFont().Handle(), p.caption.Caption()).cx, p.caption.Width());
      // Touching is allowed: in the base design the second caption ends at 1800 + 1320 = 3120
      // twips, exactly where its count begins.
      EXPECT_LE(p.caption.Left() + p.caption.Width(), p.count.Left());
      // Uses "999" instead of the count now shown, so that the label is known to have room for a
      // three-digit count such as the 144 of Traditional.
      EXPECT_LE(plat::MeasureText(p.count.GetFont().Handle(), "999").cx, p.count.Width());
      EXPECT_LE(p.count.Left() + p.count.Width(), window.ScaleWidth());
    }
    window.cmdCancelPrev_Click();
  }
}

TEST_F(ChooserTest, ListsEveryDescriptionSortedAndPreviewsTheSelectedOneExactly) {
  // The prefix AAA sorts this entry to the top, and Form_Load previews and selects the first
  // entry.
  PutLayout("Eight.lay", "AAA eight", RowOfEight());
  // Four tiles, three of them free: the one at 5,5 on layer 1 is covered by the one on layer 2,
  // the one at 7,5 has a neighbour on its left only, and the one at 9,9 stands alone.
  PutLayout("lower.lay", "traditional", {{5, 5, 1}, {7, 5, 1}, {5, 5, 2}, {9, 9, 1}});
  // Tiles in column 34 and row 20 are neither drawn nor counted.
  PutLayout("Edges.lay", "Edges", {{34, 5, 1}, {5, 20, 1}, {5, 5, 1}});
  // The description can be read but the cells are far too few for a board. FillList asks only for
  // the description, so the file is listed, and its preview falls back to an empty board.
  ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts" / "Broken.lay").string(), "Korvane 2.1\r\nBroken\r\n0102\r\n"));
  StartEdition(kBaseEdition);
  frmLoadLays& window = LoadLaysWindow();
  window.Show();
  hl.Pump();
  plat::ListBox& list = window.lstDescriptionFile;
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"AAA eight", "Bridge", "Broken", "Butterfly", "Cross", "Edges",
                                                    "Fortress", "Memory board (easy)", "Memory board (hard)",
                                                    "Pyramid", "Spider", "traditional", "Traditional"}));
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(window.lblNumPrevTiles.Caption(), "8");
  // In a closed row only the two end tiles have an open side.
  EXPECT_EQ(window.lblFreePrevTiles.Caption(), "2");
  // The miniatures stand on the background where the tiles are.
  plat::POINT face = PreviewFaceCorner(3, 5, 1);
  // The picture is the one DrawLayoutPreview builds from PREV and the name of the current
  // background while the check box is set. Pixels of the miniature are compared with it directly:
  // different on a tile's face, equal away from the tiles.
  plat::Picture background = plat::LoadPictureFile(plat::ProgramPath("\\BackGrounds\\PREVClassic.jpg"));
  ASSERT_TRUE(background);
  EXPECT_NE(window.PicMainPrev.Canvas().At(face.x + 5, face.y + 5), background->At(face.x + 5, face.y + 5));
  EXPECT_EQ(window.PicMainPrev.Canvas().At(200, 140), background->At(200, 140));

  struct Case {
    const char* description;
    const char* tiles;
    const char* free;
  };
  // An empty free count means that it is not compared in the loop; for Traditional it is worked
  // out from the grid further down.
  const Case cases[] = {{"traditional", "4", "3"}, {"Traditional", "144", ""}, {"Edges", "1", "1"}, {"Broken", "0", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    // Selecting an entry in code raises Click as the mouse would, and that handler redraws the
    // preview. Form_Load sets loadingList around its own selection for this reason, having drawn
    // the first preview already.
    list.SetListIndex(IndexOf(list, c.description));
    EXPECT_EQ(window.lblNumPrevTiles.Caption(), c.tiles);
    if (*c.free) {
      EXPECT_EQ(window.lblFreePrevTiles.Caption(), c.free);
    }
  }
  // The free count is the rule of the game on the previewed board.
  list.SetListIndex(IndexOf(list, "Traditional"));
  int free = 0;
  // Recounts from previewGrid, which holds the layout selected last, so the selection of
  // Traditional just before is needed.
  for (int l = 1; l <= 5; ++l)
    for (const BoardCell& cell : PaintOrder())
      if (previewGrid[cell.col][cell.row][l] == 1 && IsTileFree(cell.col, cell.row, int16_t(l), previewGrid)) ++free;
  // Rules out an agreement of two zeros, which would prove nothing about the count.
  EXPECT_GT(free, 0);
  EXPECT_EQ(window.lblFreePrevTiles.Caption(), std::to_string(free));
  window.cmdCancelPrev_Click();
}

TEST_F(ChooserTest, TheCheckBoxIsSavedAtOnceAndOutlivesACancel) {
  FrmMain& frm = StartEdition(kBaseEdition);
  // The click in the script toggles the box, so the test only means something when it starts out
  // set.
  ASSERT_EQ(parameters.previewOnBackground, kTrue);
  const std::string storedLayout = Stored().layoutFile;
  bool cleared = false;
  uint32_t blankPixel = 0;
  // The script is queued before the toolbar handler is called, because that call returns only
  // after the chooser has closed. What the test wants to know of the window is therefore copied to
  // locals while it is still open.
  hl.Script({[&] {
    frmLoadLays& window = LoadLaysWindow();
    EXPECT_EQ(window.chkPrevSelectBackGND.Value(), plat::vbChecked);
    hl.Click(window.chkPrevSelectBackGND);
    hl.Pump();
    cleared = window.chkPrevSelectBackGND.Value() == plat::vbUnchecked;
    // Read after the click and before the cancel: the click handler redraws the preview at once on
    // the blank picture, and this point lies off the tiles.
    blankPixel = window.PicMainPrev.Canvas().At(200, 140);
    hl.Click(window.cmdCancelPrev);
  }});
  frm.lblToolDessings_Click(0);
  // No step left means that the whole script ran, the cancel included.
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(layoutChoice, 3);
  // Stored() shows the saved settings and not the ones in memory: the check box handler saves them
  // itself, so the cancel that follows does not take the change back.
  EXPECT_EQ(Stored().previewOnBackground, kFalse);
  EXPECT_EQ(Stored().layoutFile, storedLayout);
  plat::Picture blank = plat::LoadPictureFile(plat::ProgramPath("\\BackGrounds\\Blank.bmp"));
  ASSERT_TRUE(blank);
  EXPECT_EQ(blankPixel, blank->At(200, 140));
  // The next opening starts with the box cleared.
  frmLoadLays& again = LoadLaysWindow();
  again.Show();
  hl.Pump();
  EXPECT_EQ(again.chkPrevSelectBackGND.Value(), plat::vbUnchecked);
  again.cmdCancelPrev_Click();
}

// A missing folder is played by a plain file of the same name, the other case is a folder without
// files. In both Form_Load shows its message and returns early.
TEST_F(ChooserTest, NoLayoutFolderOrAnEmptyOneSaysSoAndPlaysNothing) {
  for (bool folderIsAFile : {false, true}) {
    SCOPED_TRACE(folderIsAFile ? "Layouts is a file" : "Layouts is empty");
    std::filesystem::remove_all(path / "Layouts");
    if (folderIsAFile) {
      ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts").string(), "not a folder"));
    } else {
      std::filesystem::create_directory(path / "Layouts");
    }
    FrmMain& frm = StartEdition(kBaseEdition);
    boxes.clear();
    bool playDisabled = false;
    std::string counts;
    // The first step answers the message box that Form_Load raises while the window opens; only
    // then can the second one work on the window.
    hl.Script({Answer(plat::VK_RETURN), [&] {
                 frmLoadLays& window = LoadLaysWindow();
                 playDisabled = !window.cmdPlayPrev.Enabled() && !window.cmdEditPrev.Enabled();
                 counts = window.lblNumPrevTiles.Caption() + "/" + window.lblFreePrevTiles.Caption();
                 // The early return of Form_Load leaves loadingList set, so a click on the list
                 // returns before it looks for a layout.
                 hl.Click(window.lstDescriptionFile);  // an inert list
                 hl.Click(window.cmdPlayPrev);         // disabled
                 hl.Pump();
                 hl.Click(window.cmdCancelPrev);
               }});
    frm.lblToolDessings_Click(0);
    EXPECT_EQ(hl.StepsLeft(), 0u);
    // One box only: had the click on the disabled Play button got through, cmdPlayPrev_Click would
    // have found no file and raised a second one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No Path layout found");
    // Form_Load cuts the title at the last dot of the program name; the comparison holds because
    // the name has none here.
    EXPECT_EQ(boxes[0].title, plat::ProgramName());
    EXPECT_TRUE(playDisabled);
    // These are the captions given by the design. DrawLayoutPreview, which replaces them with real
    // counts, has not run.
    EXPECT_EQ(counts, "999/999");
    EXPECT_EQ(layoutChoice, 3);
    EXPECT_EQ(gameMode, 0);
    EXPECT_FALSE(frm.tmrDoPlay.Enabled());
    EXPECT_TRUE(wins.empty());
  }
}

TEST_F(ChooserTest, PlayDealsTheChosenLayoutAndItsRankingAndStoresItAsCurrent) {
  PutLayout("Eight.lay", "AAA eight", RowOfEight());
  FrmMain& frm = StartEdition(kBaseEdition);
  InstallHallFameHooks();
  // The section of the ranking file carries the description of the layout, not its file name. It
  // is written before the game is dealt, so that the new layout has one rank to show.
  ASSERT_TRUE(plat::WriteFileAtomic(HallFameFilePath(), "[AAA eight]\r\nRank1=Nadia@42#0*01/01/2007\r\n"));
  // A time attack runs when the chooser opens.
  frm.mnuMNewGame_Click(3);
  ASSERT_EQ(playKind, 0);
  hl.Script({[&] {
    frmLoadLays& window = LoadLaysWindow();
    window.lstDescriptionFile.SetListIndex(IndexOf(window.lstDescriptionFile, "AAA eight"));
    hl.Click(window.cmdPlayPrev);
  }});
  frm.lblToolDessings_Click(0);
  // Play itself only records the choice and the file and closes the window; the deal checked below
  // happens afterwards in the toolbar's handler.
  EXPECT_EQ(layoutChoice, 0);
  EXPECT_EQ(gameMode, 1);
  EXPECT_EQ(playKind, 999);
  EXPECT_EQ(tileCount, 8);
  // Element 0 of the array stays loaded, as UnloadAbove(0) keeps it, and each of the eight tiles
  // adds one.
  EXPECT_EQ(frm.imgTile.Count(), 1 + 8);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  // The time attack that ran before must leave neither its timer nor its bar behind in the new
  // game.
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  EXPECT_FALSE(frm.MiPGBar.Visible());
  EXPECT_EQ(parameters.layoutFile, "Eight.lay");
  EXPECT_EQ(parameters.layoutName, "AAA eight");
  // Unlike edit, a play that was dealt also writes the new layout to the stored settings.
  EXPECT_EQ(Stored().layoutFile, "Eight.lay");
  EXPECT_EQ(Stored().layoutName, "AAA eight");
  EXPECT_TRUE(frm.lblMainHFplayer(0).Visible());
  EXPECT_EQ(frm.lblMainHFplayer(0).Caption(), "Nadia");
  EXPECT_FALSE(frm.lblMainHFplayer(1).Visible());
}

TEST_F(ChooserTest, CancelResumesTheInterruptedGameAsItWas) {
  struct Case {
    const char* what;
    std::function<void(FrmMain&)> start;
    int32_t mode;
    bool bar;
  };
  const Case cases[] = {
      {"time attack", [](FrmMain& frm) { frm.mnuMNewGame_Click(3); }, 1, true},
      {"memory game", [](FrmMain& frm) { frm.mnuMMemory_Click(0); }, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrmMain& frm = StartEdition(kBaseEdition);
    c.start(frm);
    ASSERT_EQ(gameMode, c.mode);
    // Lets the game run on before its state is noted, so that the values compared later belong to
    // a game under way.
    hl.Run(2000);
    const int32_t seconds = elapsedSeconds;
    const int16_t tiles = tileCount;
    // The stored settings are compared as bytes, so any write by the cancel that alters them would
    // show, whatever setting it touched.
    const std::string stored = StoredBytes();
    hl.Script({[&] { hl.Click(LoadLaysWindow().cmdCancelPrev); }});
    frm.lblToolDessings_Click(0);
    EXPECT_EQ(layoutChoice, 3);
    EXPECT_EQ(gameMode, c.mode);
    EXPECT_EQ(elapsedSeconds, seconds);
    EXPECT_EQ(tileCount, tiles);
    EXPECT_EQ(StoredBytes(), stored);
    for (plat::Timer* t : {&frm.tmrDoPlay, &frm.TmrElapsedPlaying, &frm.TimeZZZ})
      EXPECT_TRUE(t->Enabled()) << t->Name();
    // Only the time attack has this timer running; resuming a memory game must not start it.
    EXPECT_EQ(frm.tmrTimerAttack.Enabled(), c.bar);
    EXPECT_FALSE(frm.tmrDoDessing.Enabled());
  }
}

// Five tiles cannot be dealt in pairs (message 11); a listed file that is
// gone by the time Play loads it, a damaged one and one without a tile say
// so with the file's name.
TEST_F(ChooserTest, APlayThatCannotBeDealtLeavesTheRunningGameAndTheSettingsAsTheyWere) {
  // The chooser accepts this one, since it is readable and has tiles; the odd number is refused
  // only at the deal, after the window has closed.
  PutLayout("Odd.lay", "AAA odd", {{3, 5, 1}, {5, 5, 1}, {7, 5, 1}, {9, 5, 1}, {11, 5, 1}});
  PutLayout("Gone.lay", "AAA gone", RowOfEight());
  ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts" / "Broken.lay").string(), "Korvane 2.1\r\nAAA broken\r\n0x\r\n"));
  PutLayout("Empty.lay", "AAA empty", {});
  FrmMain& frm = StartEdition(kBaseEdition);
  frm.mnuMNewGame_Click(3);  // a time attack on Traditional
  ASSERT_EQ(tileCount, 144);
  // Takes one dealt pair off the board by hand, 144 - 2 = 142 tiles, so that the game is visibly
  // in progress. A board dealt anew or put back from the file would differ from it.
  const DealtPair pair = dealtPairs.front();
  boardGrid[pair.first.col][pair.first.row][pair.first.layer] = 0;
  boardGrid[pair.second.col][pair.second.row][pair.second.layer] = 0;
  tileCount = 142;
  const std::string storedBefore = StoredBytes();
  // Flattens the whole grid into one vector, all columns, rows and layers, so that a single
  // comparison covers each cell.
  const std::vector<int16_t> board(&boardGrid[0][0][0], &boardGrid[0][0][0] + sizeof(BoardGrid) / sizeof(int16_t));
  const std::string code = tileCodeGrid[3][4][1];
  const int areas = frm.imgTile.Count();

  struct Case {
    const char* description;
    std::string told;
  };
  const Case cases[] = {{"AAA odd", Message(11)},
                        {"AAA gone", Message(21) + "\r\nGone.lay"},
                        {"AAA broken", Message(21) + "\r\nBroken.lay"},
                        {"AAA empty", Message(21) + "\r\nEmpty.lay"}};
  for (const Case& c : cases) {
    const char* description = c.description;
    SCOPED_TRACE(description);
    boxes.clear();
    hl.Script({[&] {
                 frmLoadLays& window = LoadLaysWindow();
                 window.lstDescriptionFile.SetListIndex(IndexOf(window.lstDescriptionFile, description));
                 // Removed after the selection has drawn the preview. The description then leads
                 // to no file any more, and the name in the message comes from previewFile, which
                 // still holds the file drawn last.
                 if (std::string(description) == "AAA gone") std::filesystem::remove(path / "Layouts" / "Gone.lay");
                 hl.Click(window.cmdPlayPrev);
               },
               Answer(plat::VK_RETURN)});
    frm.lblToolDessings_Click(0);
    EXPECT_EQ(hl.StepsLeft(), 0u);
    // Each case tells the player once. In cmdPlayPrev_Click the message for a layout without tiles
    // is tied to a file that was found, so a file already reported as unreadable is not reported
    // again.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.told);
    EXPECT_EQ(boxes[0].title, Message(7));
    // For the odd layout TakeLayoutFile has already put the new names into the parameters, so
    // these two checks prove that the failed deal puts the old ones back.
    EXPECT_EQ(parameters.layoutFile, "Traditional.lay");
    EXPECT_EQ(parameters.layoutName, "Traditional");
    EXPECT_EQ(StoredBytes(), storedBefore);
    EXPECT_EQ(std::vector<int16_t>(&boardGrid[0][0][0], &boardGrid[0][0][0] + sizeof(BoardGrid) / sizeof(int16_t)),
              board);
    EXPECT_EQ(tileCount, 142);
    EXPECT_EQ(tileCodeGrid[3][4][1], code);
    EXPECT_EQ(frm.imgTile.Count(), areas);
    // The interrupted time attack runs on.
    EXPECT_EQ(gameMode, 1);
    EXPECT_EQ(playKind, 0);
    EXPECT_TRUE(frm.tmrDoPlay.Enabled());
    EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
    EXPECT_TRUE(frm.TimeZZZ.Enabled());
    EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  }
}

TEST_F(ChooserTest, EditAndNewHandTheBoardToTheDesignerAndCancelResumesTheDesign) {
  PutLayout("Eight.lay", "AAA eight", RowOfEight());
  FrmMain& frm = StartEdition(kBaseEdition);
  // No entry is selected here: the chooser opens on the first one, which is AAA eight.
  hl.Script({[&] { hl.Click(LoadLaysWindow().cmdEditPrev); }});
  frm.lblToolDessings_Click(0);
  EXPECT_EQ(layoutChoice, 1);
  EXPECT_EQ(designerActive, kTrue);
  EXPECT_EQ(gameMode, 0);
  EXPECT_EQ(tileCount, 8);
  // The last tile of the row, which runs from column 3 to 17 in steps of two.
  EXPECT_EQ(boardGrid[17][5][1], 1);
  EXPECT_EQ(boardGrid[3][4][0], -1);
  EXPECT_EQ(frm.txtDescLayout.Text(), "AAA eight");
  EXPECT_EQ(frm.lblCountTiles.Caption(), "8");
  EXPECT_EQ(frm.lblNeededTiles.Caption(), "0");
  EXPECT_EQ(parameters.layoutFile, "Eight.lay");
  EXPECT_TRUE(frm.mnuMDessingExit(0).Enabled());  // "Guardar" writes back into Eight.lay
  EXPECT_EQ(Stored().layoutFile, "Traditional.lay");  // edit changes the settings in memory only

  // While designing, the toolbar reaches the chooser; its cancel resumes.
  hl.Script({[&] { hl.Click(LoadLaysWindow().cmdCancelPrev); }});
  frm.lblToolDessings_Click(0);
  EXPECT_TRUE(frm.tmrDoDessing.Enabled());
  EXPECT_EQ(tileCount, 8);

  hl.Script({[&] { hl.Click(LoadLaysWindow().cmdNewPrev); }});
  frm.lblToolDessings_Click(0);
  EXPECT_EQ(layoutChoice, 2);
  EXPECT_EQ(tileCount, 0);
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 1), 0);
  EXPECT_EQ(frm.txtDescLayout.Text(), "New Dessing");
  EXPECT_EQ(parameters.layoutName, "New Dessing");
  // cmdNewPrev_Click sets only the name of the layout. The temporary file, and the former one kept
  // in savedLayoutFile, are set after the window has closed.
  EXPECT_EQ(parameters.layoutFile, "Temporary.lay");
  EXPECT_EQ(parameters.savedLayoutFile, "Eight.lay");
  // A new design cannot be written back with this entry, whereas the edited Eight.lay could.
  EXPECT_FALSE(frm.mnuMDessingExit(0).Enabled());
  EXPECT_EQ(frm.lblCountTiles.Caption(), "0");
  EXPECT_EQ(frm.lblNeededTiles.Caption(), "4");
  EXPECT_TRUE(frm.tmrDoDessing.Enabled());
}

// Edit on a file that cannot be read is refused with its name: an empty
// design under that name would replace the player's file at the first
// "Guardar". The game that ran goes on and the file stays as it was.
TEST_F(ChooserTest, EditOnALayoutThatCannotBeReadIsRefusedAndTheFileStays) {
  // The description is readable, so the file appears in the list and can be selected; the four
  // cells after it are too few for a layout.
  const std::string damaged = "Korvane 2.1\r\nAAA damaged\r\n0110\r\n";
  ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts" / "Damaged.lay").string(), damaged));
  FrmMain& frm = StartEdition(kBaseEdition);
  frm.mnuMNewGame_Click(2);
  ASSERT_EQ(tileCount, 144);
  boxes.clear();
  hl.Script({[&] {
               frmLoadLays& window = LoadLaysWindow();
               window.lstDescriptionFile.SetListIndex(IndexOf(window.lstDescriptionFile, "AAA damaged"));
               hl.Click(window.cmdEditPrev);
             },
             Answer(plat::VK_RETURN)});
  frm.lblToolDessings_Click(0);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, Message(21) + "\r\nDamaged.lay");
  // The refusal leaves through cmdCancelPrev_Click, so the toolbar's handler sees an ordinary
  // cancel and resumes the game.
  EXPECT_EQ(layoutChoice, 3);
  EXPECT_EQ(designerActive, kFalse);
  EXPECT_FALSE(frm.mnuDessingExit.Visible());
  EXPECT_FALSE(frm.txtDescLayout.Visible());
  EXPECT_EQ(parameters.layoutFile, "Traditional.lay");
  // Edit checks the file before it copies the preview into the board. In the other order the empty
  // preview of the damaged file would have replaced the 144 tiles.
  EXPECT_EQ(tileCount, 144);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(Read("Layouts/Damaged.lay"), damaged);
}

// Only cells holding 1 are tiles of the preview; any other digit is kept in
// the preview's grid but neither drawn nor counted. Play refuses such a
// file, which the game cannot load, with its name.
TEST_F(ChooserTest, ThePreviewDrawsAndCountsOnlyTheOnesAndKeepsOtherDigits) {
  std::string cells(kLayoutCellCount, '0');
  // Offset of a cell in the file's text: columns 1 to 34 run fastest, then rows 1 to 20, and a
  // layer takes 34 * 20 = 680 characters. Column 3, row 5, layer 1 gives 0 + 136 + 2 = 138; layer
  // 2 starts at 680.
  auto at = [](int c, int r, int l) { return (l - 1) * 680 + (r - 1) * 34 + c - 1; };
  // Columns 3, 5, 7 and 9 make a closed row of four tiles, of which the two ends are free.
  for (int c = 3; c <= 9; c += 2) cells[at(c, 5, 1)] = '1';
  cells[at(20, 10, 1)] = '2';
  cells[at(22, 10, 1)] = '7';
  ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts" / "Digits.lay").string(),
                                    "Korvane 2.1\r\nAAA digits\r\n" + cells + "\r\n"));
  FrmMain& frm = StartEdition(kBaseEdition);
  frmLoadLays& window = LoadLaysWindow();
  window.Show();
  hl.Pump();
  // The checks below rely on this file being the one previewed at opening, hence the ASSERT.
  ASSERT_EQ(window.lstDescriptionFile.List(0), "AAA digits");
  EXPECT_EQ(window.lblNumPrevTiles.Caption(), "4");
  EXPECT_EQ(window.lblFreePrevTiles.Caption(), "2");
  EXPECT_EQ(previewGrid[20][10][1], 2);
  EXPECT_EQ(previewGrid[22][10][1], 7);
  EXPECT_EQ(previewGrid[3][5][1], 1);
  // A miniature stands where the ones are, none where the other digits are.
  plat::Picture background = plat::LoadPictureFile(plat::ProgramPath("\\BackGrounds\\PREVClassic.jpg"));
  ASSERT_TRUE(background);
  plat::POINT one = PreviewFaceCorner(3, 5, 1);
  plat::POINT two = PreviewFaceCorner(20, 10, 1);
  EXPECT_NE(window.PicMainPrev.Canvas().At(one.x + 5, one.y + 5), background->At(one.x + 5, one.y + 5));
  EXPECT_EQ(window.PicMainPrev.Canvas().At(two.x + 5, two.y + 5), background->At(two.x + 5, two.y + 5));
  window.cmdCancelPrev_Click();

  boxes.clear();
  // The preview counts four tiles, so it is not the check for an empty layout that stops Play but
  // ReadableSelectedFile, which finds the file unreadable as a layout; the choice therefore ends
  // as a cancel.
  hl.Script({[&] { hl.Click(LoadLaysWindow().cmdPlayPrev); }, Answer(plat::VK_RETURN)});
  frm.lblToolDessings_Click(0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, Message(21) + "\r\nDigits.lay");
  EXPECT_EQ(parameters.layoutFile, "Traditional.lay");
  EXPECT_EQ(layoutChoice, 3);
}

}  // namespace
