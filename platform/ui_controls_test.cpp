// Controls: hit-testing, clicks, arrays, keys, text entry, lists, pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace plat {
namespace {

// A board picture with a run-time array of invisible hit areas, as the game
// builds its tiles.
class FrmBoard : public Form {
 public:
  PictureBox picMain{this, "picMain"};
  ControlArray<Image> imgTile{&picMain, "imgTile"};
  std::vector<int> clicks;
  std::vector<int> moves;
  int boardMoves = 0;
  FrmBoard() {
    SetBorderStyle(BorderStyle::None);
    SetSize(400, 300);
    picMain.Move(0, 20, 300, 200);
    picMain.SetBorderStyle(0);
    auto& model = imgTile.Create(0);
    model.Move(0, 0, 64, 78);
    model.SetVisible(false);
    imgTile.Click = [this](int i) { clicks.push_back(i); };
    imgTile.MouseMove = [this](int i, int, int, int, int) { moves.push_back(i); };
    picMain.MouseMove = [this](int, int, int, int) { ++boardMoves; };
  }
  // Element i at (x, y) of the board, brought to the front.
  void AddTile(int i, int x, int y) {
    auto& t = imgTile.Load(i);
    t.Move(x, y);
    t.SetVisible(true);
    t.ZOrder();
    t.SetTag("tile" + std::to_string(i));
  }
};

TEST(UiHitTest, LaterImagesLieAboveHiddenOnesPassThroughFrontWins) {
  Headless hl;
  FrmBoard frm;
  frm.Show();
  frm.AddTile(1, 100, 50);
  frm.AddTile(2, 110, 40);  // overlaps tile 1 at its top-right
  POINT overlap = hl.ScreenPoint(frm.picMain, 120, 60);
  POINT onlyFirst = hl.ScreenPoint(frm.picMain, 102, 125);

  struct Case {
    const char* what;
    std::function<void()> change;
    POINT at;
    std::vector<int> expected;  // clicks after the change
  };
  std::vector<Case> cases = {
      {"later lies above", [] {}, overlap, {2}},
      {"earlier where alone", [] {}, onlyFirst, {1}},
      {"hidden passes through", [&] { frm.imgTile[2].SetVisible(false); }, overlap, {1}},
      {"shown again", [&] { frm.imgTile[2].SetVisible(true); }, overlap, {2}},
      {"bring to front", [&] { frm.imgTile[1].ZOrder(); }, overlap, {1}},
      {"both hidden: the board", [&] {
         frm.imgTile[1].SetVisible(false);
         frm.imgTile[2].SetVisible(false);
       }, overlap, {}},
  };
  for (auto& c : cases) {
    c.change();
    frm.clicks.clear();
    hl.ClickAt(c.at.x, c.at.y);
    hl.Pump();
    EXPECT_EQ(frm.clicks, c.expected) << c.what;
  }
  EXPECT_EQ(frm.imgTile[2].Tag(), "tile2");
  EXPECT_EQ(frm.imgTile.Count(), 3);
}

TEST(UiHitTest, AHitAreaChangingUnderAStillPointerGetsAMouseMoveAndTheNextClick) {
  Headless hl;
  FrmBoard frm;
  frm.Show();
  frm.AddTile(1, 100, 50);
  frm.AddTile(2, 110, 40);
  POINT overlap = hl.ScreenPoint(frm.picMain, 120, 60);
  hl.MoveTo(overlap.x, overlap.y);
  hl.Pump();
  EXPECT_EQ(frm.moves, (std::vector<int>{2}));

  // The top tile is taken away (as a matched pair is): the pointer has not
  // moved, but the tile below now gets a MouseMove and the click.
  frm.moves.clear();
  frm.imgTile[2].SetVisible(false);
  hl.Pump();
  EXPECT_EQ(frm.moves, (std::vector<int>{1}));
  hl.Press();
  hl.Release();
  hl.Pump();
  EXPECT_EQ(frm.clicks, (std::vector<int>{1}));

  // A click whose handler hides the tile under the pointer: the tile below
  // gets a MouseMove before the next click reaches it.
  frm.imgTile[2].SetVisible(true);
  frm.imgTile.Click = [&](int i) {
    frm.clicks.push_back(i);
    frm.imgTile[i].SetVisible(false);
  };
  frm.clicks.clear();
  frm.moves.clear();
  hl.Press();
  hl.Release();
  hl.Pump();
  // 2: shown again under the pointer, seen before the press; 1: after the
  // click hid 2.
  EXPECT_EQ(frm.moves, (std::vector<int>{2, 1}));
  EXPECT_EQ(frm.clicks, (std::vector<int>{2}));
  frm.imgTile[1].SetVisible(true);

  // And the bare board when nothing is left there.
  frm.imgTile[1].SetVisible(false);
  int before = frm.boardMoves;
  hl.Pump();
  EXPECT_EQ(frm.boardMoves, before + 1);

  // A tile created under the pointer is seen at once, too.
  frm.moves.clear();
  frm.AddTile(3, 100, 30);
  hl.Pump();
  EXPECT_EQ(frm.moves, (std::vector<int>{3}));
}

TEST(UiHitTest, ArrayElementsCopyTheTemplateHiddenAndUnloadRemoves) {
  Headless hl;
  FrmBoard frm;
  frm.imgTile[0].SetTag("template");
  auto& t = frm.imgTile.Load(5);
  EXPECT_FALSE(t.Visible());
  EXPECT_EQ(t.Width(), 64);
  EXPECT_EQ(t.Height(), 78);
  EXPECT_EQ(t.Tag(), "template");
  EXPECT_EQ(t.Index(), 5);
  EXPECT_EQ(frm.FindControl("IMGTILE", 5), &t);
  EXPECT_EQ(&frm.imgTile.Load(5), &t);  // loading twice gives the same element
  frm.imgTile.Unload(5);
  EXPECT_FALSE(frm.imgTile.Exists(5));
  EXPECT_EQ(frm.FindControl("imgTile", 5), nullptr);
  frm.AddTile(1, 0, 0);
  frm.AddTile(2, 0, 0);
  frm.imgTile.UnloadAbove(0);
  EXPECT_EQ(frm.imgTile.Count(), 1);
}

class FrmButtons : public Form {
 public:
  CommandButton cmdA{this, "cmdA"};
  CommandButton cmdB{this, "cmdB"};
  CommandButton cmdCancel{this, "cmdCancel"};
  Label lblInfo{this, "lblInfo"};
  std::vector<std::string> log;
  FrmButtons() {
    SetSize(300, 200);
    cmdA.Move(10, 10, 80, 24);
    cmdB.Move(100, 10, 80, 24);
    cmdCancel.Move(190, 10, 80, 24);
    lblInfo.Move(10, 50, 200, 20);
    cmdA.SetCaption("A");
    cmdB.SetCaption("B");
    cmdB.SetDefault(true);
    cmdCancel.SetCancel(true);
    cmdA.Click = [this] { log.push_back("A"); };
    cmdB.Click = [this] { log.push_back("B"); };
    cmdCancel.Click = [this] { log.push_back("Cancel"); };
    lblInfo.Click = [this] { log.push_back("label"); };
    lblInfo.MouseDown = [this](int button, int, int x, int y) {
      log.push_back("down" + std::to_string(button) + "@" + std::to_string(x) + "," + std::to_string(y));
    };
  }
};

TEST(UiClick, ClickComesOnReleaseOverThePressedControlOnly) {
  Headless hl;
  FrmButtons frm;
  frm.Show();
  auto at = [&](const Control& c) { return hl.ScreenPoint(c, c.Width() / 2, c.Height() / 2); };
  POINT a = at(frm.cmdA);
  POINT b = at(frm.cmdB);

  struct Case {
    const char* what;
    std::vector<POINT> path;  // press at the first, release at the last
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"press and release on A", {a, a}, {"A"}},
      {"press on A, release on B", {a, b}, {}},
      {"press on A, away and back", {a, b, a}, {"A"}},
      {"press on B, release on A", {b, a}, {}},
  };
  for (auto& c : cases) {
    frm.log.clear();
    hl.MoveTo(c.path.front().x, c.path.front().y);
    hl.Press();
    for (size_t i = 1; i < c.path.size(); ++i) hl.MoveTo(c.path[i].x, c.path[i].y);
    hl.Release();
    hl.Pump();
    EXPECT_EQ(frm.log, c.expected) << c.what;
  }
}

