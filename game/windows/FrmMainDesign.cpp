// The main window's form design: places, sizes (twips, 15 to a pixel),
// captions, colours and the wiring of every event to its handler.
#include <algorithm>
#include <memory>

#include "windows/FrmMain.h"

namespace {

// Builds the main window in code: the constructor sizes the form, then creates the toolbar of the
// chosen design, board, status line, time-attack bar, ranking panel, timers and menus, and
// connects the events last. The themed and base designs share most steps and differ in border,
// toolbar, a few captions and which menus show. Order matters, because a toolbar label needs its
// panel and a submenu needs its parent item to exist first. The functions at the end keep the
// single window of the run in one slot, which is filled on demand or replaced.
constexpr plat::COLORREF kOrange = 0x000080FF;
// Colours are 0x00BBGGRR with red in the low byte: this one is pure red, and kLightBlue
// (0x00FFC0C0) is blue 255 with green and red 192.
constexpr plat::COLORREF kRed = 0x000000FF;
constexpr plat::COLORREF kGrey = 0x00808080;
constexpr plat::COLORREF kLightBlue = 0x00FFC0C0;
constexpr plat::COLORREF kLightOrange = 0x0080C0FF;
constexpr plat::COLORREF kWindowBack = 0x00000040;

plat::Font BoldFont(double size) {
  plat::Font font;
  font.size = size;
  font.bold = true;
  return font;
}

// A transparent label of one line in the given colour and font.
void DesignLabel(plat::Label& label, int leftTw, int topTw, int widthTw, int heightTw, const std::string& caption,
                 plat::COLORREF color, const plat::Font& font) {
  // The platform function takes font and colour before the caption, so the arguments change order
  // here.
  plat::DesignLabel(label, leftTw, topTw, widthTw, heightTw, font, color, caption);
}

// A status-line label: pixels as the status line is laid out.
void DesignStatusLabel(plat::Label& label, int left, int top, int width, const std::string& caption,
                       bool visible) {
  // Pixels become twips at 15 to one: a top of 708 gives 10620, the same top the time-attack
  // controls use directly in twips.
  DesignLabel(label, plat::ToTwips(left), plat::ToTwips(top), plat::ToTwips(width), plat::ToTwips(16), caption,
              kLightOrange, BoldFont(8.25));
  label.SetVisible(visible);
}

// Creates one item and returns it, so that a caller can go on to hide it. The index given here is
// the one the Click handler receives, so renumbering an item means changing its handler too.
plat::MenuItem& DesignItem(plat::ControlArray<plat::MenuItem>& menu, int index, const std::string& caption,
                           bool enabled = true) {
  plat::MenuItem& item = menu.Create(index);
  item.SetCaption(caption);
  item.SetEnabled(enabled);
  return item;
}

// Holds the one window of the run. The pointer is a local static, so it exists from the first call
// on, whichever caller comes first, and starts out null.
std::unique_ptr<FrmMain>& MainWindowSlot() {
  static std::unique_ptr<FrmMain> window;
  return window;
}

}  // namespace

FrmMain::FrmMain(MainWindowDesign windowDesign) : design(windowDesign) {
  // The toolbar, menu and ranking steps below ask IsBaseDesign(), which works because design is
  // set in the initialiser list before any of them run.
  DesignWindow();
  if (IsBaseDesign()) {
    DesignToolbarBase();
  } else {
    DesignToolbarThemed();
  }
  DesignBoard();
  DesignStatusLine();
  DesignTimeAttack();
  DesignRankingPanel();
  DesignTimers();
  DesignMenus();
  FileBox.SetVisible(false);
  // Wired last, when the controls exist and have their starting values, so setting those values
  // cannot reach a handler through these connections.
  WireEvents();
}

FrmMain::~FrmMain() = default;

void FrmMain::DesignWindow() {
  // 1018 x 743 pixels (15270 / 15 and 11145 / 15), the same numbers FitBaseWindowToScreen keeps as
  // the inner size.
  SetSizeTwips(15270, 11145);
  SetBackColor(kWindowBack);
  SetCentered(true);
  SetMovable(false);
  if (IsBaseDesign()) {
    SetBorderStyle(plat::BorderStyle::FixedSingle);
    SetShowInTaskbar(true);
  } else {
    SetBorderStyle(plat::BorderStyle::None);
    SetShowInTaskbar(false);
  }
}

