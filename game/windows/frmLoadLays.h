// The layout chooser: the descriptions of every layout file of the folder
// Layouts, a miniature of the selected one with its tile and free-tile
// counts, and the four ways out that the design menu acts on (layoutChoice
// 0 play, 1 edit, 2 new, 3 cancel).
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "rules/Flag.h"

class frmLoadLays : public plat::Form {
 public:
  frmLoadLays();

  plat::ListBox lstDescriptionFile{this, "lstDescriptionFile"};
  // The miniature the player sees, its work buffer and its background; the
  // two buffers are hidden and as large as the miniature.
  plat::PictureBox PicMainPrev{this, "PicMainPrev"};
  plat::PictureBox PicWorkPrev{this, "PicWorkPrev"};
  plat::PictureBox PicCleanPrev{this, "PicCleanPrev"};
  plat::CheckBox chkPrevSelectBackGND{this, "chkPrevSelectBackGND"};
  plat::Label lblPrevSelectBackGND{this, "lblPrevSelectBackGND"};
  plat::CommandButton cmdPlayPrev{this, "cmdPlayPrev"};
  plat::CommandButton cmdCancelPrev{this, "cmdCancelPrev"};
  plat::CommandButton cmdEditPrev{this, "cmdEditPrev"};
  plat::CommandButton cmdNewPrev{this, "cmdNewPrev"};
  plat::CommandButton cmdViewPrev{this, "cmdViewPrev"};  // no action
  plat::Label lblCapNumPrevTiles{this, "lblCapNumPrevTiles"};
  plat::Label lblNumPrevTiles{this, "lblNumPrevTiles"};
  plat::Label lblCapFreePrevTiles{this, "lblCapFreePrevTiles"};
  plat::Label lblFreePrevTiles{this, "lblFreePrevTiles"};
  plat::ListBox lstFavoritesLayouts{this, "lstFavoritesLayouts"};  // never filled
  plat::Label lblCapPrevFav01{this, "lblCapPrevFav01"};
  plat::Label lblCapPrevFav02{this, "lblCapPrevFav02"};
  // Never filled: the layouts come from LayoutFileNames, which lists the
  // player's folder too.
  plat::FileListBox File1{this, "File1"};

  // -1 while the program sets the check box or fills the list, so that
  // their clicks do nothing; the list stays so when no layout was found.
  Flag loadingCheck = kFalse;
  Flag loadingList = kFalse;
  // Tiles of the layout now previewed, and the free ones among them.
  int16_t previewTileCount = 0;
  int16_t previewFreeCount = 0;
  // The file the preview was drawn from.
  std::string previewFile;

  void Form_Load() override;
  void Form_Paint() override;
  void Form_Unload(bool& cancel) override;

  void lstDescriptionFile_Click();
  void chkPrevSelectBackGND_Click();
  void cmdPlayPrev_Click();
  void cmdEditPrev_Click();
  void cmdNewPrev_Click();
  void cmdCancelPrev_Click();

  // Loads the layout file that carries the description into previewGrid
  // and draws it.
  void ShowLayoutPreview(const std::string& description);
  // Draws previewGrid into the miniature and fills the two counts.
  void DrawLayoutPreview();
  // Makes the file found for the selected entry the current layout: its
  // name as layoutFile, the entry's description as layoutName.
  void TakeLayoutFile(const std::string& file);

 private:
  // The first file of the listing whose description is the given one (exact
  // comparison), or "" when none is.
  std::string FileWithDescription(const std::string& description);
  // The file of the selected entry when it reads as a layout; "" after
  // telling the player, with the file's name, that it does not (damaged, or
  // gone since the list was filled).
  std::string ReadableSelectedFile();
  void FillList();
  // Copies the previewed layout into the board and unloads the main
  // window's tile hit areas (edit).
  void TakePreviewAsBoard();
};

// The window as the program opens it: built afresh at every load.
frmLoadLays& LoadLaysWindow();
