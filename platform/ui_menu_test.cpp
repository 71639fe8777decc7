// Menus, the system menu, window procedures and window properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace plat {
namespace {

class FrmMenus : public Form {
 public:
  MenuItem mnuGame{this, "mnuGame"};
  ControlArray<MenuItem> mnuMGame{&mnuGame, "mnuMGame"};
  MenuItem mnuBackGround{this, "mnuBackGround"};
  ControlArray<MenuItem> mnuMBackGround{&mnuBackGround, "mnuMBackGround"};
  MenuItem mnuHelp{this, "mnuHelp"};
  std::vector<std::string> log;

  FrmMenus() {
    SetSize(500, 300);
    mnuGame.SetCaption("&Juego");
    const char* items[] = {"&Nuevo", "-", "Deshacer", "Pista", "-", "Pausa", "-", "Salir"};
    for (int i = 0; i < 8; ++i) mnuMGame.Create(i).SetCaption(items[i]);
    mnuMGame[2].SetEnabled(false);
    mnuBackGround.SetCaption("Fondo");
    mnuMBackGround.Create(0).SetCaption("Busqueda en diskett");
    mnuMBackGround.Create(1).SetCaption("Color plano");
    mnuMBackGround.Create(2).SetCaption("-");
    mnuHelp.SetCaption("Ayuda");
    mnuMGame.Click = [this](int i) { log.push_back("game:" + std::to_string(i)); };
    mnuMBackGround.Click = [this](int i) { log.push_back("bg:" + std::to_string(i)); };
    mnuGame.Click = [this] { log.push_back("open:game"); };
    mnuHelp.Click = [this] { log.push_back("help"); };
  }

  // Screen point in the middle of a menu-bar item.
  POINT BarPoint(MenuItem& item) const {
    RECT r = MenuBarItemRect(&item);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

// Rows of an open drop-down are 18 pixels high (separators 8) from 3 pixels
// below the bar: the middle of the shown item at a row position.
POINT DropDownPoint(const Form& frm, POINT barItemLeftBottom, const std::vector<int>& heights, int row) {
  int y = barItemLeftBottom.y + 3;
  for (int i = 0; i < row; ++i) y += heights[i];
  return POINT{barItemLeftBottom.x + 30, y + heights[row] / 2};
}

TEST(UiMenu, ClickingAnItemRunsItsArrayClickWithTheIndex) {
  Headless hl;
  FrmMenus frm;
  frm.Show();
  ASSERT_TRUE(frm.HasMenuBar());
  POINT bar = frm.BarPoint(frm.mnuGame);
  RECT barRect = frm.MenuBarItemRect(&frm.mnuGame);
  std::vector<int> heights = {18, 8, 18, 18, 8, 18, 8, 18};

  hl.ClickAt(bar.x, bar.y);
  hl.Pump();
  EXPECT_NE(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:game"}));
  POINT salir = DropDownPoint(frm, POINT{barRect.left, barRect.bottom}, heights, 7);
  hl.ClickAt(salir.x, salir.y);
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.log.back(), "game:7");

  // A disabled item and a separator run nothing and keep the menu open.
  frm.log.clear();
  hl.ClickAt(bar.x, bar.y);
  POINT disabled = DropDownPoint(frm, POINT{barRect.left, barRect.bottom}, heights, 2);
  POINT separator = DropDownPoint(frm, POINT{barRect.left, barRect.bottom}, heights, 1);
  hl.ClickAt(disabled.x, disabled.y);
  hl.ClickAt(separator.x, separator.y);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:game"}));
  EXPECT_NE(App::Get().ActivePopup(), nullptr);
  // Escape closes the drop-down and leaves its bar item selected; a
  // second Escape leaves the bar.
  hl.Key(VK_ESCAPE);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, nullptr);
  EXPECT_EQ(frm.keyMenu, &frm.mnuGame);
  hl.Key(VK_ESCAPE);
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);

  // Keys: down to the first enabled item, Enter runs it.
  frm.log.clear();
  hl.ClickAt(bar.x, bar.y);
  hl.Key(VK_DOWN);
  hl.Key(VK_RETURN);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:game", "game:0"}));

