/*
 * Keeps a fixed table of edition records and a pointer to the one in use. SelectEdition moves that
 * pointer and copies the record's two file names into the globals that the settings and
 * hall-of-fame code read, so it has to run before those files are opened. The caption and the
 * themed test read through the same pointer.
 */
#include "stored/ModEditions.h"

#include "stored/ModHallFame.h"
#include "stored/ModParams.h"

namespace {

// Must stay above kEditions, whose strings are built from it during start-up in order of
// definition.
const std::string kCredit = "Versione Italiana di Vessanti";

std::string Blanks(int count) { return std::string(count, ' '); }

// The position is the edition's index, so the base record has to stay at kBaseEdition. Six
// editions share one hall-of-fame file, while every parameter file name is different.
const EditionValues kEditions[kEditionCount] = {
    {"Mahjong Oskelin", "Mahjongg OSKELIN", Blanks(146) + kCredit, "woodt",
     "ParametresOskelin.prm", "\\HallFameKestovar.ini", true},
    {"Mahjong Brannoc", "Mahjongg dei BRANNOC" + Blanks(7), Blanks(131) + kCredit, "brannoc",
     "ParametresBrannoc.prm", "\\HallFameBrannoc.ini", true},
    {"Mahjong Dellwyn", "Mahjongg dei DELLWYN", Blanks(146) + kCredit, "dellwyn",
     "ParametresDellwyn.prm", "\\HallFameKestovar.ini", true},
    {"Mahjong Kestovar", "Mahjongg di KESTOVAR", Blanks(146) + kCredit, "kestovar",
     "ParametresKestovar.prm", "\\HallFameKestovar.ini", true},
    {"Mahjong Mirabek", "Mahjongg degli MIRABEK" + Blanks(5), Blanks(136) + kCredit, "Mirabek",
     "ParametresMirabek.prm", "\\hallfameMirabek.ini", true},
    {"Mahjong Ulvenor", "Mahjongg della ULVENOR", Blanks(146) + kCredit, "ulvenor",
     "ParametresUlvenor.prm", "\\HallFameKestovar.ini", true},
    {"Mahjong Tornabe", "Mahjongg delle TORNABE", Blanks(146) + kCredit, "tornabe",
     "ParametresTornabe.prm", "\\HallFameKestovar.ini", true},
    {"Mahjong Quendril", "Mahjongg di QUENDRIL", Blanks(131) + kCredit, "quendril",
     "ParametresQuendril.prm", "\\HallFameQuendril.ini", true},
    {"Mahjong Nimbrel", "Mahjongg NIMBREL", Blanks(146) + kCredit, "nimbrel",
     "Parametresnimbrel.prm", "\\HallFameKestovar.ini", true},
    {"KorvaneV2", "", "", "", "Parametres.prm", "\\HallFame.ini", false},
};

}  // namespace

const EditionValues* edition = &kEditions[kBaseEdition];

const EditionValues& EditionAt(int index) {
  if (index < 0 || index >= kEditionCount) index = kBaseEdition;
  return kEditions[index];
}

void SelectEdition(int index) {
  // The table lives as long as the program, so the pointer stays valid. A filled hallFamePath
  // still overrides the name set below.
  edition = &EditionAt(index);
  parameterFileName = edition->parameterFileName;
  hallFameFileName = edition->hallFameFileName;
}

bool IsThemedEdition() { return edition->themed; }

std::string MainWindowCaption() {
  if (!edition->themed)
    return "KorvaneFX v" + std::to_string(kProgramMajorVersion) + "." +
           std::to_string(kProgramMinorVersion);
  return edition->windowTitle + edition->creditsLine;
}