TEST(UiClick, RightButtonGivesMouseDownButNoClickWithLocalCoordinates) {
  Headless hl;
  FrmButtons frm;
  frm.Show();
  hl.ClickAt(frm.lblInfo, 5, 7, vbRightButton);
  hl.ClickAt(frm.lblInfo, 3, 4, vbLeftButton);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"down2@5,7", "down1@3,4", "label"}));
}

TEST(UiKeys, EnterClicksTheDefaultOrFocusedButtonEscapeTheCancelTabMovesFocus) {
  Headless hl;
  FrmButtons frm;
  frm.Show();
  EXPECT_EQ(frm.ActiveControl(), &frm.cmdA);  // first in tab order
  hl.Key(VK_RETURN);                          // a focused button takes Enter
  hl.Key(VK_ESCAPE);
  hl.Key(VK_TAB);
  hl.Key(VK_TAB);
  hl.Key(VK_TAB, vbShiftMask);
  hl.Key(VK_SPACE);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"A", "Cancel", "B"}));
  frm.log.clear();
  frm.SetFocusTo(nullptr);
  hl.Key(VK_RETURN);  // no button focused: the default one
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"B"}));
  // A disabled default button is not clicked.
  frm.log.clear();
  frm.cmdB.SetEnabled(false);
  hl.Key(VK_RETURN);
  hl.Pump();
  EXPECT_TRUE(frm.log.empty());
}

