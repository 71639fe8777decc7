// The tile-set viewer: each box shows its suit's faces from the tile sheet
// loaded at the time, the window closes with OK and with Enter, and its
// texts come from the language file.
#include "windows/frmViewTilesets.h"

#include "platform/picture.h"
#include "windows/HallFameTestFolder.h"
#include "windows/ModMainHooks.h"

namespace {

class TileSetViewerTest : public HallFameFolder {
 protected:
  // A tile sheet whose every face is one flat colour made from its sheet
  // column and row, so a pixel tells which face was copied.
  static plat::COLORREF FaceColour(int column, int row, int set) {
    return plat::RGB(20 + column * 25, 30 + row * 40, set * 100);
  }
  void PutSheet(int set) {
    plat::Surface sheet(486, 340);
    for (int y = 0; y < sheet.height; ++y)
      for (int x = 0; x < sheet.width; ++x) sheet.At(x, y) = plat::ColorToPixel(FaceColour(x / 54, y / 68, set));
    SpritesWindow().PicTileSet.SetPicture(std::make_shared<const plat::Surface>(sheet));
  }

  // A body sheet whose first layer's body is one colour for its left side
  // and another for its bottom, masked by the tile's outline with its two cut
  // corners, as the board draws it.
  static plat::COLORREF BodyColour(int x, int y) {
    return y >= 68 ? plat::RGB(200, 180, 120) : x < 10 ? plat::RGB(30, 90, 60) : plat::RGB(250, 250, 250);
  }
  static bool InBody(int x, int y) { return x + y >= 10 && (x - 54) + (y - 68) <= 10; }
  void PutBodies() {
    plat::Surface sheet(384, 156);
    for (int y = 0; y < 78; ++y)
      for (int x = 0; x < 64; ++x) {
        sheet.At(x, y) = plat::ColorToPixel(InBody(x, y) ? BodyColour(x, y) : plat::RGB(0, 0, 0));
        sheet.At(x, 78 + y) = plat::ColorToPixel(InBody(x, y) ? plat::RGB(0, 0, 0) : plat::RGB(255, 255, 255));
      }
    SpritesWindow().PicShadow.SetPicture(std::make_shared<const plat::Surface>(sheet));
  }

  // Opens the viewer, runs look while it is open, then presses Enter.
  void WhileOpen(const std::function<void(frmViewTilesets&)>& look) {
    hl.Script({[&] {
      look(TileSetViewerWindow());
      hl.Key(plat::VK_RETURN);
    }});
    ShowTileSetViewer();
    EXPECT_EQ(hl.StepsLeft(), 0u);
    EXPECT_FALSE(TileSetViewerWindow().IsLoaded());
  }

  // The colour of the k-th face of a box, read in its middle.
  static plat::COLORREF FaceIn(const plat::PictureBox& box, int k) {
    return plat::PixelToColor(box.Canvas().At(k * 59 + 27, 34));
  }