  // A top-level menu without items runs its own Click.
  frm.log.clear();
  POINT help = frm.BarPoint(frm.mnuHelp);
  hl.ClickAt(help.x, help.y);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"help"}));
}

TEST(UiMenu, RunTimeItemsFollowTheirArrayHiddenItemsLeaveTheWin32View) {
  Headless hl;
  FrmMenus frm;
  MenuItem& a = frm.mnuMBackGround.Load(3);
  a.SetCaption("Forest");
  MenuItem& b = frm.mnuMBackGround.Load(4);
  b.SetCaption("Ocean");
  EXPECT_TRUE(b.Visible());  // menu elements keep the model's visibility
  HMENU bg = GetSubMenu(GetMenu(&frm), 1);
  ASSERT_EQ(bg, &frm.mnuBackGround);
  EXPECT_EQ(GetMenuItemCount(bg), 5);
  EXPECT_EQ(GetMenuString(bg, 3, MF_BYPOSITION), "Forest");
  EXPECT_EQ(GetMenuString(bg, 4, MF_BYPOSITION), "Ocean");
  EXPECT_EQ(GetMenuItemID(bg, 4), static_cast<int>(b.Id()));
  frm.mnuMBackGround[1].SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(bg), 4);
  EXPECT_EQ(GetMenuString(bg, 2, MF_BYPOSITION), "Forest");
  // Menu items sit in the registry by name and index for language files.
  EXPECT_EQ(frm.FindControl("mnumbackground", 4), &b);
  frm.FindControl("mnuGame")->SetCaption("&Game");
  EXPECT_EQ(frm.mnuGame.Caption(), "&Game");
  // Hiding every top-level menu removes the menu bar and grows the inner area.
  frm.Show();
  int withBar = frm.ScaleHeight();
  frm.mnuGame.SetVisible(false);
  frm.mnuBackGround.SetVisible(false);
  frm.mnuHelp.SetVisible(false);
  EXPECT_FALSE(frm.HasMenuBar());
  EXPECT_EQ(frm.ScaleHeight(), withBar + Form::kMenuBarHeight);
  frm.mnuMBackGround.Unload(4);
  EXPECT_EQ(GetMenuItemCount(bg), 3);
}

TEST(UiMenu, RemovingCloseFromTheSystemMenuDisablesTheCloseBox) {
  Headless hl;
  FrmMenus frm;
  frm.Show();
  HMENU sys = GetSystemMenu(&frm, false);
  ASSERT_EQ(GetMenuItemCount(sys), 7);
  EXPECT_EQ(GetMenuItemID(sys, 6), static_cast<int>(SC_CLOSE));
  RECT box = frm.CloseBoxRect();
  // The close box works while Close is there ...
  FrmMenus other;
  other.Show();
  RECT otherBox = other.CloseBoxRect();
  hl.ClickAt(otherBox.left + 4, otherBox.top + 4);
  hl.Pump();
  EXPECT_FALSE(other.IsLoaded());
  // ... and does nothing once Close and the separator above it are gone.
  EXPECT_TRUE(RemoveMenu(sys, 6, MF_BYPOSITION));
  EXPECT_TRUE(RemoveMenu(sys, 5, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(sys), 5);
  hl.ClickAt(box.left + 4, box.top + 4);
  hl.Pump();
  EXPECT_TRUE(frm.IsLoaded());
  EXPECT_FALSE(RemoveMenu(sys, 9, MF_BYPOSITION));
  GetSystemMenu(&frm, true);  // revert
  EXPECT_EQ(GetMenuItemCount(sys), 7);
}

// A replacement procedure that keeps the previous one in a window property
// and chains to it, as menu subclassing does.
std::vector<UINT> g_seen;
LRESULT CALLBACK_Counting(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  g_seen.push_back(msg);
  auto previous = reinterpret_cast<WNDPROC>(GetProp(hwnd, "ODMenuOrigProc"));
  if (msg == WM_MEASUREITEM) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->itemWidth = 90;
    mis->itemHeight = 22;
    return 0;
  }
  if (msg == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    FillRect(dis->hDC, dis->rcItem, CreateSolidBrush(RGB(255, 0, 255)));
    return 0;
  }
  return CallWindowProc(previous, hwnd, msg, wParam, lParam);
}

