// Owner-drawn menus: conversion, measuring and the item painters, on a small
// window and tiny pictures of the test's own.
#include "windows/modODMenus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/ui_headless.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainWindow.h"
#include "windows/ModMenuSubClassing.h"

namespace fs = std::filesystem;
using namespace plat;

namespace {

class FrmOD : public Form {
 public:
  MenuItem mnuGame{this, "mnuGame"};
  ControlArray<MenuItem> mnuMGame{&mnuGame, "mnuMGame"};
  MenuItem mnuView{this, "mnuView"};
  ControlArray<MenuItem> mnuMView{&mnuView, "mnuMView"};
  int commands = 0;

  FrmOD() {
    SetSize(400, 300);
    mnuGame.SetCaption("&Juego");
    const char* items[] = {"Nuevo", "-", "Deshacer\tCtrl+Z", "|Salir"};
    for (int i = 0; i < 4; ++i) mnuMGame.Create(i).SetCaption(items[i]);
    mnuView.SetCaption("Ver");
    mnuMView.Create(0).SetCaption("Numeros");
    mnuMGame.Click = [this](int) { ++commands; };
  }
};

constexpr uint32_t Px(COLORREF c) { return ColorToPixel(c); }

class ODMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("korvane-odmenus-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Resources");
    previous_ = ProgramFolder();
    SetProgramFolder(folder_.string());
  }
  void TearDown() override {
    SetProgramFolder(previous_);
    fs::remove_all(folder_);
    menuCaptions.reset();
    menuImages.reset();
    menuUsePicture = kFalse;
    menuPicture.reset();
    prevBarItem = MenuBarItemRect{};
    menusOwnerDrawn = kFalse;
  }

  // A 16 x 16 picture: its left half in one colour, the right in another.
  void WritePicture(const std::string& relative, COLORREF left, COLORREF right, int height = 16) {
    Surface s(16, height, Px(right));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < 8; ++x) s.At(x, y) = Px(left);
    ASSERT_TRUE(SaveBmp(s, (folder_ / relative).string()));
  }

  // Paints one item into a surface of its own, as the layer asks for it.
  Surface Paint(FrmOD& frm, MenuItem& item, UINT state, RECT rc, int surfaceWidth = 0) {
    Surface target(surfaceWidth ? surfaceWidth : rc.right + 8, rc.bottom + 4, 0x123456);
    Dc dc(target);
    DRAWITEMSTRUCT dis;
    dis.itemID = item.Id();
    dis.itemState = state;
    dis.hwndItem = item.ParentMenu();
    dis.hDC = &dc;
    dis.rcItem = rc;
    dis.itemData = item.ItemData();
    SendMessage(&frm, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    return target;
  }

  Headless hl_;
  fs::path folder_;
  std::string previous_;
};

TEST_F(ODMenusTest, ColourTableTakesNamesInAnyCaseAndGivesBlackForOthers) {
  struct Case {
    const char* key;
    bool picture;
    COLORREF colour;
  } cases[] = {
      {"Selected", true, RGB(200, 165, 165)},   {"selected", true, RGB(200, 165, 165)},
      {"SELECTED", false, RGB(186, 186, 204)},  {"BorderColor", true, RGB(0, 72, 72)},
      {"bordercolor", false, RGB(85, 85, 118)}, {"menubg", false, RGB(58, 110, 165)},
      {"MenuText", true, RGB(0, 255, 0)},       {"SelectedText", false, RGB(255, 0, 0)},
      {"GeneralText", true, RGB(255, 128, 64)}, {"Table2BG", true, RGB(241, 241, 241)},
      {"", true, 0},                            {"menu bg", true, 0},
  };
  for (const Case& c : cases) {
    menuUsePicture = ToFlag(c.picture);
    EXPECT_EQ(ODMenuColor(c.key), c.colour) << c.key << " " << c.picture;
  }
}