// The base design's title bar and menu bar take their height from the
// window's 1018 x 743, which would cut off the bottom of the board and the
// status line. The window grows by its frame so that the inner area keeps
// what the board, the status line and the mascot need, as far as the screen
// allows; it stays centred.
void FrmMain::FitBaseWindowToScreen() {
  if (!IsBaseDesign()) return;
  constexpr int kInnerWidth = 1018;
  constexpr int kInnerHeight = 743;
  const plat::App& app = plat::App::Get();
  // Width() - ScaleWidth() is what the frame takes. With a frame of 16 pixels the window wants
  // 1018 + 16 = 1034, but a screen 1024 wide limits it to 1024 and the inner area shrinks to 1008.
  // The frame is measured on the live window, so the border style must already be set.
  int width = std::min(kInnerWidth + Width() - ScaleWidth(), app.ScreenWidth());
  int height = std::min(kInnerHeight + Height() - ScaleHeight(), app.ScreenHeight());
  SetSize(width, height);
}

void FrmMain::DesignToolLabel(plat::ControlArray<plat::Label>& label, int index, int panel, int left,
                              const std::string& caption) {
  // Must come before Create: the label arrays hold a PanelSlot with the address of designPanel and
  // read it as each element is made. Picture1(panel) must therefore exist already, which is why
  // both toolbars make their panels first.
  designPanel = &Picture1(panel);
  plat::Label& element = label.Create(index);
  // The 16 x 16 icon of the label sits in the 18 pixels left of it.
  element.Move(left, 5, 60, 16);
  element.SetBackStyle(plat::BackStyle::Transparent);
  element.SetForeColor(kOrange);
  element.SetFont(BoldFont(8.25));
  element.SetUseMnemonic(false);
  // With auto-size on, the width follows the caption, so the 60 pixels above are only a start. A
  // label that needs a fixed width has to switch this off again.
  element.SetAutoSize(true);
  element.SetCaption(caption);
}

void FrmMain::DesignToolbarPanel(int index, int leftTwips, int widthTwips, int heightTwips) {
  plat::PictureBox& panel = Picture1.Create(index);
  panel.MoveTwips(leftTwips, 0, widthTwips, heightTwips);
  panel.SetBorderStyle(0);
  panel.SetAutoRedraw(true);
}

void FrmMain::DesignToolbarThemed() {
  // Each row is left, width and height in twips. The first four panels overlap by one pixel at
  // their joins: panel 0 ends at 3015 and panel 1 starts at 3000.
  const int panels[6][3] = {{0, 3015, 375}, {3000, 2175, 375}, {5160, 1815, 375},
                            {6960, 3255, 375}, {8880, 2895, 375}, {12000, 3495, 375}};
  for (int i = 0; i < 6; ++i) DesignToolbarPanel(i, panels[i][0], panels[i][1], panels[i][2]);
  DesignToolLabel(lblToolNew, 0, 0, 22, "Nuevo");
  DesignToolLabel(lblToolBack, 0, 0, 88, "Atras");
  DesignToolLabel(lblToolHint, 0, 0, 154, "Pista");
  DesignToolLabel(lblToolPause, 0, 1, 22, "Pausa");
  DesignToolLabel(lblToolMusic, 0, 1, 88, "Musica");
  DesignToolLabel(lblToolDessings, 0, 2, 22, "Disegno");
  DesignToolLabel(lblToolExit, 0, 3, 22, "Salir");
  lblToolExit(0).SetForeColor(kRed);
  lblToolExit(0).SetFont(BoldFont(9.75));
  // A label without text, made into a strip of 5 x 16 pixels at the left edge of panel 5. Its
  // clicks arrive in lblToolExit_Click with index 2. Element 1 is not made in this design, so the
  // indexes have a gap.
  DesignToolLabel(lblToolExit, 2, 5, 0, "");
  lblToolExit(2).SetAutoSize(false);
  lblToolExit(2).MoveTwips(0, 60, 75, 240);
}