class FrmText : public Form {
 public:
  TextBox txtName{this, "txtName"};
  int changes = 0;
  FrmText() {
    txtName.Move(10, 10, 120, 21);
    txtName.SetMaxLength(5);
    txtName.Change = [this] { ++changes; };
  }
};

TEST(UiTextBox, RefusesControlCharactersAndStopsAtMaxLength) {
  Headless hl;
  FrmText frm;
  frm.Show();
  EXPECT_TRUE(frm.txtName.HasFocus());

  struct Case {
    const char* typed;
    const char* expected;
  };
  std::vector<Case> cases = {
      {"ab", "ab"},
      {"\x01\t\r\n\x1b\x7f", "ab"},  // control characters never become text
      {"c\bd", "abcd"},              // a typed backspace character is refused too
      {"efgh", "abcde"},             // MaxLength 5
  };
  for (auto& c : cases) {
    hl.Type(c.typed);
    hl.Pump();
    EXPECT_EQ(frm.txtName.Text(), c.expected) << c.typed;
  }
  EXPECT_EQ(frm.changes, 5);  // one per accepted character

  hl.Key(VK_BACK);
  hl.Key(VK_HOME);
  hl.Key(VK_DELETE);
  hl.Key(VK_END);
  hl.Type("Z");
  hl.Pump();
  EXPECT_EQ(frm.txtName.Text(), "bcdZ");

  // Characters the program refuses, and a KeyPress handler that sets 0.
  frm.txtName.SetRefuseChars("@#*");
  frm.txtName.KeyPress = [](int& ch) {
    if (ch == '!') ch = 0;
  };
  hl.Type("@!");
  hl.Pump();
  EXPECT_EQ(frm.txtName.Text(), "bcdZ");

  frm.txtName.SetText("toolongname");  // set text obeys MaxLength too
  EXPECT_EQ(frm.txtName.Text(), "toolo");
}

