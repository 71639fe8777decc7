// What a failed save tells the player: what was lost, the cause the system
// gave, the file; in the player's language; once a run where it repeats.
#include "windows/ModSaveReports.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"
#include "stored/ModLanguage.h"

namespace {

// Puts the shared messageTable back after each test, since the tests replace it with English,
// Spanish or nothing and would otherwise pass that on to the next one.
class SaveReportsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved = messageTable; }
  void TearDown() override { messageTable = saved; }
  // The message table of one of the generated language files.
  bool UseLanguage(const std::string& name) {
    // The language files are looked up under the folder this variable names. Without the variable
    // or the file the result is false, and the caller's ASSERT_TRUE ends the test.
    const char* run = std::getenv("KORVANE_RUN_DIR");
    std::string text;
    if (!run || !plat::ReadFileBytes(std::string(run) + "/Languages/" + name + ".txt", text)) return false;
    // Slot 0 is filled so that the first message line gets number 1, as in ApplyLanguageText.
    messageTable = {""};
    for (const std::string& line : plat::SplitLines(text)) {
      LanguageLine parsed = ParseLanguageLine(line);
      // Only message lines are numbered; captions between them do not shift the count.
      if (parsed.kind == LanguageLineKind::Message) messageTable.push_back(parsed.text);
    }
    return true;
  }
  std::vector<std::string> saved;
};

TEST_F(SaveReportsTest, EachCauseIsToldInItsOwnWords) {
  struct Case {
    int what;
    plat::SaveFault fault;
    // Reaches the text only for kOther, where the system's wording for it is appended.
    int error;
    std::string english;
  };
  const std::string path = "/home/anna/.local/share/korvane/Parametres.prm";
  // The two kFolderNotWritable rows carry different error numbers and expect the same words,
  // because the text follows the fault. The last row takes its ending from strerror, as that
  // wording depends on the system.
  const Case cases[] = {
      {kSettingsNotSavedMessage, plat::SaveFault::kDiskFull, ENOSPC,
       "The settings could not be saved: there is no space left on the disk."},
      {kHallFameNotSavedMessage, plat::SaveFault::kFolderNotWritable, EACCES,
       "The hall of fame could not be saved: the folder cannot be written."},
      {kHallFameNotSavedMessage, plat::SaveFault::kFolderNotWritable, EROFS,
       "The hall of fame could not be saved: the folder cannot be written."},
      {kLayoutNotSavedMessage, plat::SaveFault::kFileReadOnly, EACCES,
       "The layout could not be saved. Nothing was changed: the file is read-only."},
      {kSettingsNotSavedMessage, plat::SaveFault::kFolderMissing, ENOENT,
       "The settings could not be saved: the folder is missing."},
      {kSettingsNotSavedMessage, plat::SaveFault::kOther, EIO,
       std::string("The settings could not be saved: the disk reported an error: ") + std::strerror(EIO)},
  };
  // The file must have loaded, or the loop would check the built-in words instead of the file's.
  ASSERT_TRUE(UseLanguage("English"));
  for (const Case& c : cases)
    EXPECT_EQ(SaveFailureText(c.what, path, {c.fault, c.error}), c.english + "\r\n" + path);
  // Without a language file the same English words stand.
  messageTable.clear();
  // The same expected strings as in the first pass, so the built-in words and the English file
  // must agree to the letter.
  for (const Case& c : cases)
    EXPECT_EQ(SaveFailureText(c.what, path, {c.fault, c.error}), c.english + "\r\n" + path);
  ASSERT_TRUE(UseLanguage("Spanish"));
  EXPECT_EQ(SaveFailureText(kSettingsNotSavedMessage, path, {plat::SaveFault::kDiskFull, ENOSPC}),
            "No se pudieron guardar los ajustes: no queda espacio en el disco.\r\n" + path);
}

// A file whose save fails for one cause is told once; the same file failing
// for another cause, or another file, is told again.
TEST_F(SaveReportsTest, ARepeatedFailureIsToldOnceARun) {
  plat::Headless hl;
  messageTable.clear();
  std::vector<std::string> told;
  // Runs while a message box is open: notes its text, then closes it with Enter. A box without the
  // label is noted as an empty string, which makes the final comparison fail.
  auto answer = [&] {
    plat::Form* box = plat::App::Get().TopModal();
    plat::Control* text = box ? box->FindControl("lblMessage") : nullptr;
    told.push_back(text ? text->Caption() : "");
    hl.Key(plat::VK_RETURN);
  };
  // Three answers for five calls, as two of the calls repeat an earlier message, path and fault.
  hl.Script({answer, answer, answer});
  // The list of told failures lasts as long as the process, so another test that reports this path
  // with the same message and fault would silence the first box here.
  const std::string settings = "/tmp/korvane-told/Parametres.prm";
  // The failure is set by hand, so no real save has to fail.
  plat::SetLastSaveFailure({plat::SaveFault::kFolderNotWritable, EACCES});
  TellSaveFailureOnce(kSettingsNotSavedMessage, settings);
  TellSaveFailureOnce(kSettingsNotSavedMessage, settings);
  plat::SetLastSaveFailure({plat::SaveFault::kDiskFull, ENOSPC});
  TellSaveFailureOnce(kSettingsNotSavedMessage, settings);
  TellSaveFailureOnce(kSettingsNotSavedMessage, settings);
  // The last fault is still kDiskFull; the new message and path alone are enough for a third box.
  TellSaveFailureOnce(kHallFameNotSavedMessage, "/tmp/korvane-told/HallFame.ini");
  // A box too few would leave an answer unused.
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_EQ(told, (std::vector<std::string>{
                      "The settings could not be saved: the folder cannot be written.\r\n" + settings,
                      "The settings could not be saved: there is no space left on the disk.\r\n" + settings,
                      "The hall of fame could not be saved: there is no space left on the disk.\r\n"
                      "/tmp/korvane-told/HallFame.ini"}));
}

}  // namespace
