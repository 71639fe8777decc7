// Test fixture of the start-up and confirmation windows: a program folder
// of the test's own (settings of a Tiny layout, English texts), a simulated
// display, the display services installed and an empty command line.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/commandline.h"
#include "platform/display.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"
#include "rules/ModLayout.h"
#include "stored/ModEditions.h"
#include "stored/ModParams.h"
#include "windows/frmChangeVideo.h"
#include "windows/frmInitialize.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/MainWindowTest.h"
#include "windows/ModMainHooks.h"
#include "windows/ModVideoModes.h"

class StartUpFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!folder.HasAssets()) GTEST_SKIP() << "KORVANE_RUN_DIR holds no run folder";
    savedHooks = mainHooks;
    savedDisplay = displayServices;
    folder.WriteLayout("Tiny.lay", {{1, 1}, {3, 1}, {5, 1}, {7, 1}});
    ResetHiddenWindows();
    UseEdition(0);
    plat::SetCommandLine(0, nullptr);
    InstallDisplayServices();
  }
  void TearDown() override {
    plat::SetDisplaySource(nullptr);
    plat::SetCommandLine(0, nullptr);
    mainHooks = savedHooks;
    displayServices = savedDisplay;
    videoChanged = kFalse;
    has1024Mode = kFalse;
    origWidth = origHeight = origBitsPerPixel = origFrequency = 0;
    selBitsPerPixel = selFrequency = 0;
    modeList.assign(1, ModeEntry{});
    SelectEdition(kBaseEdition);
  }

  // The edition and its stored settings: English, the Tiny layout.
  void UseEdition(int index, void (*adjust)(ParameterRecord&) = nullptr) {
    SelectEdition(index);
    SetDefaultParameters();
    parameters.autoBitsPerPixel = 0;
    parameters.autoFrequency = 0;
    parameters.language = "English";
    parameters.layoutFile = "Tiny.lay";
    parameters.layoutName = "Tiny";
    if (adjust) adjust(parameters);
    ASSERT_TRUE(SaveParameters());
    CreateMainWindow(IsThemedEdition() ? MainWindowDesign::Themed : MainWindowDesign::Base);
  }

  // A screen of that width (height in proportion) over a driver that offers
  // 1024 x 768 at 16 and 32 bits, each at 60 and 75 Hz.
  void UseScreen(int width, std::vector<plat::DisplayMode> modes = {}) {
    const plat::DisplayMode start{width, width * 3 / 4, 16, 60};
    if (modes.empty())
      modes = {start, {1024, 768, 16, 60}, {1024, 768, 16, 75}, {1024, 768, 32, 60}, {1024, 768, 32, 75}};
    display = std::make_shared<plat::SimulatedDisplay>(modes, start);
    plat::SetDisplaySource(display);
  }

  // Runs the start-up as the program does; the exit code when the program
  // ended, -1 when the windows only closed.
  static int RunStartUp() {
    try {
      RunStartUpWindows();
    } catch (const plat::EndProgram& end) {
      // As the program's end would: no window of this run stays loaded.
      UnloadStartUpWindows();
      return end.exitCode;
    }
    return -1;
  }

  // The three stored fields of the automatic mode, as the file holds them
  // (the last field, 16 bits, follows them).
  std::string StoredAutoMode() const {
    std::string bytes;
    plat::ReadFileBytes((folder.Path() / parameterFileName).string(), bytes);
    return bytes.size() < 12 ? std::string() : bytes.substr(bytes.size() - 12, 10);
  }

  ProgramFolder folder;
  plat::Headless hl;
  MainWindowHooks savedHooks;
  DisplayServices savedDisplay;
  std::shared_ptr<plat::SimulatedDisplay> display;
};
