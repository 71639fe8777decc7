// Test fixture of the layout chooser and the designer: a program folder of
// the test's own (the run folder's pictures and texts linked in, the
// layouts copied so tests may add and change them), the headless screen, a
// fixed random seed and a main window of the chosen edition.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editions/ModStartUp.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"
#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "rules/ModDeal.h"
#include "rules/ModDesigner.h"
#include "rules/ModGame.h"
#include "rules/ModHooks.h"
#include "rules/ModLayout.h"
#include "stored/ModEditions.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModMainHooks.h"

class LayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* run = std::getenv("KORVANE_RUN_DIR");
    source = run ? run : "";
    if (source.empty() || !std::filesystem::exists(std::filesystem::path(source) / "Tilesets"))
      GTEST_SKIP() << "KORVANE_RUN_DIR holds no run folder";
    namespace fs = std::filesystem;
    path = fs::temp_directory_path() / ("korvane-layouts-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "Layouts");
    for (const auto& entry : fs::directory_iterator(source)) {
      std::string name = entry.path().filename().string();
      if (entry.is_directory() && name != "Layouts") fs::create_directory_symlink(entry.path(), path / name);
    }
    for (const auto& entry : fs::directory_iterator(fs::path(source) / "Layouts"))
      fs::copy_file(entry.path(), path / "Layouts" / entry.path().filename());
    savedFolder = plat::ProgramFolder();
    plat::SetProgramFolder(path.string());
    savedHooks = mainHooks;
    savedGameHooks = gameHooks;
    mainHooks.showPrevHallFame = [this](const std::string& section) { wins.push_back(section); };
    plat::SeedRandomForTests(11);
    ResetHiddenWindows();
    maxDealAttempts = kDefaultDealAttempts;
    designCursorCol = 0;
    designCursorRow = 0;
    designerActive = kFalse;
    gameMode = 0;
    SelectEdition(kBaseEdition);
    SetDefaultParameters();
  }
  void TearDown() override {
    if (path.empty()) return;
    mainHooks = savedHooks;
    gameHooks = savedGameHooks;
    plat::ReleaseRandomSeed();
    SelectEdition(kBaseEdition);
    gameMode = 0;
    gameEnded = kFalse;
    designerActive = kFalse;
    plat::SetProgramFolder(savedFolder);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  // The edition's main window, open as the player finds it.
  FrmMain& StartEdition(int edition) {
    FrmMain& frm = PrepareEdition(edition);
    frm.Show();
    hl.Pump();
    return frm;
  }

  // A layout file of the given tiles (column, row, layer).
  void PutLayout(const std::string& fileName, const std::string& description, const std::vector<BoardCell>& tiles) {
    std::string cells(kLayoutCellCount, '0');
    for (const BoardCell& t : tiles) cells[(t.layer - 1) * 680 + (t.row - 1) * 34 + t.col - 1] = '1';
    ASSERT_TRUE(plat::WriteFileAtomic((path / "Layouts" / fileName).string(),
                                      std::string(kLayoutFormatMark) + "\r\n" + description + "\r\n" + cells +
                                          "\r\n"));
  }
  // Eight tiles side by side in row 5 of layer 1: dealable, the two ends free.
  static std::vector<BoardCell> RowOfEight() {
    std::vector<BoardCell> tiles;
    for (int16_t c = 3; c <= 17; c += 2) tiles.push_back(BoardCell{c, 5, 1});
    return tiles;
  }
  std::string Read(const std::string& relative) const {
    std::string bytes;
    plat::ReadFileBytes((path / relative).string(), bytes);
    return bytes;
  }
  // The stored settings as the next start reads them.
  static ParameterRecord Stored() {
    ParameterRecord now = parameters;
    ReadParameters();
    ParameterRecord stored = parameters;
    parameters = now;
    return stored;
  }
  // The parameter file and the hall-of-fame file as they are stored now.
  static std::string StoredBytes() { return BytesOf(ParameterFilePath()); }
  static std::string HallFameText() { return BytesOf(HallFameFilePath()); }
  static std::string BytesOf(const std::string& fullPath) {
    std::string bytes;
    plat::ReadFileBytes(fullPath, bytes);
    return bytes;
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(path / relative); }

  // The window waiting on top, read while it is open: its caption and, for a
  // message box, its text.
  struct Box {
    std::string title;
    std::string text;
  };
  static Box TopBox() {
    plat::Form* top = plat::App::Get().TopModal();
    plat::Control* message = top ? top->FindControl("lblMessage") : nullptr;
    return Box{top ? top->Caption() : "", message ? message->Caption() : ""};
  }
  // A step that notes the box on top and answers it with a key.
  std::function<void()> Answer(int key) {
    return [this, key] {
      boxes.push_back(TopBox());
      hl.Key(key);
    };
  }
  // A step that types a name into the save dialog on top and saves it, or
  // cancels it for an empty name.
  std::function<void()> SaveAs(const std::string& name) {
    return [this, name] {
      boxes.push_back(TopBox());
      plat::Form* dialog = plat::App::Get().TopModal();
      ASSERT_NE(dialog, nullptr);
      auto* box = dynamic_cast<plat::TextBox*>(dialog->FindControl("txtFileName"));
      ASSERT_NE(box, nullptr);
      box->SetText(name);
      hl.Key(name.empty() ? plat::VK_ESCAPE : plat::VK_RETURN);
    };
  }

  std::string source;
  std::filesystem::path path;
  std::string savedFolder;
  MainWindowHooks savedHooks;
  GameHooks savedGameHooks;
  std::vector<std::string> wins;
  std::vector<Box> boxes;
  plat::Headless hl;
};