TEST(UiWindowProc, ReplacedProceduresChainAndSeeMenuAndOwnerDrawMessages) {
  Headless hl;
  g_seen.clear();
  FrmMenus frm;
  frm.Show();
  intptr_t old = SetWindowLong(&frm, GWL_WNDPROC, reinterpret_cast<intptr_t>(&CALLBACK_Counting));
  EXPECT_EQ(old, reinterpret_cast<intptr_t>(&DefFormProc));
  EXPECT_TRUE(SetProp(&frm, "ODMenuOrigProc", old));
  EXPECT_EQ(GetProp(&frm, "odmenuorigproc"), old);

  // Chained: menu commands still reach the items.
  frm.mnuMGame[7].SetOwnerDraw(true);
  frm.mnuMGame[7].SetItemData(5);
  POINT bar = frm.BarPoint(frm.mnuGame);
  hl.ClickAt(bar.x, bar.y);
  hl.Pump();
  auto has = [](UINT m) { return std::find(g_seen.begin(), g_seen.end(), m) != g_seen.end(); };
  EXPECT_TRUE(has(WM_INITMENUPOPUP));
  EXPECT_TRUE(has(WM_MEASUREITEM));
  hl.Screen();
  EXPECT_TRUE(has(WM_DRAWITEM));
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:game"}));  // Click came through the chain
  RECT barRect = frm.MenuBarItemRect(&frm.mnuGame);
  // The owner-drawn item is the last one, 22 pixels high.
  int y = barRect.bottom + 3 + 18 * 4 + 8 * 3 + 11;
  EXPECT_EQ(hl.PixelAt(barRect.left + 20, y), ColorToPixel(RGB(255, 0, 255)));
  hl.ClickAt(barRect.left + 20, y);
  hl.Pump();
  EXPECT_EQ(frm.log.back(), "game:7");
  EXPECT_TRUE(has(WM_COMMAND));

  // Restored.
  SetWindowLong(&frm, GWL_WNDPROC, RemoveProp(&frm, "ODMenuOrigProc"));
  EXPECT_EQ(GetProp(&frm, "ODMenuOrigProc"), 0);
  EXPECT_EQ(GetWindowLong(&frm, GWL_WNDPROC), reinterpret_cast<intptr_t>(&DefFormProc));
  g_seen.clear();
  SendMessage(&frm, WM_CLOSE, 0, 0);
  EXPECT_TRUE(g_seen.empty());
  EXPECT_FALSE(frm.IsLoaded());
}

