// Entry point of every build; the build system gives each executable its
// edition's index.
#include "editions/ModStartUp.h"
#include "platform/commandline.h"
#include "platform/ui.h"

#ifndef KORVANE_EDITION
#error "each game executable is built with its edition index"
#endif

int main(int argc, char** argv) {
  plat::SetCommandLine(argc, argv);
  return plat::RunProgram([] { RunEdition(KORVANE_EDITION); });
}