TEST(ODMenuNumbers, HalvesGoToTheEvenNeighbourAndTheMenuFontScalesTo96Dpi) {
  EXPECT_EQ(HalfToEven(6), 3);
  EXPECT_EQ(HalfToEven(5), 2);  // 2.5
  EXPECT_EQ(HalfToEven(7), 4);  // 3.5
  EXPECT_EQ(HalfToEven(-3), -2);
  EXPECT_EQ(MenuFontCellHeight(-11, 96), 15);
  EXPECT_EQ(MenuFontCellHeight(-12, 96), 16);
  Dc dc;
  EXPECT_EQ(GetFontInfo(CreateODMenuFont(&dc)).height, 15);
}

TEST_F(ODMenusTest, ConvertingMakesItemsOwnerDrawnOnceAndLeavesTheWindowMenuAlone) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  EXPECT_EQ(frm.mnuGame.Id(), 666u);
  EXPECT_EQ(frm.mnuView.Id(), 667u);
  EXPECT_EQ(frm.mnuGame.ItemData(), 2);
  EXPECT_TRUE(frm.mnuView.OwnerDraw());
  EXPECT_EQ(lastBarItemId, 667);
  EXPECT_EQ(RecordedMenuCaption(666, &frm), "&Juego");

  for (int twice = 0; twice < 2; ++twice)
    SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuGame), 0);
  EXPECT_EQ(menuCaptions->size(), 2u + 3u);  // bar items, and the drop-down's three captioned items
  EXPECT_TRUE(frm.mnuMGame[1].OwnerDraw());  // the separator too
  EXPECT_EQ(RecordedMenuCaption(frm.mnuMGame[2].Id(), &frm), "Deshacer\tCtrl+Z");
  // "|" starts a column and is not part of the caption.
  EXPECT_TRUE(frm.mnuMGame[3].MenuBreak());
  EXPECT_FALSE(frm.mnuMGame[0].MenuBreak());
  EXPECT_EQ(RecordedMenuCaption(frm.mnuMGame[3].Id(), &frm), "Salir");
  // Keys are told apart by window and not by letter case.
  EXPECT_EQ(menuCaptions->count(ToUpperCp1252(MenuCaptionKey(frm.mnuMGame[0].Id(), &frm))), 1u);
  FrmOD other;
  EXPECT_EQ(RecordedMenuCaption(frm.mnuMGame[0].Id(), &other), "");

  HMENU sys = GetSystemMenu(&frm, false);
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sys), 0);
  for (MenuItem* m : sys->ShownItems()) EXPECT_FALSE(m->OwnerDraw()) << m->Caption();

  // A command still reaches the item through the chain.
  SendMessage(&frm, WM_COMMAND, frm.mnuMGame[0].Id(), 0);
  EXPECT_EQ(frm.commands, 1);
}

TEST_F(ODMenusTest, AttachingTwiceChainsOnceAndDetachingRestoresTheProcedure) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  AttachODMenus(frm, kTrue);
  EXPECT_EQ(GetProp(&frm, "ODMenuOrigProc"), reinterpret_cast<intptr_t>(&DefFormProc));
  EXPECT_EQ(GetWindowLong(&frm, GWL_WNDPROC), reinterpret_cast<intptr_t>(&ODMenuWndProc));
  SendMessage(&frm, WM_COMMAND, frm.mnuMGame[0].Id(), 0);  // would never return if chained to itself
  EXPECT_EQ(frm.commands, 1);
  DetachODMenus(frm);
  EXPECT_EQ(GetWindowLong(&frm, GWL_WNDPROC), reinterpret_cast<intptr_t>(&DefFormProc));
  EXPECT_EQ(GetProp(&frm, "ODMenuOrigProc"), 0);
  // The only loaded window: the tables go with it.
  EXPECT_EQ(menuCaptions, nullptr);
  DetachODMenus(frm);  // a window without the property keeps its procedure
  EXPECT_EQ(GetWindowLong(&frm, GWL_WNDPROC), reinterpret_cast<intptr_t>(&DefFormProc));
}