TEST(UiMenu, ItemInfoReadsAndWritesTypesStatesIdsAndData) {
  Headless hl;
  FrmMenus frm;
  HMENU game = &frm.mnuGame;
  frm.mnuMGame[0].SetChecked(true);
  frm.mnuMGame[0].SetCaption(std::string(130, 'n'));
  MENUITEMINFO info;
  info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
  info.cch = 128;
  ASSERT_TRUE(GetMenuItemInfo(game, 0, true, &info));
  EXPECT_EQ(info.fState, UINT{MFS_CHECKED});
  EXPECT_EQ(info.wID, frm.mnuMGame[0].Id());
  EXPECT_EQ(info.dwTypeData, std::string(127, 'n'));  // a buffer of 128 with its NUL
  EXPECT_EQ(info.fType, UINT{MFT_STRING});
  EXPECT_EQ(info.hSubMenu, nullptr);

  MENUITEMINFO sep;
  sep.fMask = MIIM_TYPE;
  sep.cch = 128;
  ASSERT_TRUE(GetMenuItemInfo(game, 1, true, &sep));
  EXPECT_EQ(sep.fType, UINT{MFT_SEPARATOR});
  EXPECT_EQ(sep.dwTypeData, "");
  MENUITEMINFO grey;
  grey.fMask = MIIM_STATE;
  ASSERT_TRUE(GetMenuItemInfo(&frm.MenuBar(), frm.mnuMGame[2].Id(), false, &grey));  // by command, found below
  EXPECT_EQ(grey.fState, UINT{MFS_GRAYED});
  EXPECT_FALSE(GetMenuItemInfo(game, 40, true, &grey));

  MENUITEMINFO write;
  write.fMask = MIIM_TYPE | MIIM_DATA;
  write.fType = MFT_OWNERDRAW | MFT_MENUBREAK;
  write.dwItemData = 9;
  ASSERT_TRUE(SetMenuItemInfo(game, 3, true, write));
  EXPECT_TRUE(frm.mnuMGame[3].OwnerDraw());
  EXPECT_TRUE(frm.mnuMGame[3].MenuBreak());
  EXPECT_EQ(frm.mnuMGame[3].ItemData(), 9);
  // An owner-drawn item still reads its text.
  EXPECT_TRUE(GetMenuItemInfo(game, 3, true, &info));
  EXPECT_EQ(info.dwTypeData, "Pista");
  EXPECT_EQ(info.fType, UINT{MFT_OWNERDRAW | MFT_MENUBREAK});

  // Rebuilding a bar item keeps its drop-down; its new id reaches its Click.
  ASSERT_TRUE(ModifyMenu(&frm.MenuBar(), 2, MF_BYPOSITION | MF_OWNERDRAW | MF_GRAYED, 668, 2));
  EXPECT_EQ(frm.mnuHelp.Id(), 668u);
  EXPECT_EQ(frm.mnuHelp.ItemData(), 2);
  EXPECT_FALSE(frm.mnuHelp.Enabled());
  ASSERT_TRUE(ModifyMenu(&frm.MenuBar(), 0, MF_BYPOSITION | MF_OWNERDRAW, 666, 2));
  EXPECT_TRUE(frm.mnuGame.HasSubmenu());
  EXPECT_EQ(frm.mnuGame.Caption(), "&Juego");
  ASSERT_TRUE(ModifyMenu(&frm.MenuBar(), 2, MF_BYPOSITION | MF_OWNERDRAW, 668, 2));
  frm.Show();
  SendMessage(&frm, WM_COMMAND, 668, 0);
  EXPECT_EQ(frm.log, (std::vector<std::string>{"help"}));
  // A hidden item is out of the menu: another item may carry its id.
  frm.mnuHelp.SetVisible(false);
  frm.mnuBackGround.SetId(668);
  frm.log.clear();
  frm.mnuBackGround.Click = [&frm] { frm.log.push_back("background"); };
  SendMessage(&frm, WM_COMMAND, 668, 0);
  EXPECT_EQ(frm.log, (std::vector<std::string>{"background"}));
}

// Owner-drawn items of fixed sizes, painted in one colour each.
LRESULT CALLBACK_Sized(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MEASUREITEM) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->itemWidth = mis->itemData == 2 ? 200 : 70;
    mis->itemHeight = 20;
    return 0;
  }
  if (msg == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    FillRect(dis->hDC, dis->rcItem, CreateSolidBrush(RGB(dis->itemID % 256, 0, (dis->itemState & ODS_HOTLIGHT) ? 255 : 0)));
    return 0;
  }
  return DefFormProc(hwnd, msg, wParam, lParam);
}