class FrmList : public Form {
 public:
  ListBox lstItems{this, "lstItems"};
  ComboBox cboBoards{this, "cboBoards"};
  CheckBox chkOption{this, "chkOption"};
  std::vector<std::string> log;
  FrmList() {
    SetSize(300, 300);
    lstItems.Move(10, 10, 150, 60);
    lstItems.SetSorted(true);
    cboBoards.Move(170, 10, 100, 21);
    chkOption.Move(10, 200, 150, 20);
    chkOption.SetCaption("Option");
    lstItems.Click = [this] { log.push_back("list:" + lstItems.Text()); };
    cboBoards.Click = [this] { log.push_back("combo:" + cboBoards.Text()); };
    chkOption.Click = [this] { log.push_back("check:" + std::to_string(chkOption.Value())); };
  }
};

TEST(UiLists, SortedListClicksOnMouseKeysAndProgram) {
  Headless hl;
  FrmList frm;
  for (const char* s : {"pyramid", "Castle", "bridge", "arena", "Dragon", "tower"}) frm.lstItems.AddItem(s);
  EXPECT_EQ(frm.lstItems.Items(), (std::vector<std::string>{"arena", "bridge", "Castle", "Dragon", "pyramid", "tower"}));
  frm.Show();
  frm.lstItems.SetListIndex(0);  // by the program
  int ih = frm.lstItems.ItemHeight();
  hl.ClickAt(frm.lstItems, 20, 2 + ih + ih / 2);  // second row
  frm.lstItems.SetFocus();
  hl.Key(VK_DOWN);
  hl.Key(VK_END);
  hl.Key(VK_END);  // no change, no click
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"list:arena", "list:bridge", "list:Castle", "list:tower"}));
  EXPECT_GT(frm.lstItems.TopIndex(), 0);  // scrolled to show the last line
}

// The selection follows its line as lines are inserted and removed before,
// at or after it; out-of-range calls change nothing.
TEST(UiLists, SelectionFollowsItsLineAsLinesComeAndGo) {
  struct Case {
    const char* what;
    bool insert;
    int at;
    std::vector<std::string> items;
    int index;
  };
  const Case cases[] = {
      {"insert before", true, 0, {"new", "a", "b", "c"}, 2},
      {"insert at", true, 1, {"a", "new", "b", "c"}, 2},
      {"insert after", true, 2, {"a", "b", "new", "c"}, 1},
      {"insert out of range appends", true, 9, {"a", "b", "c", "new"}, 1},
      {"remove before", false, 0, {"b", "c"}, 0},
      {"remove the selected", false, 1, {"a", "c"}, -1},
      {"remove after", false, 2, {"a", "b"}, 1},
      {"remove out of range", false, 3, {"a", "b", "c"}, 1},
  };
  for (const Case& c : cases) {
    ItemList list;
    for (const char* s : {"a", "b", "c"}) list.Insert(s, -1, false);
    ASSERT_TRUE(list.Select(1));
    if (c.insert) {
      list.Insert("new", c.at, false);
    } else {
      EXPECT_EQ(list.Remove(c.at), c.at < 3) << c.what;
    }
    EXPECT_EQ(list.items, c.items) << c.what;
    EXPECT_EQ(list.index, c.index) << c.what;
  }

  ItemList list;
  list.Insert("a", -1, false);
  EXPECT_FALSE(list.Select(1));  // out of range
  EXPECT_TRUE(list.Select(0));
  EXPECT_FALSE(list.Select(0));  // already selected
  EXPECT_EQ(list.At(5), "");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.index, -1);
}