TEST_F(ODMenusTest, SetUpRegistersThePicturesOnceAndTheDesignEnvironmentSkipsIt) {
  FrmOD frm, sprites;
  frm.Show();
  sprites.Show();  // the main window is not the only one loaded
  Image image(&frm, "Image1");
  SetupODMenus(frm, image, kTrue);
  (*menuImages)[ToUpperCp1252("Nuevo")] = {7, 8};
  SetupODMenus(frm, image, kTrue);
  menusOwnerDrawn = kTrue;  // a designer rebuild detaches first
  SetupODMenus(frm, image, kTrue);
  EXPECT_EQ(menuImages->size(), 2u);
  EXPECT_EQ(menuImages->at("NUEVO"), std::make_pair(7, 8));
  EXPECT_EQ(menuImages->at("SALIR"), std::make_pair(103, 104));
  EXPECT_EQ(GetProp(&frm, "ODMenuOrigProc"), reinterpret_cast<intptr_t>(&DefFormProc));

  FrmOD plain;
  plain.Show();
  inDesignEnvironment = kTrue;
  SetupODMenus(plain, image, kTrue);
  inDesignEnvironment = kFalse;
  EXPECT_FALSE(plain.mnuGame.OwnerDraw());
  EXPECT_EQ(GetWindowLong(&plain, GWL_WNDPROC), reinterpret_cast<intptr_t>(&DefFormProc));
}

TEST_F(ODMenusTest, MeasuringAddsTheColumnToDropDownsAndTakesTallPictures) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuGame), 0);
  HFONT font = CreateODMenuFont(frm.hDC());
  auto text = [&](const std::string& s) { return MeasureText(font, s); };

  SIZE bar = MeasureODMenuItem(&frm, 666, 2);
  EXPECT_EQ(bar.cx, text("&Juego").cx + 6);
  EXPECT_EQ(bar.cy, text("&Juego").cy + 6);
  SIZE tab = MeasureODMenuItem(&frm, frm.mnuMGame[2].Id(), 0);
  EXPECT_EQ(tab.cx, text("Deshacer Ctrl+Z").cx + 26);
  SIZE separator = MeasureODMenuItem(&frm, frm.mnuMGame[1].Id(), 0);
  EXPECT_EQ(separator.cx, 26);
  EXPECT_EQ(separator.cy, text("").cy + 6);

  // A registered picture taller than the text sets the height; a missing
  // resource counts as no picture.
  WritePicture("Resources/101.bmp", RGB(255, 0, 0), RGB(255, 255, 255), 30);
  (*menuImages)["NUEVO"] = {101, 102};
  (*menuImages)["SALIR"] = {120, 121};
  EXPECT_EQ(MeasureODMenuItem(&frm, frm.mnuMGame[0].Id(), 0).cy, 36);
  EXPECT_EQ(MeasureODMenuItem(&frm, frm.mnuMGame[3].Id(), 0).cy, text("Salir").cy + 6);
}

TEST_F(ODMenusTest, CaptionsFollowALanguageChangeAndLongOnesAreCut) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuGame), 0);
  ApplyLanguageText(frm, "FrmOD", "mnuGame=&Game\r\nmnuMGame(0)=New\r\n");
  EXPECT_EQ(RecordedMenuCaption(666, &frm), "&Game");
  EXPECT_EQ(RecordedMenuCaption(frm.mnuMGame[0].Id(), &frm), "New");

  frm.mnuMView[0].SetCaption(std::string(200, 'x'));
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuView), 0);
  EXPECT_EQ(RecordedMenuCaption(frm.mnuMView[0].Id(), &frm), std::string(127, 'x'));
}