void FrmMain::DesignToolbarBase() {
  // The step of 3360 is one pixel less than the width of 3375, so neighbouring panels overlap by a
  // pixel here too.
  const int lefts[4] = {0, 3360, 6720, 10080};
  for (int i = 0; i < 4; ++i) DesignToolbarPanel(i, lefts[i], 3375, 375);
  DesignToolLabel(lblToolNew, 0, 0, 22, "Nuevo");
  DesignToolLabel(lblToolBack, 0, 0, 94, "Atras");
  DesignToolLabel(lblToolHint, 0, 0, 166, "Pista");
  DesignToolLabel(lblToolPause, 0, 1, 22, "Pausa");
  DesignToolLabel(lblToolMusic, 0, 1, 94, "Musica");
  // The grey shadows lie under their labels, 2 pixels right and down.
  DesignToolLabel(lblToolDessings, 1, 2, 24, "Dise\xF1os");
  // DesignToolLabel gives every label top 5 and orange, so a shadow's own top and grey have to be
  // set after it.
  lblToolDessings(1).SetTop(7);
  lblToolDessings(1).SetForeColor(kGrey);
  // Element 0 is the label in front and element 1 its shadow, so a new caption has to be set on
  // both. The \xF1 escape ends here because the next letter is no hex digit; before a letter from
  // a to f the literal would need splitting.
  DesignToolLabel(lblToolDessings, 0, 2, 22, "Dise\xF1os");
  DesignToolLabel(lblToolHallFame, 1, 2, 124, "");
  lblToolHallFame(1).SetTop(7);
  lblToolHallFame(1).SetForeColor(kGrey);
  DesignToolLabel(lblToolHallFame, 0, 2, 122, "Primati");
  DesignToolLabel(lblToolExit, 1, 3, 24, "Salir");
  lblToolExit(1).SetTop(7);
  lblToolExit(1).SetForeColor(kGrey);
  DesignToolLabel(lblToolExit, 0, 3, 22, "Salir");
}

void FrmMain::DesignBoard() {
  // The board starts at pixel 26, just below the 25-pixel toolbar panels, and ends at 26 + 677 =
  // 703, which leaves 5 pixels above the status line at 708.
  PicMain.MoveTwips(0, 390, 13995, 10155);
  PicMain.SetBorderStyle(0);
  PicMain.SetAutoRedraw(true);
  PicMain.SetBackColor(0);
  plat::Image& hitArea = imgTile.Create(0);
  hitArea.Move(0, 0, 64, 78);
  // Hidden so that the template does not take the mouse in the top-left 64 x 78 pixels of the
  // board.
  hitArea.SetVisible(false);
}

void FrmMain::DesignStatusLine() {
  // Two sets of fields share this strip and only one starts visible. Free tiles and moves both
  // have their number at 180, and needed tiles and time both begin at 208, so code that shows one
  // set must hide the other.
  DesignStatusLabel(lblInfoCountTiles, 0, 708, 56, "Fichas:", true);
  DesignStatusLabel(lblCountTiles, 56, 708, 28, "0", true);
  DesignStatusLabel(lblInfoFreeTiles, 84, 708, 96, "Fichas Vacias:", false);
  DesignStatusLabel(lblFreeTiles, 180, 708, 28, "0", false);
  DesignStatusLabel(lblInfoMoves, 96, 708, 84, "Movimientos:", true);
  DesignStatusLabel(lblMoves, 180, 708, 28, "0", true);
  DesignStatusLabel(lblInfoNeededTiles, 208, 708, 120, "Fichas Necesarias:", false);
  DesignStatusLabel(lblNeededTiles, 328, 708, 28, "4", false);
  DesignStatusLabel(lblInfoTime, 208, 708, 56, "Tiempo:", true);
  DesignStatusLabel(lblTime, 264, 706, 60, "00:00", true);
  DesignStatusLabel(lblDescLayout, 356, 708, 84, "Descripci\xF3n:", false);
  // The box spans pixels 440 to 620 and the time-attack bar starts at 448, so the two must not be
  // visible together.
  txtDescLayout.Move(440, 706, 180, 20);
  txtDescLayout.SetMaxLength(25);
  txtDescLayout.SetVisible(false);
}

