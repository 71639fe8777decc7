// Message boxes and the save dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace plat {
namespace {

// The open message box (the top modal form).
Form* OpenBox() { return App::Get().TopModal(); }

// Captions are compared without their mnemonic mark, so "No" finds the button captioned "&No". The
// result is null when the box has no such button, and the cases below dereference it at once, so
// they may only ask for a button their style provides.
CommandButton* BoxButton(Form* box, const std::string& caption) {
  for (Control* c : box->Controls()) {
    if (c->Kind() == ControlKind::CommandButton && StripPrefix(c->Caption()) == caption)
      return static_cast<CommandButton*>(c);
  }
  return nullptr;
}

TEST(UiMsgBox, AnswersByButtonsAndKeys) {
  Headless hl;
  struct Case {
    const char* what;
    int style;
    // Runs while the box is open. BoxButton(OpenBox(), ...) must stay inside the lambda, since no
    // box exists yet when the table is built.
    std::function<void()> answer;
    int expected;
  };
  std::vector<Case> cases = {
      {"OK by Enter", vbOKOnly, [&] { hl.Key(VK_RETURN); }, vbOK},
      {"OK by Escape", vbOKOnly | vbExclamation, [&] { hl.Key(VK_ESCAPE); }, vbOK},
      {"Yes by Enter", vbYesNo | vbQuestion, [&] { hl.Key(VK_RETURN); }, vbYes},
      {"No by Escape", vbYesNo | vbQuestion, [&] { hl.Key(VK_ESCAPE); }, vbNo},
      {"No by click", vbYesNo, [&] { hl.Click(*BoxButton(OpenBox(), "No")); }, vbNo},
      {"Yes by click", vbYesNo | vbCritical, [&] { hl.Click(*BoxButton(OpenBox(), "Yes")); }, vbYes},
      {"Cancel by Escape", vbOKCancel | vbInformation, [&] { hl.Key(VK_ESCAPE); }, vbCancel},
      {"OK by click", vbOKCancel, [&] { hl.Click(*BoxButton(OpenBox(), "OK")); }, vbOK},
      {"closed by the real window's close box", vbOKCancel, [&] { hl.Quit(); }, vbCancel},
  };
  for (auto& c : cases) {
    // The answer is queued first because MsgBox does not return until the box is closed.
    hl.Script({c.answer});
    EXPECT_EQ(MsgBox("Question?", c.style, "Title"), c.expected) << c.what;
    EXPECT_EQ(OpenBox(), nullptr) << c.what;
  }
}

// Everything checked is copied out during the script step, because the box is destroyed before
// MsgBox returns.
TEST(UiMsgBox, DefaultTitleIsTheProgramNameAndTheTextIsShownWithItsIcon) {
  Headless hl;
  std::string caption;
  std::string text;
  Surface shot;
  int width = 0;
  hl.Script({[&] {
    Form* box = OpenBox();
    caption = box->Caption();
    // The box holds a single label, so the last one found is the message.
    for (Control* c : box->Controls()) {
      if (c->Kind() == ControlKind::Label) text = c->Caption();
    }
    width = box->Width();
    shot = hl.Screen();
    hl.Key(VK_RETURN);
  }});
  MsgBox("Line one\r\nLine two is longer & has an ampersand", vbCritical);
  EXPECT_EQ(caption, ProgramName());
  // The caption keeps the line break and the ampersand as passed in; neither is taken as markup or
  // a mnemonic.
  EXPECT_EQ(text, "Line one\r\nLine two is longer & has an ampersand");
  EXPECT_GT(width, 200);
  // A red critical icon somewhere on the screen.
  int red = 0;
  // Only the icon's pure red disc counts, not its darker rim or white cross. A disc 32 pixels
  // across covers about 800 pixels, so 100 leaves ample room.
  for (uint32_t p : shot.pixels) red += p == 0xFF0000;
  EXPECT_GT(red, 100);
}

TEST(UiMsgBox, AShortMessagesBoxLeavesItsWholeTitleRoomBesideTheTitleBarsButtons) {
  Headless hl;
  int width = 0;
  hl.Script({[&] {
    // ScaleWidth() is the inside of the box, the width that Layout() computes, without the frame.
    width = OpenBox()->ScaleWidth();
    hl.Key(VK_RETURN);
  }});
  const std::string title = "KorvaneFX Mahjongg";
  MsgBox("Please type your name.", vbExclamation, title);
  Font bold;
  bold.bold = true;
  // A desktop title bar sets an icon and three buttons of about 20 pixels
  // each beside the title.
  EXPECT_GE(width, MeasureText(bold.Handle(), title).cx + 4 * 20 + 16);
}

// How many bands of one line's height of a picture hold ink, a pixel other
// than the background of its top-right corner.
int LinesWithInk(const Surface& s, int lineHeight) {
  uint32_t back = s.At(s.width - 1, 0);
  int lines = 0;
  // A strip at the bottom lower than one line is left out: with a height of 50 and lines of 16,
  // the bands start at 0, 16 and 32.
  for (int top = 0; top + lineHeight <= s.height; top += lineHeight) {
    bool ink = false;
    for (int y = top; y < top + lineHeight && !ink; ++y) {
      for (int x = 0; x < s.width && !ink; ++x) ink = s.At(x, y) != back;
    }
    lines += ink;
  }
  return lines;
}

TEST(UiMsgBox, ALongTextIsWrappedWithinTheScreenAndAPathLongerThanALineIsBroken) {
  Headless hl;
  // Without a blank in over 400 characters, this can only wrap by being broken inside a word.
  const std::string path = "/home/player/" + std::string(240, 'x') + "/Layouts/" + std::string(200, 'y') + ".lay";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"a path of no blanks", "The layout \"" + path + "\" could not be read."},
      {"many short words", [] {
         std::string t;
         for (int i = 0; i < 120; ++i) t += "word ";
         return t;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int boxWidth = 0;
    int lineHeight = 0;
    std::string shown;
    Surface text;
    Label* label = nullptr;
    hl.Script({[&] {
      Form* box = OpenBox();
      boxWidth = box->Width();
      // The label belongs to the box, so this pointer may be used only within the step; the checks
      // after MsgBox work on copies.
      label = static_cast<Label*>(box->FindControl("lblMessage"));
      shown = label->Caption();
      lineHeight = MeasureText(label->GetFont().Handle(), "x").cy;
      text = hl.Capture(*label);
      hl.Key(VK_RETURN);
    }});
    MsgBox(c.text, vbCritical, "Korvane");
    // Wrapping happens when the text is drawn; no line breaks are inserted into the caption.
    EXPECT_EQ(shown, c.text);
    // Text takes at most 5/8 of the screen less 60 pixels, and the icon and margins add 76. On a
    // screen 800 wide that is 440 + 76 = 516 plus the frame, below the limit of 600.
    EXPECT_LE(boxWidth, App::Get().ScreenWidth() * 3 / 4);
    // Every line of the wrapped text is drawn, the end of the path too: the
    // label is as tall as its lines and each of them holds ink.
    ASSERT_GT(lineHeight, 0);
    EXPECT_GE(text.height / lineHeight, 3);
    EXPECT_EQ(LinesWithInk(text, lineHeight), text.height / lineHeight);
  }
}

// Gives each test a folder of its own with two layouts, one with its extension in capitals, and a
// text file the filter must hide. The process id in the folder's name keeps parallel runs apart.
class SaveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() / ("korvane_ui_save_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "Layouts");
    for (const char* name : {"Traditional.lay", "Castle.LAY", "readme.txt"}) std::ofstream(dir_ / "Layouts" / name) << "x";
    request_.title = "Guardar";
    request_.folder = (dir_ / "layouts").string();  // found without regard to case
    request_.filter = "Dessing Layout (*.lay)|*.lay";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The top modal form is the save dialog only until a refusal opens a message box above it; from
  // then on this returns that box. Outside a script step there is no form, and Named() would
  // dereference null.
  Form* Dialog() { return App::Get().TopModal(); }
  Control* Named(const std::string& name) { return Dialog()->FindControl(name); }

  Headless hl;
  std::filesystem::path dir_;
  SaveFileRequest request_;
};

TEST_F(SaveDialogTest, TypedNameGivesTheFullPathWithThePatternsExtension) {
  std::vector<std::string> listed;
  hl.Script({[&] {
    EXPECT_EQ(Dialog()->Caption(), "Guardar");
    listed = static_cast<FileListBox*>(Named("filList"))->Items();
    // No click is needed first: the name box has tab index 0 and takes the typing as soon as the
    // dialog opens.
    hl.Type("My board");
    hl.Key(VK_RETURN);
  }});
  std::string path = ShowSaveDialog(request_);
  // The list is sorted, ignores case when matching "*.lay", and leaves out readme.txt.
  EXPECT_EQ(listed, (std::vector<std::string>{"Castle.LAY", "Traditional.lay"}));
  EXPECT_EQ(path, (dir_ / "Layouts" / "My board.lay").string());
}

TEST_F(SaveDialogTest, EveryNameEndsInThePatternsExtensionSoTheListingShowsIt) {
  struct Case {
    const char* typed;
    const char* saved;
  };
  // A dot in the name does not count as an extension, so "row." gains a second one. "Castle.LAY"
  // stays as typed because the ending is compared without regard to case.
  for (const Case& c : {Case{"v1.5", "v1.5.lay"}, Case{"Mr. T", "Mr. T.lay"}, Case{"row.", "row..lay"},
                        Case{"Castle.LAY", "Castle.LAY"}, Case{"Pyramid.lay", "Pyramid.lay"}}) {
    SCOPED_TRACE(c.typed);
    hl.Script({[&] {
      hl.Type(c.typed);
      hl.Key(VK_RETURN);
    }});
    EXPECT_EQ(ShowSaveDialog(request_), (dir_ / "Layouts" / c.saved).string());
  }
}

TEST_F(SaveDialogTest, ClickingAListedFileTakesItsName) {
  hl.Script({[&] {
    auto* list = static_cast<FileListBox*>(Named("filList"));
    int ih = list->ItemHeight();
    // The offset skips one row and half of the next, landing in the middle of the second row,
    // below "Castle.LAY".
    hl.ClickAt(*list, 20, 2 + ih + ih / 2);  // "Traditional.lay"
    hl.Click(*Named("cmdSave"));
  }});
  EXPECT_EQ(ShowSaveDialog(request_), (dir_ / "Layouts" / "Traditional.lay").string());
}

TEST_F(SaveDialogTest, CancelGivesNothingAndBadNamesAreRefused) {
  hl.Script({[&] { hl.Key(VK_ESCAPE); }});
  EXPECT_EQ(ShowSaveDialog(request_), "");

  // Path characters cannot be typed; a name of dots, or one that would make
  // a hidden file, is refused with a message and the dialog stays open.
  for (const char* refused : {"..", ".board"}) {
    SCOPED_TRACE(refused);
    std::string typed;
    bool warned = false;
    // Three steps for one dialog: enter the bad name, dismiss the message box, then cancel the
    // dialog, which must still be there.
    hl.Script({[&] {
                 hl.Type("..\\/x:");
                 hl.Pump();
                 typed = static_cast<TextBox*>(Named("txtFileName"))->Text();
                 static_cast<TextBox*>(Named("txtFileName"))->SetText(refused);
                 hl.Key(VK_RETURN);
               },
               [&] {
                 // The refusal box borrows the dialog's title, so the caption alone cannot tell
                 // them apart; only the box has lblMessage.
                 warned = Dialog()->Caption() == "Guardar" && Dialog()->FindControl("lblMessage") != nullptr;
                 hl.Key(VK_RETURN);
               },
               [&] { hl.Click(*Named("cmdCancel")); }});
    EXPECT_EQ(ShowSaveDialog(request_), "");
    EXPECT_EQ(typed, "..x");
    EXPECT_TRUE(warned);
  }
}

// The name box takes 255 characters, the extension comes on top: a name
// the folder cannot hold is refused before anything is written, and the
// longest one it can hold is saved.
TEST_F(SaveDialogTest, ANameLongerThanTheFolderTakesIsRefusedAndTheLongestOneIsSaved) {
  const size_t longest = MaxFileNameLength(request_.folder);
  // The lengths below are unsigned and have 3 or 4 subtracted, so a tiny limit would wrap around.
  ASSERT_GE(longest, 20u);
  std::string message, accentedMessage;
  hl.Script({[&] {
               // With a limit of 255 this types 252 characters, and ".lay" makes 256.
               hl.Type(std::string(longest - 3, 'a'));  // with ".lay" one too many
               hl.Key(VK_RETURN);
             },
             [&] {
               message = Dialog()->FindControl("lblMessage")->Caption();
               hl.Key(VK_RETURN);
             },
             [&] {
               // Short enough in the game's letters, too long in the disk's.
               auto* name = static_cast<TextBox*>(Named("txtFileName"));
               // Each of these letters takes two bytes in UTF-8. With a limit of 255 there are 251
               // / 2 + 1 = 126 of them, so 252 bytes and the extension make 256, though the name
               // has only 130 characters.
               name->SetText(std::string((longest - 4) / 2 + 1, '\xE9'));
               hl.Key(VK_RETURN);
             },
             [&] {
               accentedMessage = Dialog()->FindControl("lblMessage")->Caption();
               hl.Key(VK_RETURN);
             },
             [&] {
               auto* name = static_cast<TextBox*>(Named("txtFileName"));
               // Together with ".lay" this is exactly the limit, which must pass.
               name->SetText(std::string(longest - 4, 'a'));
               hl.Key(VK_RETURN);
             }});
  const std::string path = ShowSaveDialog(request_);
  const std::string refusal = "The file name is too long: a name in this folder holds at most " +
                              std::to_string(longest) +
                              " characters, \".lay\" included (a letter with an accent counts as two).";
  EXPECT_EQ(message, refusal);
  EXPECT_EQ(accentedMessage, refusal);
  EXPECT_EQ(path, (dir_ / "Layouts" / (std::string(longest - 4, 'a') + ".lay")).string());
  // The dialog only returns a path, so writing the file is what shows that the file system really
  // takes a name this long.
  EXPECT_TRUE(WriteFileAtomic(path, "board"));
}

}  // namespace
}  // namespace plat