TEST(UiMenu, MenuBreaksStartColumnsAndAFullBarWrapsOntoAnotherRow) {
  Headless hl;
  FrmMenus frm;
  frm.Show();
  SetWindowLong(&frm, GWL_WNDPROC, reinterpret_cast<intptr_t>(&CALLBACK_Sized));
  for (int i : frm.mnuMGame.Indexes()) frm.mnuMGame[i].SetOwnerDraw(true);
  frm.mnuMGame[5].SetMenuBreak(true);  // "Pausa" heads a second column
  RECT game = frm.MenuBarItemRect(&frm.mnuGame);
  hl.ClickAt(game.left + 5, game.top + 5);
  hl.Pump();
  const Surface& screen = hl.Screen();
  int left = game.left + 3, top = game.bottom + 3;
  auto idColour = [](MenuItem& m) { return ColorToPixel(RGB(m.Id() % 256, 0, 0)); };
  EXPECT_EQ(screen.At(left + 5, top + 5), idColour(frm.mnuMGame[0]));
  // 70 measured, 12 more for the submenu arrow, a 4-pixel gap.
  EXPECT_EQ(screen.At(left + 86 + 5, top + 5), idColour(frm.mnuMGame[5]));
  EXPECT_EQ(screen.At(left + 86 + 5, top + 20 + 5), idColour(frm.mnuMGame[6]));  // below it
  EXPECT_EQ(screen.At(left + 81, top + 5), idColour(frm.mnuMGame[0]));
  EXPECT_EQ(screen.At(left + 5, top + 80 + 5), idColour(frm.mnuMGame[4]));
  hl.Key(VK_ESCAPE);
  hl.Pump();

  // Three bar items of 200 do not fit in 500 - 6: the third starts a row.
  int inner = frm.ScaleHeight();
  for (MenuItem* m : {&frm.mnuGame, &frm.mnuBackGround, &frm.mnuHelp}) {
    m->SetOwnerDraw(true);
    m->SetItemData(2);
  }
  RECT help = frm.MenuBarItemRect(&frm.mnuHelp);
  RECT bg = frm.MenuBarItemRect(&frm.mnuBackGround);
  EXPECT_EQ(help.left, game.left);
  EXPECT_EQ(help.top, bg.bottom);
  EXPECT_EQ(frm.MenuBarHeight(), 2 * Form::kMenuBarHeight);
  EXPECT_EQ(frm.ScaleHeight(), inner - Form::kMenuBarHeight);
  EXPECT_EQ(frm.MenuBarItemAt(POINT{help.left + 5, help.top + 5}), &frm.mnuHelp);
  // The bar item under the pointer is told as hot.
  hl.MoveTo(bg.left + 5, bg.top + 5);
  hl.Pump();
  EXPECT_EQ(hl.Screen().At(bg.left + 5, bg.top + 5), ColorToPixel(RGB(frm.mnuBackGround.Id() % 256, 0, 255)));
  EXPECT_EQ(hl.Screen().At(help.left + 5, help.top + 5), ColorToPixel(RGB(frm.mnuHelp.Id() % 256, 0, 0)));
}


TEST(UiMenu, ABarItemIsNoLongerHotOnceItsDropDownHasRunAnItem) {
  Headless hl;
  FrmMenus frm;
  frm.Show();
  SetWindowLong(&frm, GWL_WNDPROC, reinterpret_cast<intptr_t>(&CALLBACK_Sized));
  frm.mnuGame.SetOwnerDraw(true);
  RECT game = frm.MenuBarItemRect(&frm.mnuGame);
  auto barPixel = [&] { return hl.Screen().At(game.left + 5, game.top + 5); };
  hl.MoveTo(game.left + 5, game.top + 5);
  hl.Pump();
  ASSERT_EQ(barPixel(), ColorToPixel(RGB(frm.mnuGame.Id() % 256, 0, 255)));
  hl.ClickAt(game.left + 5, game.top + 5);
  hl.Pump();
  // The pointer goes down into the drop-down and picks "Pista".
  POINT pista = DropDownPoint(frm, POINT{game.left, game.bottom}, {18, 8, 18, 18}, 3);
  hl.MoveTo(pista.x, pista.y);
  hl.ClickAt(pista.x, pista.y);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:game", "game:3"}));
  EXPECT_EQ(barPixel(), ColorToPixel(RGB(frm.mnuGame.Id() % 256, 0, 0)));
}


// The menus of FrmMenus with a submenu in "Fondo" whose first items are a
// separator and a disabled one.
class FrmKeyMenus : public FrmMenus {
 public:
  MenuItem mnuSub{&mnuBackGround, "mnuSub"};
  ControlArray<MenuItem> mnuMSub{&mnuSub, "mnuMSub"};
  FrmKeyMenus() {
    mnuSub.SetCaption("Mas");
    const char* items[] = {"-", "Madera", "Marmol"};
    for (int i = 0; i < 3; ++i) mnuMSub.Create(i).SetCaption(items[i]);
    mnuMSub[1].SetEnabled(false);
    mnuMSub.Click = [this](int i) { log.push_back("sub:" + std::to_string(i)); };
    mnuBackGround.Click = [this] { log.push_back("open:background"); };
  }
};

InputEvent KeyEvent(InputKind kind, int key) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