void FrmMain::DesignTimeAttack() {
  MiPGBar.MoveTwips(6720, 10620, 4470, 255);
  MiPGBar.SetAutoRedraw(true);
  MiPGBar.SetBackColor(0x00202020);
  MiPGBar.SetVisible(false);
  // picCONSUMO and picBAK cover the same rectangle inside the bar and start hidden, like the bar
  // itself. Showing the bar alone does not bring them up; each has its own visible flag.
  picCONSUMO.MoveTwips(0, 0, 4425, 195);
  picCONSUMO.SetBorderStyle(0);
  picCONSUMO.SetBackColor(0x000060FF);
  picCONSUMO.SetVisible(false);
  picBAK.MoveTwips(0, 0, 4425, 195);
  picBAK.SetBorderStyle(0);
  picBAK.SetBackColor(0x00303030);
  picBAK.SetVisible(false);
  DesignLabel(lblPGBarValue, 1800, 0, 900, 195, "0 %", kLightOrange, BoldFont(8.25));
  lblPGBarValue.SetVisible(false);
  DesignLabel(lblInfoTimeAttackLives, 11280, 10620, 1620, 255, "Time Attack Vidas:", kLightOrange, BoldFont(8.25));
  lblInfoTimeAttackLives.SetVisible(false);
  DesignLabel(lblTimeAttackLives, 12960, 10620, 360, 255, "5", kLightOrange, BoldFont(8.25));
  lblTimeAttackLives.SetVisible(false);
}

void FrmMain::DesignRankingPanel() {
  // Built by hand because BoldFont sets neither a font name nor italics.
  plat::Font heading;
  heading.name = "Arial";
  heading.size = 9.75;
  heading.bold = true;
  heading.italic = true;
  DesignLabel(lblMainFH, 14100, 480, 1035, 555, IsBaseDesign() ? "HALL OF FAME" : "PRIMATI", kOrange, heading);
  lblMainFH.SetAlignment(plat::Alignment::Center);
  // The column is only 69 pixels wide, so the heading wraps within its height of 37 pixels.
  lblMainFH.SetWordWrap(true);
  // Each entry takes 540 twips (36 pixels), with the time 240 below the name. Entry 9 has its name
  // at 1260 + 4860 = 6120 and its time at 6360. The column starts at pixel 940, right of the
  // board's edge at 933.
  for (int i = 0; i < 10; ++i) {
    DesignLabel(lblMainHFplayer.Create(i), 14100, 1260 + 540 * i, 1035, 255, "Player1", kLightBlue, BoldFont(8.25));
    DesignLabel(lblMainHFtime.Create(i), 14520, 1500 + 540 * i, 615, 255, "00:00", kLightOrange, BoldFont(8.25));
  }
}

void FrmMain::DesignTimers() {
  struct Design {
    // A reference, so that the loop below sets up the form's own timers.
    plat::Timer& timer;
    int interval;
  };
  // The two timers with interval 0 have no usable period yet; whoever starts them must set the
  // interval as well as enable them.
  const Design timers[] = {{tmrDoPlay, 0},     {tmrDoDessing, 0},   {TmrElapsedPlaying, 1000}, {TimeZZZ, 10000},
                           {tmrTimerAttack, 150}, {TmrMidi, 3000}, {Timer1, 100}};
  for (const Design& t : timers) {
    t.timer.SetInterval(t.interval);
    t.timer.SetEnabled(false);
  }
}