  void ExpectFacesOf(frmViewTilesets& frm, int set) {
    struct Face {
      const plat::PictureBox* box;
      int k;
      int column, row;  // on the sheet
      const char* code;
    };
    std::vector<Face> faces;
    for (int k = 0; k < 9; ++k) {
      faces.push_back({&frm.PicWorkCracks, k, k, 2, "A"});
      faces.push_back({&frm.PicWorkBamboos, k, k, 1, "V"});
      faces.push_back({&frm.PicWorkDots, k, k, 0, "R"});
    }
    for (int k = 0; k < 4; ++k) {
      faces.push_back({&frm.PicWorkFlowers, k, k, 4, "F"});
      faces.push_back({&frm.PicWorkSeasons, k, k, 3, "S"});
    }
    const Face right[] = {{&frm.PicWorkWinds1, 0, 4, 3, "W1"},   {&frm.PicWorkWinds1, 1, 5, 3, "W2"},
                          {&frm.PicWorkWinds2, 0, 6, 3, "W3"},   {&frm.PicWorkWinds2, 1, 7, 3, "W4"},
                          {&frm.PicWorkDragons1, 0, 4, 4, "D1"}, {&frm.PicWorkDragons1, 1, 5, 4, "D2"},
                          {&frm.PicWorkDragons2, 0, 6, 4, "D3"}};
    faces.insert(faces.end(), std::begin(right), std::end(right));
    for (const Face& f : faces)
      EXPECT_EQ(FaceIn(*f.box, f.k), FaceColour(f.column, f.row, set)) << f.box->Name() << " " << f.code << f.k + 1;
  }
};

TEST_F(TileSetViewerTest, EachBoxShowsItsSuitsFacesFromTheTileSheet) {
  PutSheet(0);
  PutBodies();
  WhileOpen([&](frmViewTilesets& frm) {
    ExpectFacesOf(frm, 0);
    // Faces stand 5 pixels apart, flush with the top, each on the first
    // layer's body as on the board: the gap left of a face shows the inner
    // half of its side, the row under it the top of its bottom side.
    const plat::Surface& dots = frm.PicWorkDots.Canvas();
    EXPECT_EQ(plat::PixelToColor(dots.At(27, 0)), FaceColour(0, 0, 0));
    for (int x = 54; x < 59; ++x) EXPECT_EQ(plat::PixelToColor(dots.At(x, 34)), BodyColour(x - 59 + 10, 34)) << x;
    EXPECT_EQ(plat::PixelToColor(dots.At(27, 68)), BodyColour(27 + 10, 68));
    EXPECT_EQ(plat::PixelToColor(dots.At(59 + 27, 68)), BodyColour(27 + 10, 68));
    // Where the body's cut corner leaves it, the box's own colour.
    EXPECT_EQ(plat::PixelToColor(dots.At(54, 0)), plat::RGB(64, 0, 0));
  });
}

TEST_F(TileSetViewerTest, TheBoxesKeepTheirSizesAndCutTheirLastFaces) {
  PutSheet(0);
  WhileOpen([&](frmViewTilesets& frm) {
    struct Box {
      plat::PictureBox& box;
      int width;
      int lastFaceRight;  // one past its last face's last column
    };
    const Box boxes[] = {{frm.PicWorkCracks, 525, 8 * 59 + 54},  {frm.PicWorkFlowers, 229, 3 * 59 + 54},
                         {frm.PicWorkSeasons, 229, 3 * 59 + 54}, {frm.PicWorkWinds1, 113, 59 + 54},
                         {frm.PicWorkDragons1, 113, 59 + 54},   {frm.PicWorkDragons2, 53, 54}};
    for (const Box& b : boxes) {
      EXPECT_EQ(b.box.Width(), b.width) << b.box.Name();
      EXPECT_EQ(b.box.Height(), 69) << b.box.Name();
      EXPECT_EQ(b.box.Canvas().width, b.width) << b.box.Name();
      EXPECT_EQ(b.lastFaceRight - b.width, b.width == 113 ? 0 : b.width == 525 || b.width == 53 ? 1 : 2)
          << b.box.Name();
    }
    // What shows on the screen: D3 cut by its last column.
    plat::Surface shown = hl.Capture(frm.PicWorkDragons2);
    EXPECT_EQ(shown.width, 53);
    EXPECT_EQ(plat::PixelToColor(shown.At(52, 34)), FaceColour(6, 4, 0));
  });
}

TEST_F(TileSetViewerTest, AnotherTileSetShowsInTheNextViewer) {
  PutSheet(0);
  WhileOpen([&](frmViewTilesets& frm) { ExpectFacesOf(frm, 0); });
  PutSheet(1);
  WhileOpen([&](frmViewTilesets& frm) { ExpectFacesOf(frm, 1); });
}

TEST_F(TileSetViewerTest, OkClosesItAndSoDoesEnter) {
  PutSheet(0);
  hl.Script({[&] { hl.Click(TileSetViewerWindow().cmdSalir); }});
  ShowTileSetViewer();
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_FALSE(TileSetViewerWindow().IsLoaded());
  WhileOpen([](frmViewTilesets&) {});
}

TEST_F(TileSetViewerTest, ItHasNoControlBoxAndCannotBeMoved) {
  PutSheet(0);
  WhileOpen([](frmViewTilesets& window) {
    EXPECT_FALSE(window.ControlBox());
    EXPECT_FALSE(window.Movable());
  });
}

TEST_F(TileSetViewerTest, TheMainWindowsSeamOpensIt) {
  InstallTileSetViewer();
  bool open = false;
  hl.Script({[&] {
    open = TileSetViewerWindow().IsVisible() && plat::App::Get().TopModal() == &TileSetViewerWindow();
    hl.Key(plat::VK_RETURN);
  }});
  mainHooks.showTileSetViewer();
  EXPECT_TRUE(open);
  mainHooks.showTileSetViewer = [] {};
}

TEST_F(TileSetViewerTest, TheLanguageFileGivesItsTextsAndNoTextRunsIntoTheNext) {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  if (!run) GTEST_SKIP() << "KORVANE_RUN_DIR is not set";
  plat::SetProgramFolder(run);
  PutSheet(0);
  for (const std::string& file : plat::ListFiles(plat::ProgramPath("\\Languages"), "*.txt")) {
    parameters.language = file.substr(0, file.size() - 4);
    WhileOpen([&](frmViewTilesets& frm) {
      if (parameters.language == "English") {
        EXPECT_EQ(frm.Caption(), "View tiles");
        EXPECT_EQ(frm.lblFlowers(1).Caption(), "[One pair]");
        EXPECT_EQ(frm.lblCracks(1).Caption(), "[4 tiles]");
      }
      for (auto* labels : {&frm.lblCracks, &frm.lblBamboos, &frm.lblDots, &frm.lblFlowers, &frm.lblSeasons,
                           &frm.lblWinds, &frm.lblDragons}) {
        EXPECT_LE((*labels)(0).Left() + (*labels)(0).Width(), (*labels)(1).Left())
            << parameters.language << " " << labels->Name();
      }
      EXPECT_LE(frm.lblSeasons(1).Left() + frm.lblSeasons(1).Width(), frm.Line1.X1()) << parameters.language;
      EXPECT_LE(frm.lblFlowers(1).Left() + frm.lblFlowers(1).Width(), frm.lblSeasons(0).Left()) << parameters.language;
    });
  }
}

// The viewer with the run folder's tile set and skin, for a person to look
// at: <build>/viewer-window.png.
TEST_F(TileSetViewerTest, RendersWithTheRunFoldersTileSet) {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  if (!run) GTEST_SKIP() << "KORVANE_RUN_DIR is not set";
  plat::SetProgramFolder(run);
  ASSERT_TRUE(SpritesWindow().PicTileSet.LoadPicture(plat::ProgramPath("\\Tilesets\\WoodT.jpg")));
  ASSERT_TRUE(SpritesWindow().PicSkin.LoadPicture(plat::ProgramPath("\\Skins\\Wood.jpg")));
  ASSERT_TRUE(SpritesWindow().PicShadow.LoadPicture(plat::ProgramPath("\\MiscGFX\\Shadow1.gif")));
  WhileOpen([&](frmViewTilesets& frm) {
    hl.Pump();
    EXPECT_TRUE(plat::SavePng(hl.Screen(), std::string(run) + "/../viewer-window.png"));
    // The skin shows between the boxes.
    plat::COLORREF between = plat::PixelToColor(hl.PixelAt(frm.ClientRectOnScreen().left + 300,
                                                           frm.ClientRectOnScreen().top + 95));
    EXPECT_NE(between, plat::RGB(64, 0, 0));
  });
}

}  // namespace