TEST(UiLists, ComboDropsDownAndChoosesAndCheckBoxClicksOnEveryChange) {
  Headless hl;
  FrmList frm;
  for (const char* s : {"Traditional", "Fortress", "Spider"}) frm.cboBoards.AddItem(s);
  frm.Show();
  frm.cboBoards.SetListIndex(0);
  hl.Click(frm.cboBoards);
  hl.Pump();
  EXPECT_TRUE(frm.cboBoards.DroppedDown());
  // Third line of the drop-down, just below the box.
  int ih = frm.cboBoards.ItemHeight();
  hl.ClickAt(frm.cboBoards, 20, frm.cboBoards.Height() + 1 + 2 * ih + ih / 2);
  hl.Pump();
  EXPECT_FALSE(frm.cboBoards.DroppedDown());
  EXPECT_EQ(frm.cboBoards.Text(), "Spider");
  hl.Key(VK_UP);  // the combo has the focus now
  hl.Pump();

  hl.Click(frm.chkOption);
  hl.Pump();
  frm.chkOption.SetValue(vbUnchecked);  // by the program: Click too
  frm.chkOption.SetValue(vbUnchecked);  // no change: no Click
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"combo:Traditional", "combo:Spider", "combo:Fortress", "check:1",
                                               "check:0"}));
}

// Ten boards in a drop-down of eight rows: its scroll bar brings the last
// ones into view, and a press on the bar chooses nothing.
TEST(UiLists, ALongComboDropDownScrollsToItsLastItems) {
  Headless hl;
  FrmList frm;
  for (int i = 1; i <= 10; ++i) frm.cboBoards.AddItem("Board " + std::to_string(i));
  frm.Show();
  frm.cboBoards.SetListIndex(0);
  hl.Click(frm.cboBoards);
  hl.Pump();
  ASSERT_TRUE(frm.cboBoards.DroppedDown());
  RECT drop = App::Get().ActivePopup()->Bounds();
  // The down arrow of the bar at the drop-down's lower right, drawn in black.
  int arrowX = drop.right - 10, arrowY = drop.bottom - 8;
  bool arrowDrawn = false;
  for (int y = arrowY - 3; y <= arrowY + 3; ++y)
    for (int x = arrowX - 4; x <= arrowX + 4; ++x) arrowDrawn = arrowDrawn || hl.Screen().At(x, y) == 0;
  EXPECT_TRUE(arrowDrawn);
  hl.ClickAt(arrowX, arrowY);
  hl.Pump();
  hl.ClickAt(arrowX, arrowY);
  hl.Pump();
  EXPECT_TRUE(frm.cboBoards.DroppedDown());
  // The last row now holds the tenth board.
  hl.ClickAt(drop.left + 20, drop.bottom - 1 - frm.cboBoards.ItemHeight() / 2);
  hl.Pump();
  EXPECT_FALSE(frm.cboBoards.DroppedDown());
  EXPECT_EQ(frm.cboBoards.Text(), "Board 10");
  EXPECT_EQ(frm.log, (std::vector<std::string>{"combo:Board 1", "combo:Board 10"}));
}

TEST(UiLists, FileListShowsAFolderByPatternWithoutRegardToCase) {
  Headless hl;
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("korvane_ui_files_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Layouts");
  for (const char* name : {"b.lay", "A.LAY", "notes.txt", "c.lay"}) std::ofstream(dir / "Layouts" / name) << "x";
  Form frm;
  FileListBox filBox{&frm, "File1"};
  filBox.SetPattern("*.lay");
  filBox.SetPath((dir / "layouts").string());
  EXPECT_EQ(filBox.Items(), (std::vector<std::string>{"A.LAY", "b.lay", "c.lay"}));
  filBox.SetPattern("*.txt;*.LAY");
  EXPECT_EQ(filBox.ListCount(), 4);
  fs::remove_all(dir);
}