void FrmMain::DesignMenus() {
  mnuGame.SetCaption("Juego");
  // The parent item comes first: mnuMNewGame hangs under this item and mnuMMemory under item 7 of
  // mnuMNewGame, and both parents are looked up when a child is made.
  DesignItem(mnuMGame, 0, "Nuevo");
  // These hidden items fill the indexes up to the separator at 6, so the array has no gap.
  for (int i = 1; i <= 5; ++i) DesignItem(mnuMGame, i, "-").SetVisible(false);
  DesignItem(mnuMGame, 6, "-");
  DesignItem(mnuMGame, 7, "Salir");
  DesignItem(mnuMNewGame, 0, "\xDAltimo Juego", false);
  DesignItem(mnuMNewGame, 1, "-");
  DesignItem(mnuMNewGame, 2, "Mahjongg");
  DesignItem(mnuMNewGame, 3, "Mahjongg Time Attack");
  DesignItem(mnuMNewGame, 4, "Mahjongg (2-players)", false);
  DesignItem(mnuMNewGame, 5, "Mahjongg (Internet/Lan)", false);
  DesignItem(mnuMNewGame, 6, "Clicks", false);
  plat::MenuItem& memory = DesignItem(mnuMNewGame, 7, "Memory");
  DesignItem(mnuMMemory, 0, "Facil");
  DesignItem(mnuMMemory, 1, "Dificil");
  DesignItem(mnuMMemory, 2, "Extreme");
  // The item is made in both designs because the three memory levels need it as their parent; the
  // themed design then hides and disables it.
  if (!IsBaseDesign()) {
    memory.SetVisible(false);
    memory.SetEnabled(false);
  }

  mnuView.SetCaption("Ver");
  DesignItem(mnuMView, 0, "Muestra Numeros y letras en las Fichas");

  mnuConfig.SetCaption("Configuracion");
  const char* const configItems[12] = {"Dificultad Mahjongg", "-", "Idioma", "-", "Formato Fecha", "-",
                                       "Destacar", "-", "Suena Musica Inicio", "Efectos Sonoros",
                                       "Habilitar Musica", "Cambio Res. Automatico"};
  // Items 0, 2, 4 and 6 are the parents of the four submenus filled next, so this loop has to run
  // before them.
  for (int i = 0; i < 12; ++i) DesignItem(mnuMConfig, i, configItems[i]);
  DesignItem(mnuLevelMahjongg, 0, "Facil");
  DesignItem(mnuLevelMahjongg, 1, "Dificil", false);
  DesignItem(mnuMLanguageConfig, 0, "xxxx");
  DesignItem(mnuDateFormat, 0, "DD/MM/YYYY");
  DesignItem(mnuDateFormat, 1, "MM/DD/YYYY");
  DesignItem(mnuHighlight, 0, "Nada");
  DesignItem(mnuHighlight, 1, "-");
  DesignItem(mnuHighlight, 2, "Rectangulo Rojo");
  DesignItem(mnuHighlight, 3, "Rectangulo Verde");
  DesignItem(mnuHighlight, 4, "Rectangulo Azul");

  mnuBackGround.SetCaption("Fondo Escritorio");
  DesignItem(mnuMBackGround, 0, "Busqueda en diskett", false);
  DesignItem(mnuMBackGround, 1, "Color plano", false);
  DesignItem(mnuMBackGround, 2, "-");

  mnuTiles.SetCaption("Elige Ficha");
  // Enabled in the themed design only.
  DesignItem(mnuMTiles, 0, "Busqueda en diskett", !IsBaseDesign());
  DesignItem(mnuMTiles, 1, "Ver Fichas");
  DesignItem(mnuMTiles, 2, "-");

  mnuDessing.SetCaption("Dise\xF1o");
  DesignItem(mnuMDessing, 0, "Seleccione Dise\xF1o");
  DesignItem(mnuMDessing, 1, "Crear Nuevo Dise\xF1o");
  DesignItem(mnuMDessing, 2, "Editar Dise\xF1o");
  DesignItem(mnuMDessing, 3, "Favoritos", false);
  DesignItem(mnuMDessing, 4, "-");

  mnuMusic.SetCaption("Musica");
  DesignItem(mnuMMusic, 0, "Musica Aleatoria");
  DesignItem(mnuMMusic, 1, "-");

  mnuHelp.SetCaption("Ayuda");
  DesignItem(mnuMHelp, 0, "Acerca de Korvane...");

  mnuDessingExit.SetCaption("Salir");
  DesignItem(mnuMDessingExit, 0, "Guardar", false);
  DesignItem(mnuMDessingExit, 1, "Guardar como...");
  DesignItem(mnuMDessingExit, 2, "Jugar!!!");
  DesignItem(mnuMDessingExit, 3, "-");
  DesignItem(mnuMDessingExit, 4, "Salir");
  // Starts hidden in both designs, as does mnuMoveDessing below, so neither needs a place in the
  // themed list at the end.
  mnuDessingExit.SetVisible(false);

  mnuMoveDessing.SetCaption("Mueve Fondo");
  DesignItem(mnuMMoveDessing, 0, "Mueve Izquierda <");
  DesignItem(mnuMMoveDessing, 1, "Mueve Derecha >");
  DesignItem(mnuMMoveDessing, 2, "Mueve Arriba /\\");
  DesignItem(mnuMMoveDessing, 3, "Mueve Abajo \\/");
  mnuMoveDessing.SetVisible(false);

  // The themed design hides the top-level menus but still builds their items, so code that reaches
  // an item by its index works in both designs.
  if (!IsBaseDesign()) {
    for (plat::MenuItem* top : {&mnuGame, &mnuView, &mnuConfig, &mnuBackGround, &mnuTiles, &mnuDessing, &mnuMusic,
                                &mnuHelp}) {
      top->SetVisible(false);
    }
  }
}

