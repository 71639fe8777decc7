/*
 * Builds the main window under a headless platform and checks the state its constructor leaves,
 * with no event or timer run first. One test pins the themed edition's pixel layout; the other
 * holds both editions side by side to pin where their toolbars, menus and borders differ.
 */
#include <gtest/gtest.h>

#include "platform/ui_headless.h"
#include "windows/FrmMain.h"

namespace {

TEST(FrmMainDesign, BoardStatusLineAndPanelInPixels) {
  // Declared before the window, so it is destroyed after it.
  plat::Headless hl;
  FrmMain frm(MainWindowDesign::Themed);
  EXPECT_EQ(frm.Width(), 1018);
  EXPECT_EQ(frm.Height(), 743);
  EXPECT_EQ(frm.PicMain.Left(), 0);
  EXPECT_EQ(frm.PicMain.Top(), 26);
  EXPECT_EQ(frm.PicMain.ScaleWidth(), 933);
  EXPECT_EQ(frm.PicMain.ScaleHeight(), 677);
  // Only the hidden element 0 exists before a deal; tiles on the board are loaded above it, and
  // clearing the board keeps it.
  EXPECT_EQ(frm.imgTile.Count(), 1);
  EXPECT_EQ(frm.imgTile(0).Width(), 64);
  EXPECT_EQ(frm.imgTile(0).Height(), 78);
  EXPECT_FALSE(frm.imgTile(0).Visible());
  EXPECT_EQ(frm.imgTile(0).Container(), &frm.PicMain);

  struct Place {
    // A reference, so each row reads the live control in frm rather than a copy.
    plat::Label& label;
    int left;
    bool visible;
  };
  // Play and designer labels share the line: lblFreeTiles and lblMoves both start at 180,
  // lblInfoNeededTiles and lblInfoTime both at 208. Of each such pair just the play label may
  // start visible, or the texts overlap.
  const Place places[] = {{frm.lblInfoCountTiles, 0, true},   {frm.lblCountTiles, 56, true},
                          {frm.lblInfoFreeTiles, 84, false},  {frm.lblFreeTiles, 180, false},
                          {frm.lblInfoMoves, 96, true},       {frm.lblMoves, 180, true},
                          {frm.lblInfoNeededTiles, 208, false}, {frm.lblNeededTiles, 328, false},
                          {frm.lblInfoTime, 208, true},       {frm.lblTime, 264, true},
                          {frm.lblDescLayout, 356, false}};
  for (const Place& p : places) {
    EXPECT_EQ(p.label.Left(), p.left) << p.label.Name();
    EXPECT_EQ(p.label.Top(), p.label.Name() == "lblTime" ? 706 : 708) << p.label.Name();
    EXPECT_EQ(p.label.Visible(), p.visible) << p.label.Name();
  }
  EXPECT_EQ(frm.txtDescLayout.Left(), 440);
  EXPECT_EQ(frm.txtDescLayout.MaxLength(), 25);

  EXPECT_EQ(frm.lblMainHFplayer(9).Left(), 940);
  // Rows start at 1260 / 15 = 84 pixels and are 540 / 15 = 36 apart, so row 9 is at 84 + 324 =
  // 408.
  EXPECT_EQ(frm.lblMainHFplayer(9).Top(), (1260 + 540 * 9) / 15);
  EXPECT_EQ(frm.lblMainHFtime(0).Left(), 968);
  EXPECT_EQ(frm.lblMainHFtime(0).Top(), 100);
  EXPECT_EQ(frm.lblMainFH.Caption(), "PRIMATI");
  EXPECT_EQ(frm.MiPGBar.Left(), 448);
  EXPECT_EQ(frm.MiPGBar.Top(), 708);
  EXPECT_FALSE(frm.MiPGBar.Visible());
}

TEST(FrmMainDesign, ThemedAndBaseToolbarsAndMenus) {
  plat::Headless hl;
  FrmMain themed(MainWindowDesign::Themed);
  FrmMain base(MainWindowDesign::Base);

  EXPECT_EQ(themed.Picture1.Count(), 6);
  EXPECT_EQ(base.Picture1.Count(), 4);
  EXPECT_EQ(themed.Picture1(5).Left(), 800);
  EXPECT_EQ(base.Picture1(3).Left(), 672);
  // Both editions have two elements here, so a count would not tell them apart; the themed indexes
  // skip 1.
  EXPECT_EQ(themed.lblToolExit.Indexes(), (std::vector<int>{0, 2}));
  EXPECT_EQ(themed.lblToolExit(2).Container(), &themed.Picture1(5));
  EXPECT_EQ(themed.lblToolExit(0).Container(), &themed.Picture1(3));
  EXPECT_EQ(base.lblToolExit.Indexes(), (std::vector<int>{0, 1}));
  EXPECT_EQ(themed.lblToolHallFame.Count(), 0);
  EXPECT_EQ(base.lblToolHallFame.Count(), 2);
  EXPECT_EQ(themed.lblToolDessings(0).Caption(), "Disegno");
  // The escape is the single Latin-1 byte for ñ, not UTF-8.
  EXPECT_EQ(base.lblToolDessings(0).Caption(), "Dise\xF1os");
  EXPECT_EQ(base.lblMainFH.Caption(), "HALL OF FAME");

  EXPECT_FALSE(themed.HasMenuBar());
  EXPECT_TRUE(base.HasMenuBar());
  EXPECT_EQ(themed.Border(), plat::BorderStyle::None);
  EXPECT_EQ(base.Border(), plat::BorderStyle::FixedSingle);
  // Not movable, without minimise and maximise buttons, in both editions.
  for (FrmMain* frm : {&themed, &base}) {
    EXPECT_FALSE(frm->Movable());
    EXPECT_FALSE(frm->MinButton());
    EXPECT_FALSE(frm->MaxButton());
  }
  EXPECT_FALSE(themed.mnuMNewGame(7).Visible());
  EXPECT_TRUE(base.mnuMNewGame(7).Visible());
  EXPECT_EQ(base.mnuMNewGame(7).Items().size(), 3u);
  EXPECT_EQ(base.mnuMMemory(2).ParentMenu(), &base.mnuMNewGame(7));
  EXPECT_EQ(base.mnuHighlight(4).ParentMenu(), &base.mnuMConfig(6));
  EXPECT_EQ(base.mnuMGame(7).Caption(), "Salir");
  EXPECT_FALSE(base.mnuDessingExit.Visible());
  // Entering the designer enables this item only for editing an existing layout.
  EXPECT_FALSE(base.mnuMDessingExit(0).Enabled());
}

}  // namespace