TEST_F(ODMenusTest, DropDownItemsPaintThePictureThroughItsMaskAndTheHighlightBesideIt) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuGame), 0);
  // The picture shows red on its left half; the mask lets only that through.
  WritePicture("Resources/101.bmp", RGB(255, 0, 0), RGB(255, 255, 255));
  WritePicture("Resources/102.bmp", RGB(0, 0, 0), RGB(255, 255, 255));
  (*menuImages)["NUEVO"] = {101, 102};
  const uint32_t bg = Px(ODMenuColor("menubg")), selected = Px(ODMenuColor("Selected"));
  RECT rc{0, 0, 120, 22};

  Surface normal = Paint(frm, frm.mnuMGame[0], 0, rc);
  EXPECT_EQ(normal.At(2 + 3, 3 + 8), Px(RGB(255, 0, 0)));  // picture at x 2, (22 - 16) / 2 down
  EXPECT_EQ(normal.At(2 + 12, 3 + 8), bg);                  // white of the mask: background
  EXPECT_EQ(normal.At(110, 2), bg);

  Surface lit = Paint(frm, frm.mnuMGame[0], ODS_SELECTED, rc);
  EXPECT_EQ(lit.At(21, 1), selected);  // from x 20 beside the picture
  EXPECT_EQ(lit.At(18, 10), bg);       // inside the raised frame of the column
  EXPECT_NE(lit.At(0, 0), bg);         // the frame
  // An item without a picture is highlighted from x 0.
  Surface plainLit = Paint(frm, frm.mnuMGame[2], ODS_SELECTED, rc);
  EXPECT_EQ(plainLit.At(1, 1), selected);
  // Disabled: no highlight.
  Surface disabled = Paint(frm, frm.mnuMGame[2], ODS_SELECTED | ODS_DISABLED, rc);
  EXPECT_EQ(disabled.At(1, 1), bg);
  // The caption starts at 26 in "menutext"; the shortcut ends 10 before the edge.
  auto hasInk = [](const Surface& s, int x0, int x1, uint32_t ink) {
    for (int y = 0; y < s.height; ++y)
      for (int x = x0; x < x1; ++x)
        if (s.At(x, y) == ink) return true;
    return false;
  };
  Surface shortcut = Paint(frm, frm.mnuMGame[2], 0, rc);
  uint32_t text = Px(ODMenuColor("menutext"));
  EXPECT_FALSE(hasInk(shortcut, 0, 26, text));
  EXPECT_TRUE(hasInk(shortcut, 26, 34, text));
  EXPECT_TRUE(hasInk(shortcut, 100, 110, text));
  EXPECT_FALSE(hasInk(shortcut, 110, 120, text));
  // A second column's item fills the 4-pixel gap left of it.
  Surface column = Paint(frm, frm.mnuMGame[3], 0, RECT{40, 0, 100, 22});
  EXPECT_EQ(column.At(37, 5), bg);
  EXPECT_EQ(column.At(35, 5), 0x123456u);
  // A registered picture whose resources are missing: the item without it.
  (*menuImages)["SALIR"] = {120, 121};
  Surface gone = Paint(frm, frm.mnuMGame[3], 0, rc);
  EXPECT_EQ(gone.At(2 + 3, 3 + 8), bg);
  EXPECT_TRUE(hasInk(gone, 26, 34, text));
}

TEST_F(ODMenusTest, TheSkinPatternRunsOnAcrossItems) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuGame), 0);
  auto skin = std::make_shared<Surface>(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) skin->At(x, y) = static_cast<uint32_t>(0x100000 * x + 0x100 * y + 1);
  menuUsePicture = kTrue;
  menuPicture = skin;
  // Two items one below the other in the second column: every pixel is the
  // skin's pixel at that place of the drop-down, the gap included.
  Surface first = Paint(frm, frm.mnuMGame[2], 0, RECT{40, 0, 120, 22});
  Surface second = Paint(frm, frm.mnuMGame[3], 0, RECT{40, 22, 120, 44});
  for (auto [x, y] : {std::pair{41, 1}, std::pair{38, 3}, std::pair{118, 20}}) {
    EXPECT_EQ(first.At(x, y), skin->At(x % 7, y % 5)) << x << "," << y;
    EXPECT_EQ(second.At(x, y + 22), skin->At(x % 7, (y + 22) % 5)) << x << "," << y;
  }
  // Without a skin picture the backgrounds are plain "menubg".
  menuPicture.reset();
  Surface plain = Paint(frm, frm.mnuMGame[2], 0, RECT{40, 0, 120, 22});
  EXPECT_EQ(plain.At(41, 1), Px(ODMenuColor("menubg")));
}

