// The main window: toolbar, board picture with the tiles' hit areas, status
// line, ranking panel, time-attack bar, menus and the game's timers.
//
// The constructor is the form design (FrmMainDesign.cpp): it places every
// control for the themed or the base edition and wires the events to the
// handler methods below. The handlers and the load live in FrmMain.cpp.
#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui.h"
#include "rules/Flag.h"

struct BoardCell;

// Which of the two window designs a build uses.
enum class MainWindowDesign { Themed, Base };

// Where the next element of a control array is placed. The toolbar's label
// arrays have elements in different panels, and submenus hang under an item
// of another array; the slot is read each time an element is made.
struct PanelSlot {
  plat::PictureBox** box;
  operator plat::Parent() const { return plat::Parent(*box); }
};
struct MenuSlot {
  plat::ControlArray<plat::MenuItem>* menu;
  int index;
  operator plat::MenuItem*() const { return &(*menu)(index); }
};

class FrmMain : public plat::Form {
 public:
  explicit FrmMain(MainWindowDesign design = MainWindowDesign::Themed);
  ~FrmMain() override;

  const MainWindowDesign design;
  bool IsBaseDesign() const { return design == MainWindowDesign::Base; }

  // ---------------------------------------------------------------- toolbar
  // Panels 0-5 in the themed design, 0-3 in the base design; each shows the
  // skin from its top-left corner.
  plat::ControlArray<plat::PictureBox> Picture1{this, "Picture1"};
  plat::PictureBox* designPanel = nullptr;  // panel the next label goes into
  plat::ControlArray<plat::Label> lblToolNew{PanelSlot{&designPanel}, "lblToolNew"};
  plat::ControlArray<plat::Label> lblToolBack{PanelSlot{&designPanel}, "lblToolBack"};
  plat::ControlArray<plat::Label> lblToolHint{PanelSlot{&designPanel}, "lblToolHint"};
  plat::ControlArray<plat::Label> lblToolPause{PanelSlot{&designPanel}, "lblToolPause"};
  plat::ControlArray<plat::Label> lblToolMusic{PanelSlot{&designPanel}, "lblToolMusic"};
  plat::ControlArray<plat::Label> lblToolDessings{PanelSlot{&designPanel}, "lblToolDessings"};
  // Base design only.
  plat::ControlArray<plat::Label> lblToolHallFame{PanelSlot{&designPanel}, "lblToolHallFame"};
  // Themed: elements 0 (panel 3) and 2 (panel 5); base: 0 and its shadow 1.
  plat::ControlArray<plat::Label> lblToolExit{PanelSlot{&designPanel}, "lblToolExit"};

  // ---------------------------------------------------------------- board
  // The visible board, 933 x 677 at (0, 26). Its kept image holds the last
  // board drawn, so an exposed board shows it again.
  plat::PictureBox PicMain{this, "PicMain"};
  // Hit areas: element 0 is the hidden 64 x 78 template, 1..N one per tile
  // in paint order; tag "(cc,rr,l)".
  plat::ControlArray<plat::Image> imgTile{&PicMain, "imgTile"};

  // ---------------------------------------------------------------- status line
  plat::Label lblInfoCountTiles{this, "lblInfoCountTiles"};
  plat::Label lblCountTiles{this, "lblCountTiles"};
  plat::Label lblInfoFreeTiles{this, "lblInfoFreeTiles"};
  plat::Label lblFreeTiles{this, "lblFreeTiles"};
  plat::Label lblInfoMoves{this, "lblInfoMoves"};
  plat::Label lblMoves{this, "lblMoves"};
  plat::Label lblInfoNeededTiles{this, "lblInfoNeededTiles"};
  plat::Label lblNeededTiles{this, "lblNeededTiles"};
  plat::Label lblInfoTime{this, "lblInfoTime"};
  plat::Label lblTime{this, "lblTime"};
  plat::Label lblDescLayout{this, "lblDescLayout"};
  plat::TextBox txtDescLayout{this, "txtDescLayout"};

  // ---------------------------------------------------------------- time attack
  plat::PictureBox MiPGBar{this, "MiPGBar"};
  plat::PictureBox picCONSUMO{&MiPGBar, "picCONSUMO"};
  plat::PictureBox picBAK{&MiPGBar, "picBAK"};
  plat::Label lblPGBarValue{&MiPGBar, "lblPGBarValue"};
  plat::Label lblInfoTimeAttackLives{this, "lblInfoTimeAttackLives"};
  plat::Label lblTimeAttackLives{this, "lblTimeAttackLives"};

  // ---------------------------------------------------------------- ranking panel
  plat::Label lblMainFH{this, "lblMainFH"};
  plat::ControlArray<plat::Label> lblMainHFplayer{this, "lblMainHFplayer"};
  plat::ControlArray<plat::Label> lblMainHFtime{this, "lblMainHFtime"};