void FrmMain::WireEvents() {
  // One handler serves a whole control array and gets the element's index. The lambdas keep a
  // plain this pointer, which holds because the controls are members of the form and end with it.
  imgTile.Click = [this](int i) { imgTile_Click(i); };
  imgTile.MouseMove = [this](int i, int b, int s, int x, int y) { imgTile_MouseMove(i, b, s, x, y); };
  PicMain.MouseMove = [this](int b, int s, int x, int y) { PicMain_MouseMove(b, s, x, y); };
  PicMain.MouseDown = [this](int b, int s, int x, int y) { PicMain_MouseDown(b, s, x, y); };

  lblToolNew.Click = [this](int i) { lblToolNew_Click(i); };
  lblToolBack.Click = [this](int i) { lblToolBack_Click(i); };
  lblToolHint.Click = [this](int i) { lblToolHint_Click(i); };
  lblToolPause.Click = [this](int i) { lblToolPause_Click(i); };
  lblToolMusic.Click = [this](int i) { lblToolMusic_Click(i); };
  lblToolDessings.Click = [this](int i) { lblToolDessings_Click(i); };
  // Connected in both designs, though the themed toolbar makes no element of this array.
  lblToolHallFame.Click = [this](int i) { lblToolHallFame_Click(i); };
  lblToolExit.Click = [this](int i) { lblToolExit_Click(i); };

  mnuMGame.Click = [this](int i) { mnuMGame_Click(i); };
  mnuMNewGame.Click = [this](int i) { mnuMNewGame_Click(i); };
  mnuMMemory.Click = [this](int i) { mnuMMemory_Click(i); };
  mnuMView.Click = [this](int i) { mnuMView_Click(i); };
  mnuMConfig.Click = [this](int i) { mnuMConfig_Click(i); };
  mnuLevelMahjongg.Click = [this](int i) { mnuLevelMahjongg_Click(i); };
  mnuMLanguageConfig.Click = [this](int i) { mnuMLanguageConfig_Click(i); };
  mnuDateFormat.Click = [this](int i) { mnuDateFormat_Click(i); };
  mnuHighlight.Click = [this](int i) { mnuHighlight_Click(i); };
  mnuMBackGround.Click = [this](int i) { mnuMBackGround_Click(i); };
  mnuMTiles.Click = [this](int i) { mnuMTiles_Click(i); };
  mnuMMusic.Click = [this](int i) { mnuMMusic_Click(i); };
  mnuMDessing.Click = [this](int i) { mnuMDessing_Click(i); };
  mnuMDessingExit.Click = [this](int i) { mnuMDessingExit_Click(i); };
  mnuMMoveDessing.Click = [this](int i) { mnuMMoveDessing_Click(i); };
  mnuMHelp.Click = [this](int i) { mnuMHelp_Click(i); };

  tmrDoPlay.Tick = [this] { tmrDoPlay_Timer(); };
  // Unlike the Tick connections this one returns a value: the timer gets the bool from
  // PlayTickChangesNothing.
  tmrDoPlay.MayTickLate = [this] { return PlayTickChangesNothing(); };
  tmrDoDessing.Tick = [this] { tmrDoDessing_Timer(); };
  TmrElapsedPlaying.Tick = [this] { TmrElapsedPlaying_Timer(); };
  TimeZZZ.Tick = [this] { TimeZZZ_Timer(); };
  tmrTimerAttack.Tick = [this] { tmrTimerAttack_Timer(); };
  TmrMidi.Tick = [this] { TmrMidi_Timer(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
}

FrmMain& MainWindow() {
  std::unique_ptr<FrmMain>& window = MainWindowSlot();
  // The slot is filled only after the constructor has returned. Code that runs inside the
  // constructor must not call MainWindow(), since it would find the slot still empty and start
  // building another window.
  if (!window) window = std::make_unique<FrmMain>(MainWindowDesign::Themed);
  return *window;
}

FrmMain& CreateMainWindow(MainWindowDesign design) {
  std::unique_ptr<FrmMain>& window = MainWindowSlot();
  // Destroys the old window before the new one is built; assigning alone would have both alive for
  // a moment. References from earlier calls to MainWindow() are invalid from here on.
  window.reset();
  window = std::make_unique<FrmMain>(design);
  return *window;
}

FrmMain& SetMainWindow(std::unique_ptr<FrmMain> window) {
  // The slot takes ownership and the previous window is destroyed, together with the validity of
  // references to it. The caller must pass a real window, because the next line dereferences the
  // pointer.
  MainWindowSlot() = std::move(window);
  return *MainWindowSlot();
}
