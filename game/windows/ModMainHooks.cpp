/*
 * Holds the table of replaceable main-window services and the conditions for playing a wave sound.
 */
#include "windows/ModMainHooks.h"

#include "platform/files.h"
#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "stored/ModParams.h"

namespace {

void ShowPlainWin(const std::string&) {
  plat::MsgBox("You cleared the board in " + ElapsedTimeText(elapsedSeconds) + ".", plat::vbInformation);
}

}  // namespace

MainWindowHooks mainHooks = [] {
  MainWindowHooks hooks;
  // This hook has no default in the struct, and calling an empty std::function would throw.
  hooks.showPrevHallFame = ShowPlainWin;
  return hooks;
}();

void PlayWaveSound(const std::string& name) {
  if (waveAvailable && parameters.soundEffects && mainHooks.playWave) mainHooks.playWave(plat::ProgramPath(name));
}