  // ---------------------------------------------------------------- hidden helpers
  // Folder listings for the menus built at start-up.
  plat::FileListBox FileBox{this, "FileBox"};

  // ---------------------------------------------------------------- timers
  plat::Timer tmrDoPlay{this, "tmrDoPlay"};                  // 50 ms, set in code
  plat::Timer tmrDoDessing{this, "tmrDoDessing"};            // 50 ms, set in code
  plat::Timer TmrElapsedPlaying{this, "TmrElapsedPlaying"};  // 1000 ms
  plat::Timer TimeZZZ{this, "TimeZZZ"};                      // 10000 ms
  plat::Timer tmrTimerAttack{this, "tmrTimerAttack"};        // 150 ms
  plat::Timer TmrMidi{this, "TmrMidi"};                      // 3000 ms
  plat::Timer Timer1{this, "Timer1"};                        // 100 ms, one shot

  // ---------------------------------------------------------------- menus
  plat::MenuItem mnuGame{this, "mnuGame"};  // "Juego"
  // 0 "Nuevo" (opens mnuMNewGame), 6 "-", 7 "Salir"; 1-5 hidden.
  plat::ControlArray<plat::MenuItem> mnuMGame{&mnuGame, "mnuMGame"};
  // 0 "Último Juego", 1 "-", 2 "Mahjongg", 3 "Mahjongg Time Attack",
  // 4-6 disabled, 7 "Memory" (opens mnuMMemory; hidden in the themed design).
  plat::ControlArray<plat::MenuItem> mnuMNewGame{MenuSlot{&mnuMGame, 0}, "mnuMNewGame"};
  // 0 "Facil", 1 "Dificil", 2 "Extreme".
  plat::ControlArray<plat::MenuItem> mnuMMemory{MenuSlot{&mnuMNewGame, 7}, "mnuMMemory"};

  plat::MenuItem mnuView{this, "mnuView"};  // "Ver"
  plat::ControlArray<plat::MenuItem> mnuMView{&mnuView, "mnuMView"};

  plat::MenuItem mnuConfig{this, "mnuConfig"};  // "Configuracion"
  // 0 difficulty, 2 language, 4 date format, 6 highlight (submenus); 1, 3,
  // 5, 7 separators; 8-11 switches.
  plat::ControlArray<plat::MenuItem> mnuMConfig{&mnuConfig, "mnuMConfig"};
  plat::ControlArray<plat::MenuItem> mnuLevelMahjongg{MenuSlot{&mnuMConfig, 0}, "mnuLevelMahjongg"};
  // 0 is the hidden placeholder "xxxx"; 1 and up come from the Languages folder.
  plat::ControlArray<plat::MenuItem> mnuMLanguageConfig{MenuSlot{&mnuMConfig, 2}, "mnuMLanguageConfig"};
  plat::ControlArray<plat::MenuItem> mnuDateFormat{MenuSlot{&mnuMConfig, 4}, "mnuDateFormat"};
  // 0 "Nada", 1 "-", 2 red, 3 green, 4 blue.
  plat::ControlArray<plat::MenuItem> mnuHighlight{MenuSlot{&mnuMConfig, 6}, "mnuHighlight"};

  plat::MenuItem mnuBackGround{this, "mnuBackGround"};  // "Fondo Escritorio"
  // 0, 1 disabled, 2 "-", 3 and up from the Backgrounds folder.
  plat::ControlArray<plat::MenuItem> mnuMBackGround{&mnuBackGround, "mnuMBackGround"};

  plat::MenuItem mnuTiles{this, "mnuTiles"};  // "Elige Ficha"
  // 0 "Busqueda en diskett", 1 "Ver Fichas", 2 "-", 3 and up from Tilesets.
  plat::ControlArray<plat::MenuItem> mnuMTiles{&mnuTiles, "mnuMTiles"};

  plat::MenuItem mnuDessing{this, "mnuDessing"};  // "Diseño"
  // 0 choose, 1 new, 2 edit, 3 "Favoritos" (disabled), 4 "-".
  plat::ControlArray<plat::MenuItem> mnuMDessing{&mnuDessing, "mnuMDessing"};

  plat::MenuItem mnuMusic{this, "mnuMusic"};  // "Musica"
  // 0 "Musica Aleatoria", 1 "-", 2 and up from the Musics folder.
  plat::ControlArray<plat::MenuItem> mnuMMusic{&mnuMusic, "mnuMMusic"};

  plat::MenuItem mnuHelp{this, "mnuHelp"};  // "Ayuda"
  // 0 "Acerca de Korvane...": the about window.
  plat::ControlArray<plat::MenuItem> mnuMHelp{&mnuHelp, "mnuMHelp"};