TEST(UiPixels, ControlsShowOnTheScreenInZOrderAndHiddenOnesDoNot) {
  Headless hl;
  Form frm;
  frm.SetBorderStyle(BorderStyle::None);
  frm.SetSize(100, 80);
  frm.SetBackColor(RGB(0, 0, 64));
  PictureBox pic{&frm, "pic"};
  Label lblBack{&frm, "lblBack"};
  pic.SetBorderStyle(0);
  pic.Move(10, 10, 40, 40);
  pic.SetBackColor(RGB(0, 128, 0));
  lblBack.Move(30, 30, 40, 40);
  lblBack.SetBackColor(RGB(255, 0, 0));
  lblBack.SetCaption("");
  frm.Show();
  POINT o{frm.Left(), frm.Top()};
  EXPECT_EQ(hl.PixelAt(o.x + 5, o.y + 5), ColorToPixel(RGB(0, 0, 64)));
  EXPECT_EQ(hl.PixelAt(o.x + 15, o.y + 15), ColorToPixel(RGB(0, 128, 0)));
  // A label is graphical: a picture box lies above it where they overlap.
  EXPECT_EQ(hl.PixelAt(o.x + 35, o.y + 35), ColorToPixel(RGB(0, 128, 0)));
  EXPECT_EQ(hl.PixelAt(o.x + 60, o.y + 60), ColorToPixel(RGB(255, 0, 0)));
  // Drawing on the picture box's context outside any Paint shows.
  FillRect(pic.hDC(), RECT{0, 0, 5, 5}, CreateSolidBrush(RGB(255, 255, 0)));
  EXPECT_EQ(hl.PixelAt(o.x + 12, o.y + 12), ColorToPixel(RGB(255, 255, 0)));
  // A hidden box keeps its image (a sprite sheet) but shows nothing.
  pic.SetVisible(false);
  EXPECT_EQ(hl.PixelAt(o.x + 12, o.y + 12), ColorToPixel(RGB(0, 0, 64)));
  EXPECT_EQ(pic.Canvas().At(2, 2), ColorToPixel(RGB(255, 255, 0)));
  Surface shot = hl.Capture(lblBack);
  EXPECT_EQ(shot.At(39, 39), ColorToPixel(RGB(255, 0, 0)));
  pic.Cls();
  EXPECT_EQ(pic.Canvas().At(2, 2), ColorToPixel(RGB(0, 128, 0)));
}