constexpr int VK_F10 = VK_F1 + 9;

TEST(UiMenuKeys, F10OrAltAloneSelectsTheFirstBarItemAndDownOpensIt) {
  Headless hl;
  FrmKeyMenus frm;
  frm.Show();
  SetWindowLong(&frm, GWL_WNDPROC, reinterpret_cast<intptr_t>(&CALLBACK_Sized));
  frm.mnuGame.SetOwnerDraw(true);
  RECT game = frm.MenuBarItemRect(&frm.mnuGame);
  auto barPixel = [&] { return hl.Screen().At(game.left + 5, game.top + 5); };
  struct Case {
    const char* name;
    std::vector<InputEvent> keys;
  };
  const Case cases[] = {
      {"F10", {KeyEvent(InputKind::KeyDown, VK_F10), KeyEvent(InputKind::KeyUp, VK_F10)}},
      {"Alt alone", {KeyEvent(InputKind::KeyDown, VK_MENU), KeyEvent(InputKind::KeyUp, VK_MENU)}},
  };
  for (const Case& c : cases) {
    frm.log.clear();
    for (const InputEvent& e : c.keys) hl.Send(e);
    hl.Pump();
    // The bar item shows selected, nothing is open and nothing ran.
    EXPECT_EQ(frm.keyMenu, &frm.mnuGame) << c.name;
    EXPECT_EQ(frm.openMenu, nullptr) << c.name;
    EXPECT_EQ(barPixel(), ColorToPixel(RGB(frm.mnuGame.Id() % 256, 0, 255))) << c.name;
    EXPECT_TRUE(frm.log.empty()) << c.name;
    // Down opens it with its first item selected: Return runs "Nuevo".
    hl.Key(VK_DOWN);
    hl.Pump();
    EXPECT_EQ(frm.openMenu, &frm.mnuGame) << c.name;
    EXPECT_EQ(frm.keyMenu, nullptr) << c.name;
    hl.Key(VK_RETURN);
    hl.Pump();
    EXPECT_EQ(frm.log, (std::vector<std::string>{"open:game", "game:0"})) << c.name;
    EXPECT_EQ(App::Get().ActivePopup(), nullptr) << c.name;
    EXPECT_EQ(barPixel(), ColorToPixel(RGB(frm.mnuGame.Id() % 256, 0, 0))) << c.name;
  }

  // With the bar selected, a click on another bar item opens that one.
  hl.Key(VK_F10);
  POINT bg = frm.BarPoint(frm.mnuBackGround);
  hl.ClickAt(bg.x, bg.y);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, &frm.mnuBackGround);
  EXPECT_EQ(frm.keyMenu, nullptr);
  hl.Key(VK_ESCAPE);
  hl.Key(VK_ESCAPE);

  // F10 or Alt again leaves the bar, and an open menu.
  hl.Key(VK_F10);
  hl.Key(VK_F10);
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.keyMenu, nullptr);
  hl.Key(VK_F10);
  hl.Key(VK_DOWN);
  hl.Key(VK_MENU);
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.openMenu, nullptr);

  // Alt held with another key, a press, or a switch of windows (Alt+Tab)
  // while it is held, is no Alt alone.
  hl.Send(KeyEvent(InputKind::KeyDown, VK_MENU));
  hl.Key('X');
  hl.Send(KeyEvent(InputKind::KeyUp, VK_MENU));
  hl.Send(KeyEvent(InputKind::KeyDown, VK_MENU));
  InputEvent activate;
  activate.kind = InputKind::Activate;
  activate.form = &frm;
  hl.Send(activate);
  hl.Send(KeyEvent(InputKind::KeyUp, VK_MENU));
  hl.Send(KeyEvent(InputKind::KeyDown, VK_MENU));
  hl.ClickAt(game.right + 150, game.bottom + 100);
  hl.Send(KeyEvent(InputKind::KeyUp, VK_MENU));
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.keyMenu, nullptr);
}

