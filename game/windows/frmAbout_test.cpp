// The about window: its version text, its fixed texts in every language,
// closing with OK and Enter, and the help menu item that opens it.
#include "windows/frmAbout.h"

#include "platform/picture.h"
#include "windows/FrmMain.h"
#include "windows/HallFameTestFolder.h"

namespace {

// The parts are separate whole numbers: 2 and 10 must not shrink to v.2.1, nor may a minor 0 be
// dropped.
TEST(AboutVersion, IsVAndThePlainNumbers) {
  struct Case {
    int major, minor;
    const char* text;
  };
  for (Case c : {Case{2, 1, "v.2.1"}, Case{2, 10, "v.2.10"}, Case{10, 0, "v.10.0"}, Case{2, 0, "v.2.0"}})
    EXPECT_EQ(VersionText(c.major, c.minor), c.text);
}

class AboutWindowTest : public HallFameFolder {
 protected:
  // Copies of the texts and colours, since the window is already unloaded when the tests compare
  // them.
  struct Shown {
    std::string caption, name, version, greetz, credits, visit, url, ok;
    plat::COLORREF nameColour = 0, urlColour = 0;
  };
  // Opens the window, notes what it shows, and closes it with close.
  Shown ShowAndClose(const std::function<void(frmAbout&)>& close) {
    Shown shown;
    // ShowModal returns only once the window has closed, so the step that reads and closes it must
    // be queued beforehand.
    hl.Script({[&] {
      frmAbout& frm = AboutWindow();
      // Aggregate initialisation goes by position: the eight texts and then the two colours must
      // keep the order of Shown's fields.
      shown = Shown{frm.Caption(),          frm.Label1.Caption(), frm.lblVersionInfo.Caption(),
                    frm.lblCredits.Caption(), frm.lblSTATUS.Caption(), frm.Label2.Caption(),
                    frm.lblURL.Caption(),    frm.cmdOk.Caption(),  frm.Label1.ForeColor(),
                    frm.lblURL.ForeColor()};
      // The callback has to close the window, or ShowAboutWindow below would not return.
      close(frm);
    }});
    ShowAboutWindow();
    // Shows that the queued step ran, so the values in shown come from the open window.
    EXPECT_EQ(hl.StepsLeft(), 0u);
    EXPECT_FALSE(AboutWindow().IsLoaded());
    return shown;
  }
  static void PressEnter(frmAbout&) {}
};

TEST_F(AboutWindowTest, ShowsTheProgramItsVersionAndItsCredits) {
  Shown shown = ShowAndClose([&](frmAbout&) { hl.Key(plat::VK_RETURN); });
  EXPECT_EQ(shown.caption, "Korvane");
  EXPECT_EQ(shown.name, "Korvane");
  EXPECT_EQ(shown.nameColour, plat::RGB(192, 255, 192));
  EXPECT_EQ(shown.version, "v.2.1");
  EXPECT_EQ(shown.greetz, "Greetz:");
  EXPECT_EQ(shown.visit, "Visit");
  EXPECT_EQ(shown.urlColour, plat::RGB(255, 255, 0));
  // Only checked for being there, so the address can change without touching this test.
  EXPECT_FALSE(shown.url.empty());
  EXPECT_EQ(shown.ok, "OK");
  // Names five blanks apart, and no other run of blanks.
  const std::string gap = "     ";
  // Starts at 1 because the gaps are one fewer than the names: three gaps mean four names. Each
  // search resumes behind the gap just found, so no blank is counted twice.
  size_t names = 1;
  for (size_t at = shown.credits.find(gap); at != std::string::npos; at = shown.credits.find(gap, at + gap.size()))
    ++names;
  EXPECT_GE(names, 2u);
  // A sixth blank in a row would mean an uneven gap or an empty name between two gaps.
  EXPECT_EQ(shown.credits.find("      "), std::string::npos);
  // The first double blank must be the start of the first gap, so none stands inside the first
  // name.
  EXPECT_EQ(shown.credits.find("  "), shown.credits.find(gap));
}

TEST_F(AboutWindowTest, OkClosesItToo) {
  Shown shown = ShowAndClose([&](frmAbout& frm) { hl.Click(frm.cmdOk); });
  EXPECT_EQ(shown.version, "v.2.1");
}

TEST_F(AboutWindowTest, LooksTheSameInEveryLanguage) {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  if (!run) GTEST_SKIP() << "KORVANE_RUN_DIR is not set";
  plat::SetProgramFolder(run);
  // The window paints this picture as its background; loading it once gives each language the same
  // one.
  ASSERT_TRUE(SpritesWindow().PicSkin.LoadPicture(plat::ProgramPath("\\Skins\\Wood.jpg")));
  std::vector<std::string> files = plat::ListFiles(plat::ProgramPath("\\Languages"), "*.txt");
  // With a single language file the picture would only be compared with itself.
  ASSERT_GE(files.size(), 2u);
  plat::Surface first;
  for (const std::string& file : files) {
    // Cuts the four characters of ".txt": English.txt gives English.
    parameters.language = file.substr(0, file.size() - 4);
    plat::Surface pixels;
    ShowAndClose([&](frmAbout& frm) {
      // Lets pending work, painting included, finish before the screen is copied.
      hl.Pump();
      pixels = hl.Screen();
      hl.Key(plat::VK_RETURN);
    });
    // The first language's picture becomes the reference for the ones that follow.
    if (first.Empty()) {
      first = pixels;
      // For a person to look at: <build>/about-window.png.
      EXPECT_TRUE(plat::SavePng(pixels, std::string(run) + "/../about-window.png"));
    }
    EXPECT_TRUE(pixels == first) << parameters.language;
  }
}

TEST_F(AboutWindowTest, TheBaseEditionsHelpMenuOpensIt) {
  FrmMain& base = CreateMainWindow(MainWindowDesign::Base);
  ASSERT_TRUE(base.mnuMHelp.Exists(0));
  EXPECT_EQ(base.mnuMHelp(0).Caption(), "Acerca de Korvane...");
  EXPECT_EQ(base.mnuMHelp.Count(), 1);
  EXPECT_TRUE(base.mnuHelp.Visible());
  bool open = false;
  // Queued before the click, because the menu item opens the window modally and the click returns
  // only after it has closed.
  hl.Script({[&] {
    open = plat::App::Get().TopModal() == &AboutWindow();
    hl.Key(plat::VK_RETURN);
  }});
  base.mnuMHelp.Click(0);
  EXPECT_TRUE(open);
  // The themed editions show no menus at all.
  EXPECT_FALSE(CreateMainWindow(MainWindowDesign::Themed).mnuHelp.Visible());
}

}  // namespace