TEST(UiPixels, AButtonShowsTheSystemFaceOrAColourOfItsOwn) {
  Headless hl;
  Form frm;
  frm.SetBorderStyle(BorderStyle::None);
  frm.SetSize(100, 40);
  CommandButton cmdPlain{&frm, "cmdPlain"};
  CommandButton cmdOrange{&frm, "cmdOrange"};
  cmdPlain.Move(0, 0, 40, 30);
  cmdOrange.Move(50, 0, 40, 30);
  cmdOrange.SetBackColor(RGB(255, 128, 0));
  frm.Show();
  Surface plain = hl.Capture(cmdPlain);
  Surface orange = hl.Capture(cmdOrange);
  EXPECT_EQ(plain.At(5, 20), ColorToPixel(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(orange.At(5, 20), ColorToPixel(RGB(255, 128, 0)));
}

TEST(UiPictures, PictureFilesLoadIntoBoxesAndImagesAndFailuresLeaveThemAsTheyWere) {
  Headless hl;
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("korvane_ui_pics_" + std::to_string(::getpid()));
  fs::create_directories(dir / "MiscGFX");
  Surface sprite(30, 20, 0x123456);
  ASSERT_TRUE(SavePng(sprite, (dir / "MiscGFX" / "Pause.png").string()));
  Form frm;
  PictureBox picPause{&frm, "picPause"};
  Image imgMark{&frm, "imgMark"};
  picPause.SetAutoSize(true);
  picPause.SetAutoRedraw(true);
  picPause.SetVisible(false);  // a sprite sheet
  std::string error;
  ASSERT_TRUE(picPause.LoadPicture((dir / "miscgfx" / "PAUSE.png").string(), &error)) << error;
  EXPECT_EQ(picPause.Width(), 30 + 4);  // the border around the picture
  EXPECT_EQ(picPause.Canvas().At(29, 19), 0x123456u);
  ASSERT_TRUE(imgMark.LoadPicture((dir / "MiscGFX" / "Pause.png").string()));
  EXPECT_EQ(imgMark.Width(), 30);
  EXPECT_EQ(imgMark.Height(), 20);

  error.clear();
  EXPECT_FALSE(picPause.LoadPicture((dir / "MiscGFX" / "Missing.gif").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(picPause.Canvas().At(29, 19), 0x123456u);
  std::ofstream(dir / "MiscGFX" / "Broken.jpg") << "not a picture";
  EXPECT_FALSE(imgMark.LoadPicture((dir / "MiscGFX" / "Broken.jpg").string()));
  EXPECT_EQ(imgMark.GetPicture()->width, 30);
  fs::remove_all(dir);
}

class FrmPaint : public Form {
 public:
  PictureBox picBoard{this, "picBoard"};
  int formPaints = 0;
  int boxPaints = 0;
  FrmPaint() {
    picBoard.Move(0, 0, 50, 50);
    picBoard.Paint = [this] { ++boxPaints; };
  }
  void Form_Paint() override { ++formPaints; }
};

TEST(UiPaint, PaintComesWhenShownWhenUncoveredAndOnRefresh) {
  Headless hl;
  FrmPaint frm;
  frm.Show();
  hl.Pump();
  EXPECT_EQ(frm.formPaints, 1);
  hl.Pump();
  EXPECT_EQ(frm.formPaints, 1);
  hl.Script({[&] { hl.Key(VK_RETURN); }});
  MsgBox("covering");
  hl.Pump();
  EXPECT_EQ(frm.formPaints, 2);
  EXPECT_GE(frm.boxPaints, 1);
  frm.Refresh();
  EXPECT_EQ(frm.formPaints, 3);
  int before = frm.boxPaints;
  frm.picBoard.Refresh();
  EXPECT_EQ(frm.boxPaints, before + 1);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

class FrmClean : public Form {
 public:
  PictureBox picClean{this, "picClean"};
  FrmClean() {
    SetBorderStyle(BorderStyle::None);
    SetSize(120, 80);
    picClean.SetBorderStyle(0);
    picClean.Move(10, 10, 40, 30);
  }
};

// A picture that fills its box is the box's image until something draws
// on it: the image is the picture itself, shown as such; drawn on, the box
// gets a copy of its own and the picture, shared with other boxes, stays
// as it was; Cls returns to it.
TEST(UiPictureBox, APictureFillingItsBoxIsItsImageUntilDrawnOnAndStaysUnchanged) {
  Headless hl;
  FrmClean frm;
  auto picture = std::make_shared<Surface>(40, 30, 0x205080);
  picture->At(5, 5) = 0xFFFFFF;
  frm.picClean.SetPicture(picture);
  frm.Show();
  const PictureBox& box = frm.picClean;
  auto Shown = [&](int x, int y) {
    POINT p = hl.ScreenPoint(frm.picClean, x, y);
    return hl.PixelAt(p.x, p.y);
  };
  EXPECT_EQ(&box.Canvas(), picture.get());
  EXPECT_EQ(Shown(5, 5), 0xFFFFFFu);
  EXPECT_EQ(Shown(30, 20), 0x205080u);

  BitBlt(frm.picClean.hDC(), 0, 0, 10, 10, nullptr, 0, 0, BLACKNESS);
  EXPECT_NE(&box.Canvas(), picture.get());
  EXPECT_EQ(box.Canvas().At(5, 5), 0u);
  EXPECT_EQ(picture->At(5, 5), 0xFFFFFFu);
  EXPECT_EQ(Shown(5, 5), 0u);

  frm.picClean.Cls();
  EXPECT_EQ(&box.Canvas(), picture.get());
  EXPECT_EQ(Shown(5, 5), 0xFFFFFFu);
  // A box larger than its picture keeps an image of its own, the rest in
  // its back colour.
  frm.picClean.Move(10, 10, 50, 30);
  EXPECT_NE(&box.Canvas(), picture.get());
  EXPECT_EQ(box.Canvas().width, 50);
  EXPECT_EQ(box.Canvas().At(5, 5), 0xFFFFFFu);
}

}  // namespace
}  // namespace plat