TEST_F(ODMenusTest, TickedItemsShowTheTintedMarkAndAMissingMarkPaintsTheRest) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  SendMessage(&frm, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&frm.mnuView), 0);
  MenuItem& item = frm.mnuMView[0];
  RECT rc{0, 0, 100, 22};
  const uint32_t selected = Px(ODMenuColor("Selected"));

  // No mark files: the item paints without a picture.
  Surface missing = Paint(frm, item, ODS_CHECKED | ODS_SELECTED, rc);
  EXPECT_EQ(missing.At(5, 11), selected);

  // A black mark on white: drawn in "menutext", selected or not.
  WritePicture("check.bmp", RGB(0, 0, 0), RGB(255, 255, 255));
  WritePicture("checkmask.bmp", RGB(0, 0, 0), RGB(255, 255, 255));
  for (UINT state : {UINT{ODS_CHECKED}, UINT{ODS_CHECKED | ODS_SELECTED}}) {
    Surface ticked = Paint(frm, item, state, rc);
    EXPECT_EQ(ticked.At(2 + 3, 3 + 8), Px(ODMenuColor("menutext"))) << state;
    uint32_t behind = state & ODS_SELECTED ? selected : Px(ODMenuColor("menubg"));
    EXPECT_EQ(ticked.At(2 + 12, 3 + 8), behind) << state;  // the whole item is "Selected" when ticked
  }
}

TEST_F(ODMenusTest, BarItemsFillTheBarToItsEndAndTheRowTheyWrappedFrom) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  RECT window = frm.WindowRect();
  const uint32_t bg = Px(ODMenuColor("menubg"));
  // As the screen shows it: the bar's last pixel is the menu's own colour.
  hl_.Pump();
  RECT bar = frm.MenuBarRect();
  EXPECT_EQ(hl_.PixelAt(bar.right - 1, bar.top + 5), bg);
  EXPECT_EQ(hl_.PixelAt(bar.left + (bar.right - bar.left) / 2, bar.top + 5), bg);

  // Drawn on a picture of its own, the fill reaches the window's right edge.
  int end = window.right - window.left;
  int w = end + 20;

  // The first row ends after "Juego"; "Ver", the last, is on the second row.
  Surface target(w, 60, 0x123456);
  Dc dc(target);
  for (MenuItem* m : {&frm.mnuGame, &frm.mnuView}) {
    bool first = m == &frm.mnuGame;
    DRAWITEMSTRUCT dis;
    dis.itemID = m->Id();
    dis.hwndItem = &frm.MenuBar();
    dis.hDC = &dc;
    dis.rcItem = first ? RECT{4, 20, 60, 39} : RECT{4, 39, 40, 58};
    dis.itemData = 2;
    SendMessage(&frm, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  }
  EXPECT_EQ(target.At(100, 30), bg);      // rest of the first row
  EXPECT_EQ(target.At(end - 1, 30), bg);
  EXPECT_EQ(target.At(end, 30), 0x123456u);
  EXPECT_EQ(target.At(100, 50), bg);      // rest of the last row
  EXPECT_EQ(target.At(end - 1, 50), bg);
  EXPECT_EQ(prevBarItem.itemId, 667);

  // The open bar item: "Selected" framed in "BorderColor".
  Surface open = Paint(frm, frm.mnuGame, ODS_SELECTED, RECT{0, 0, 50, 19}, w);
  EXPECT_EQ(open.At(0, 0), Px(ODMenuColor("BorderColor")));
  EXPECT_EQ(open.At(2, 2), Px(ODMenuColor("Selected")));
}

TEST_F(ODMenusTest, TheToolbarClassGetsTheMenuBackgroundOnErase) {
  FrmOD frm;
  frm.Show();
  AttachODMenus(frm, kTrue);
  frm.className = "Mytoolbar";  // letter case counts
  HDC dc = frm.hDC();
  EXPECT_EQ(SendMessage(&frm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), -1);
  EXPECT_EQ(frm.Canvas().At(5, 5), Px(ODMenuColor("menubg")));
  frm.className = "toolbarAtTheStart";  // found only from the second character on
  EXPECT_EQ(SendMessage(&frm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
}

}  // namespace
