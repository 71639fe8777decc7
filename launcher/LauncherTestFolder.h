// Test fixture of the launcher: a launcher folder of its own, the headless
// screen, a fixed time of day, and a look at the message box on top.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"

class LauncherFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder = plat::ProgramFolder();
    char tmpl[] = "/tmp/korvane_launcher_XXXXXX";
    dir = mkdtemp(tmpl);
    plat::SetProgramFolder(dir);
    plat::SetNowForTests(plat::TimeOfDay{0, 5, 9});
  }
  void TearDown() override {
    plat::SetNowForTests(std::nullopt);
    plat::SetProgramFolder(savedFolder);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void Put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteFileAtomic(dir + "/" + name, bytes));
  }

  struct Box {
    std::string title;
    std::string text;
  };
  // Answers every message box that opens with Enter, noting what it said.
  void AnswerBoxes(std::vector<Box>& boxes, int count) {
    for (int i = 0; i < count; ++i) {
      hl.Then([this, &boxes] {
        Box box;
        if (plat::Form* form = plat::App::Get().TopModal()) {
          box.title = form->Caption();
          if (plat::Control* label = form->FindControl("lblMessage")) box.text = label->Caption();
        }
        boxes.push_back(box);
        hl.Key(plat::VK_RETURN);
      });
    }
  }

  plat::Headless hl;
  std::string dir;
  std::string savedFolder;
};
