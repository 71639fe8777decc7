// Test fixture of the main window: a program folder of its own with the run
// folder's assets, the headless screen, a fixed random seed, the end of a
// won game recorded instead of shown, and clicks on the tiles' hit areas as
// a player makes them.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "editions/ModStartUp.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui_headless.h"
#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "rules/ModDeal.h"
#include "rules/ModLayout.h"
#include "stored/ModEditions.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModMainHooks.h"


// A program folder of its own for each test: the run folder's assets linked
// in, so the settings the game writes stay here.
class ProgramFolder {
 public:
  ProgramFolder() : previous_(plat::ProgramFolder()) {
    const char* run = std::getenv("KORVANE_RUN_DIR");
    source_ = run ? run : "";
    path_ = std::filesystem::temp_directory_path() / ("korvane-main-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (!source_.empty())
      for (const auto& entry : std::filesystem::directory_iterator(source_)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "Layouts") std::filesystem::create_directory_symlink(entry.path(), path_ / name);
        else if (!entry.is_directory() && name.find(".prm") == std::string::npos && entry.path().extension() != "")
          std::filesystem::create_symlink(entry.path(), path_ / name);
      }
    // Layouts are copied: tests add their own.
    std::filesystem::create_directories(path_ / "Layouts");
    if (!source_.empty())
      for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(source_) / "Layouts"))
        std::filesystem::copy_file(entry.path(), path_ / "Layouts" / entry.path().filename());
    plat::SetProgramFolder(path_.string());
  }
  ~ProgramFolder() {
    plat::SetProgramFolder(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  bool HasAssets() const { return !source_.empty() && std::filesystem::exists(std::filesystem::path(source_) / "Tilesets"); }
  const std::filesystem::path& Path() const { return path_; }

  // A layout of tiles at the given cells of layer 1.
  void WriteLayout(const std::string& fileName, const std::vector<std::pair<int, int>>& cells) {
    std::string line(kLayoutCellCount, '0');
    for (auto [c, r] : cells) line[(r - 1) * 34 + c - 1] = '1';
    std::ofstream out(path_ / "Layouts" / fileName, std::ios::binary);
    out << "Korvane 2.1\r\n" << fileName << "\r\n" << line << "\r\n";
  }

 private:
  static inline int counter_ = 0;
  std::string previous_;
  std::string source_;
  std::filesystem::path path_;
};

// What an open message box shows, read while it waits for its answer.
struct SeenBox {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  bool icon = false;  // something drawn where a box puts its 32 x 32 icon
};

inline SeenBox ReadOpenBox() {
  SeenBox box;
  plat::Form* form = plat::App::Get().TopModal();
  if (!form) return box;
  box.title = form->Caption();
  for (plat::Control* c : form->Controls()) {
    if (c->Kind() == plat::ControlKind::Label) box.text = c->Caption();
    if (c->Kind() == plat::ControlKind::CommandButton) box.buttons.push_back(plat::StripPrefix(c->Caption()));
  }
  const plat::Surface& face = form->Canvas();
  for (int y = 11; y < 43; ++y)
    for (int x = 11; x < 43; ++x)
      if (face.At(x, y) != face.At(11, 11)) box.icon = true;
  return box;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!folder_.HasAssets()) GTEST_SKIP() << "KORVANE_RUN_DIR holds no run folder";
    savedHooks_ = mainHooks;
    mainHooks.showPrevHallFame = [this](const std::string& section) { wins_.push_back(section); };
    plat::SeedRandomForTests(2024);
    ResetHiddenWindows();
    maxDealAttempts = kDefaultDealAttempts;
  }
  void TearDown() override {
    mainHooks = savedHooks_;
    plat::ReleaseRandomSeed();
    SelectEdition(kBaseEdition);
    gameMode = 0;
    gameEnded = kFalse;
  }

  // Starts the Oskelin edition: its load deals the stored layout.
  FrmMain& StartThemedEdition() {
    FrmMain& frm = PrepareEdition(0);
    frm.Show();
    hl_.Pump();
    return frm;
  }

  // Starts the Oskelin edition, noting and answering the one box its start
  // opens.
  FrmMain& StartThemedEditionAnsweringABox(std::vector<SeenBox>& boxes) {
    hl_.Script({[&] {
      boxes.push_back(ReadOpenBox());
      hl_.Key(plat::VK_RETURN);
    }});
    return StartThemedEdition();
  }

  // One tick of the game and of every timer due.
  void Tick(int ms = 50) { hl_.Run(ms, 10); }

  int HitAreaOf(FrmMain& frm, const BoardCell& cell) {
    std::string tag = TileTag(cell.col, cell.row, cell.layer);
    for (int i : frm.imgTile.Indexes())
      if (i > 0 && frm.imgTile(i).Tag() == tag) return i;
    return -1;
  }

  // Takes the deal's first pair by clicking its two tiles.
  const DealtPair& TakeFirstPair(FrmMain& frm) {
    const DealtPair& pair = dealtPairs.front();
    ClickTile(frm, pair.first);
    ClickTile(frm, pair.second);
    return pair;
  }

  // Clicks a tile at a point of its hit area that no later (higher) shown
  // area covers, as a player clicks the visible part of a tile.
  void ClickTile(FrmMain& frm, const BoardCell& cell) {
    int index = HitAreaOf(frm, cell);
    ASSERT_GT(index, 0);
    plat::Image& area = frm.imgTile(index);
    for (int y = 2; y < area.Height(); y += 3)
      for (int x = 12; x < area.Width(); x += 3) {
        int px = area.Left() + x;
        int py = area.Top() + y;
        bool covered = false;
        for (int j : frm.imgTile.Indexes()) {
          if (j <= index || !frm.imgTile(j).Visible()) continue;
          const plat::Image& above = frm.imgTile(j);
          if (px >= above.Left() && px < above.Left() + above.Width() && py >= above.Top() &&
              py < above.Top() + above.Height())
            covered = true;
        }
        if (!covered) {
          hl_.ClickAt(area, x, y);
          hl_.Pump();
          return;
        }
      }
    FAIL() << "no visible point on the tile " << cell.col << "," << cell.row << "," << cell.layer;
  }

  // The next message box is counted, read into box and answered with Enter.
  void AnswerNextBox(SeenBox& box, int& boxes) {
    hl_.Script({[this, &box, &boxes] {
      ++boxes;
      box = ReadOpenBox();
      hl_.Key(plat::VK_RETURN);
    }});
  }

  ProgramFolder folder_;
  plat::Headless hl_;
  MainWindowHooks savedHooks_;
  std::vector<std::string> wins_;
};

inline int VisibleHitAreas(FrmMain& frm) {
  int n = 0;
  for (int i : frm.imgTile.Indexes())
    if (i > 0 && frm.imgTile(i).Visible()) ++n;
  return n;
}
