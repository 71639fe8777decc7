// Test fixture of the hall-of-fame windows and panel: a program folder of
// its own (hall-of-fame file, Layouts, the English language file), the
// headless screen, a fixed date and a mahjongg game on "Traditional".
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"
#include "rules/ModBoard.h"
#include "rules/ModLayout.h"
#include "rules/ModMemory.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"
#include "windows/FrmSprites.h"
#include "windows/ModHallFameShow.h"

class HallFameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder = plat::ProgramFolder();
    savedParameters = parameters;
    char tmpl[] = "/tmp/korvane_hofwin_XXXXXX";
    dir = mkdtemp(tmpl);
    mkdir((dir + "/Layouts").c_str(), 0755);
    mkdir((dir + "/Languages").c_str(), 0755);
    std::string english;
    if (const char* run = std::getenv("KORVANE_RUN_DIR");
        run && plat::ReadFileBytes(std::string(run) + "/Languages/English.txt", english))
      plat::WriteFileAtomic(dir + "/Languages/English.txt", english);
    plat::SetProgramFolder(dir);
    hallFamePath.clear();
    parameters.layoutName = "Traditional";
    parameters.dateFormat = "DD/MM/YYYY";
    parameters.language = "English";
    gameMode = 1;
    memoryLevel = 0;
    elapsedSeconds = 0;
    hintsUsed = 0;
    enteringNewRecord = kFalse;
    plat::SetTodayForTests(plat::CalendarDate{2006, 12, 25});
    ResetHiddenWindows();
  }
  void TearDown() override {
    plat::SetTodayForTests(std::nullopt);
    plat::SetProgramFolder(savedFolder);
    parameters = savedParameters;
    hallFamePath.clear();
    gameMode = 0;
    enteringNewRecord = kFalse;
    std::filesystem::remove_all(dir);
  }

  std::string FilePath() const { return dir + "/HallFame.ini"; }
  void PutHallFame(const std::string& text) { ASSERT_TRUE(plat::WriteFileAtomic(FilePath(), text)); }
  std::string HallFameText() const {
    std::string text;
    plat::ReadFileBytes(FilePath(), text);
    return text;
  }
  void PutLayout(const std::string& fileName, const std::string& description) {
    ASSERT_TRUE(plat::WriteFileAtomic(dir + "/Layouts/" + fileName,
                                      std::string(kLayoutFormatMark) + "\r\n" + description + "\r\n" +
                                          std::string(kLayoutCellCount, '0') + "\r\n"));
  }

  // What the message box on top shows, read while it is open.
  struct Box {
    std::string title;
    std::string text;
  };
  Box TopBox() const {
    Box box;
    if (plat::Form* form = plat::App::Get().TopModal()) {
      box.title = form->Caption();
      if (plat::Control* label = form->FindControl("lblMessage")) box.text = label->Caption();
    }
    return box;
  }
  // Clicks the button, answers the message box it opens with the key and
  // returns what the box showed.
  Box ClickAndAnswer(plat::Control& button, int key) {
    Box box;
    hl.Script({[&] {
      box = TopBox();
      hl.Key(key);
    }});
    hl.Click(button);
    hl.Pump();
    return box;
  }

  plat::Headless hl;
  std::string dir;
  std::string savedFolder;
  ParameterRecord savedParameters;
};

// The section of a ranking as the file would hold it: ten keys, the given
// values first.
inline std::string SectionText(const std::string& name, const std::vector<std::string>& values) {
  std::string text = "[" + name + "]\r\n";
  for (int place = 1; place <= 10; ++place)
    text += "Rank" + std::to_string(place) + "=" + (place <= int(values.size()) ? values[place - 1] : "") + "\r\n";
  return text;
}