  // Shown only while the designer runs.
  plat::MenuItem mnuDessingExit{this, "mnuDessingExit"};  // "Salir"
  // 0 "Guardar" (disabled), 1 "Guardar como...", 2 "Jugar!!!", 3 "-", 4 "Salir".
  plat::ControlArray<plat::MenuItem> mnuMDessingExit{&mnuDessingExit, "mnuMDessingExit"};
  plat::MenuItem mnuMoveDessing{this, "mnuMoveDessing"};  // "Mueve Fondo"
  // 0 left, 1 right, 2 up, 3 down.
  plat::ControlArray<plat::MenuItem> mnuMMoveDessing{&mnuMoveDessing, "mnuMMoveDessing"};

  // ---------------------------------------------------------------- window variables
  Flag gamePaused = kFalse;            // -1 while the pause screen runs
  Flag mascotRepaintPending = kFalse;  // next Paint redraws the mascot
  int16_t musicMuted = 0;              // 1 after the toolbar stopped the music

  // ---------------------------------------------------------------- form events
  void Form_Load() override;
  void Form_Paint() override;
  void Form_QueryUnload(bool& cancel, plat::UnloadMode mode) override;
  void Form_Unload(bool& cancel) override;

  // ---------------------------------------------------------------- handlers
  void imgTile_Click(int index);
  void imgTile_MouseMove(int index, int button, int shift, int x, int y);
  void PicMain_MouseMove(int button, int shift, int x, int y);
  void PicMain_MouseDown(int button, int shift, int x, int y);

  void lblToolNew_Click(int index);
  void lblToolBack_Click(int index);
  void lblToolHint_Click(int index);
  void lblToolPause_Click(int index);
  void lblToolMusic_Click(int index);
  void lblToolDessings_Click(int index);
  void lblToolHallFame_Click(int index);
  void lblToolExit_Click(int index);

  void mnuMGame_Click(int index);
  void mnuMNewGame_Click(int index);
  void mnuMMemory_Click(int index);
  void mnuMView_Click(int index);
  void mnuMConfig_Click(int index);
  void mnuLevelMahjongg_Click(int index);
  void mnuMLanguageConfig_Click(int index);
  void mnuDateFormat_Click(int index);
  void mnuHighlight_Click(int index);
  void mnuMBackGround_Click(int index);
  void mnuMTiles_Click(int index);
  void mnuMMusic_Click(int index);
  void mnuMDessing_Click(int index);
  void mnuMDessingExit_Click(int index);
  void mnuMMoveDessing_Click(int index);
  void mnuMHelp_Click(int index);

  void tmrDoPlay_Timer();
  bool PlayTickChangesNothing();
  void tmrDoDessing_Timer();
  void TmrElapsedPlaying_Timer();
  void TimeZZZ_Timer();
  void tmrTimerAttack_Timer();
  void TmrMidi_Timer();
  void Timer1_Timer();

  // ---------------------------------------------------------------- procedures
  void InitMainWindow();
  void BuildLanguageMenu();
  void BuildBackgroundMenu();
  void BuildMusicMenu();
  void BuildTileSetMenu();
  void BuildFolderMenu(plat::ControlArray<plat::MenuItem>& menu, const std::string& folder,
                       const std::string& pattern, int firstItem, bool skipPreviews,
                       const std::function<void(plat::MenuItem&, const std::string&)>& setUp);
  void SetDesignerLabelsVisible(Flag visible);
  void LeaveDesigner();
  // The designer's steps (FrmMainDesigner.cpp).
  void EnterDesigner();
  void ExitDesigner();
  bool PlayChosenLayout(bool leavesDesigner);
  bool SaveDesignInPlace();
  bool SaveDesignAs();
  bool SaveDesignForPlay();
  void StartDesignedGame();
  // The memory game's tile click (after the click's common first steps) and
  // its game tick.
  void MemoryTileClicked(const BoardCell& cell, int index);
  void MemoryGameTick();

 private:
  void DesignWindow();
  void FitBaseWindowToScreen();
  void DesignToolbarPanel(int index, int leftTwips, int widthTwips, int heightTwips);
  void DesignToolbarThemed();
  void DesignToolbarBase();
  void DesignToolLabel(plat::ControlArray<plat::Label>& label, int index, int panel, int left,
                       const std::string& caption);
  void DesignBoard();
  void DesignStatusLine();
  void DesignTimeAttack();
  void DesignRankingPanel();
  void DesignTimers();
  void DesignMenus();
  void WireEvents();
};

// The main window of the run. The edition's start-up makes it with the
// edition's design before anything else asks for it; a first call without
// that makes the themed design.
FrmMain& MainWindow();
// Replaces the main window with a fresh one (start-up, tests).
FrmMain& CreateMainWindow(MainWindowDesign design);
// Replaces the main window with one made elsewhere (tests).
FrmMain& SetMainWindow(std::unique_ptr<FrmMain> window);
