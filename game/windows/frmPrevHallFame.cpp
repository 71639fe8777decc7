/*
 * Builds the window that closes a won game and routes the player onward from it.
 * ShowGameWonWindows loads the ranking's times before showing the window, because the load handler
 * judges elapsedSeconds against them. The verdict is kept nowhere but in the visibility of label
 * 2, which the button's handler reads back to choose between the name entry and a plain close.
 */
#include "windows/frmPrevHallFame.h"

#include <memory>

#include "rules/ModBoard.h"
#include "stored/ModEditions.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"
#include "windows/frmHallFame.h"
#include "windows/FrmSprites.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModSkin.h"

namespace {

constexpr plat::COLORREF kInk = 0x00000000;
constexpr int kButtonTopTw = 2100;
constexpr int kButtonHeightTw = 375;

plat::Font LabelFont(double size, bool bold, bool italic) {
  plat::Font font;
  font.size = size;
  font.bold = bold;
  font.italic = italic;
  return font;
}

void DesignLabel(plat::Label& label, int leftTw, int topTw, int widthTw, int heightTw, const std::string& caption,
                 const plat::Font& font) {
  plat::DesignLabel(label, leftTw, topTw, widthTw, heightTw, font, kInk, caption);
}

// Stays empty until PrevHallFameWindow first fills it, so PrevHallFameWindowLoaded can answer
// false without creating a window just to ask.
std::unique_ptr<plat::FormRef<frmPrevHallFame>>& WindowSlot() {
  static std::unique_ptr<plat::FormRef<frmPrevHallFame>> window;
  return window;
}

}  // namespace

frmPrevHallFame& PrevHallFameWindow() {
  if (!WindowSlot()) WindowSlot() = std::make_unique<plat::FormRef<frmPrevHallFame>>();
  return WindowSlot()->Get();
}

bool PrevHallFameWindowLoaded() { return WindowSlot() && WindowSlot()->IsLoaded(); }

frmPrevHallFame::frmPrevHallFame() {
  SetCaption("Hall of Fame");
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetShowInTaskbar(false);
  SetSizeTwips(IsThemedEdition() ? 4260 : 4065, 2670);
  // Tall enough that the button below the time shows whole under this
  // layer's title bar.
  int frame = Height() - ScaleHeight();
  // Replaces the 2670 height set above. The frame is what border and title bar take, so the client
  // area gets 2100 + 375 + 120 = 2595 twips.
  SetSize(Width(), plat::Tw(kButtonTopTw + kButtonHeightTw + 120) + frame);
  SetCentered(true);

  // Read after the sizing, since the labels span a client width that differs between the editions.
  int inner = plat::ToTwips(ScaleWidth());
  DesignLabel(lblprevHFcongratulations.Create(0), 60, 180, inner - 120, 600, "Felicitaciones!",
              LabelFont(24, false, true));
  DesignLabel(lblprevHFcongratulations.Create(1), 0, 840, inner, 330, "Acabo en buen lugar !",
              LabelFont(12, false, true));
  lblprevHFcongratulations(1).SetAlignment(plat::Alignment::Center);
  DesignLabel(lblprevHFcongratulations.Create(2), 120, 1200, inner - 240, 255, "Entre en el Hall of Fame !",
              LabelFont(8.25, false, false));
  lblprevHFcongratulations(2).SetAlignment(plat::Alignment::Center);
  DesignLabel(lblprevHFcongratulations.Create(3), 420, 1620, 1815, 300, "Tu tiempo es....",
              LabelFont(8.25, true, false));
  DesignLabel(lblprevHFtime, 2280, 1620, 1200, 330, "00:00", LabelFont(12, true, false));
  cmdprevHFAction.MoveTwips(1320, kButtonTopTw, 1335, kButtonHeightTw);
  cmdprevHFAction.SetCaption("Gracias!");
  cmdprevHFAction.SetDefault(true);

  cmdprevHFAction.Click = [this] { cmdprevHFAction_Click(); };
}

void frmPrevHallFame::Form_Load() {
  ApplyLanguage(*this, "frmPrevHallFame", parameters.language);
  // Row 0 is the best place, so the test is >= 0; a negative position means the time does not
  // enter.
  lblprevHFcongratulations(2).SetVisible(NewRecordPosition(elapsedSeconds) >= 0);
  // The time the main window's clock showed last, from the same seconds.
  lblprevHFtime.SetCaption(HallFameTimeText(elapsedSeconds));
}

void frmPrevHallFame::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmPrevHallFame::cmdprevHFAction_Click() {
  if (lblprevHFcongratulations(2).Visible()) {
    enteringNewRecord = kTrue;
    // Its load closes this window.
    HallFameWindow().ShowModal();
    // ShowModal returns once the entry has closed. This window is normally gone by then, and the
    // check keeps it from being unloaded twice.
    if (IsLoaded()) Unload();
  } else {
    // Clears a value left over from an earlier game.
    enteringNewRecord = kFalse;
    Unload();
  }
}

void ShowGameWonWindows(const std::string& section) {
  LoadHallFameTimes(section);
  PrevHallFameWindow().ShowModal();
}