TEST(UiMenuKeys, AWindowWithoutAMenuBarGetsF10AsAKey) {
  Headless hl;
  struct FrmPlain : Form {
    std::vector<int> keys;
    void Form_KeyDown(int& key, int) override { keys.push_back(key); }
  } frm;
  frm.Show();
  hl.Key(VK_F10);
  hl.Key(VK_MENU);
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.keys, (std::vector<int>{VK_F10, VK_MENU}));
}

TEST(UiMenuKeys, LeftAndRightMoveToTheNeighbouringBarMenus) {
  Headless hl;
  FrmKeyMenus frm;
  frm.Show();
  hl.Key(VK_F10);
  hl.Key(VK_DOWN);
  // Right: "Fondo" opens with its first item selected.
  hl.Key(VK_RIGHT);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, &frm.mnuBackGround);
  hl.Key(VK_RETURN);
  hl.Pump();
  EXPECT_EQ(frm.log.back(), "bg:0");
  // Right from "Fondo" reaches "Ayuda", which has no items: it is selected,
  // not run; Right again goes round to "Juego", Down opens it.
  frm.log.clear();
  hl.Key(VK_F10);
  hl.Key(VK_RIGHT);
  hl.Key(VK_DOWN);
  hl.Key(VK_RIGHT);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, nullptr);
  EXPECT_EQ(frm.keyMenu, &frm.mnuHelp);
  hl.Key(VK_RIGHT);
  hl.Key(VK_DOWN);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, &frm.mnuGame);
  // Left from "Juego" goes round to "Ayuda"; Left again opens "Fondo".
  hl.Key(VK_LEFT);
  hl.Pump();
  EXPECT_EQ(frm.keyMenu, &frm.mnuHelp);
  hl.Key(VK_LEFT);
  hl.Key(VK_DOWN);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, &frm.mnuBackGround);
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:background", "open:game", "open:background"}));
  // A disabled bar menu is passed over.
  hl.Key(VK_ESCAPE);
  hl.Key(VK_ESCAPE);
  frm.mnuBackGround.SetEnabled(false);
  hl.Key(VK_F10);
  hl.Key(VK_RIGHT);
  hl.Pump();
  EXPECT_EQ(frm.keyMenu, &frm.mnuHelp);
}

TEST(UiMenuKeys, ASubmenuFromTheKeyboardSelectsItsFirstEnabledItemAndEscapeClosesOneLevel) {
  Headless hl;
  FrmKeyMenus frm;
  frm.Show();
  hl.Key(VK_F10);
  hl.Key(VK_RIGHT);
  hl.Key(VK_DOWN);
  // Up from the first item goes round to "Mas", the last; Right opens it
  // on "Marmol" (a separator and a disabled item above it).
  hl.Key(VK_UP);
  hl.Key(VK_RIGHT);
  hl.Key(VK_RETURN);
  hl.Pump();
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:background", "sub:2"}));
  // Return opens a submenu too; Left closes it and leaves "Fondo" open.
  frm.log.clear();
  hl.Key(VK_F10);
  hl.Key(VK_RIGHT);
  hl.Key(VK_DOWN);
  hl.Key(VK_UP);
  hl.Key(VK_RETURN);
  hl.Key(VK_LEFT);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, &frm.mnuBackGround);
  RECT oneLevel = App::Get().ActivePopup()->Bounds();
  hl.Key(VK_RIGHT);
  hl.Pump();
  RECT twoLevels = App::Get().ActivePopup()->Bounds();
  EXPECT_GT(twoLevels.right, oneLevel.right);
  // Escape: the submenu closes, then the drop-down (its bar item stays
  // selected), then the bar.
  hl.Key(VK_ESCAPE);
  hl.Pump();
  EXPECT_EQ(App::Get().ActivePopup()->Bounds().right, oneLevel.right);
  hl.Key(VK_ESCAPE);
  hl.Pump();
  EXPECT_EQ(frm.openMenu, nullptr);
  EXPECT_EQ(frm.keyMenu, &frm.mnuBackGround);
  hl.Key(VK_ESCAPE);
  hl.Pump();
  EXPECT_EQ(frm.keyMenu, nullptr);
  EXPECT_EQ(App::Get().ActivePopup(), nullptr);
  EXPECT_EQ(frm.log, (std::vector<std::string>{"open:background"}));
}

}  // namespace
}  // namespace plat
