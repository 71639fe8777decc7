// The settings menus as the player uses them in the base edition: what each
// item shows, what it writes into the parameter file at once, and what it
// does when the file it names has gone since start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editions/ModStartUp.h"
#include "platform/files.h"
#include "platform/ui_headless.h"
#include "rules/ModBoard.h"
#include "stored/ModEditions.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainHooks.h"
#include "windows/ModSoundsMidi.h"

namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pictures, languages and pieces come from a real run folder. Without one the test skips
    // here, before any global is replaced, and `frm` stays null, which tells TearDown that there
    // is nothing to undo.
    const char* run = std::getenv("KORVANE_RUN_DIR");
    if (!run || !fs::exists(fs::path(run) / "Tilesets")) GTEST_SKIP() << "KORVANE_RUN_DIR holds no run folder";
    savedFolder_ = plat::ProgramFolder();
    savedMainHooks_ = mainHooks;
    savedServices_ = soundServices;
    // The process id keeps two test processes running side by side out of each other's folder; the
    // removal that follows clears what an earlier process with the same id may have left.
    dir_ = fs::temp_directory_path() / ("korvane-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    LinkRunFolder(run);
    plat::SetProgramFolder(dir_.string());
    // Overwrites only the start of the caller's buffer. TmrMidi_Timer passes 16 blanks, so the
    // answer "stopped" fills the first 7 characters, exactly the part the timer compares, and 9
    // blanks remain.
    soundServices.sendString = [this](const std::string& command, std::string* reply, size_t) {
      commands.push_back(command);
      if (reply) reply->replace(0, mode.size(), mode);
      return 0u;
    };
    SelectEdition(kBaseEdition);
    // No settings file was linked into the folder, so the defaults are written to one before the
    // window is prepared.
    SetDefaultParameters();
    ASSERT_TRUE(SaveParameters());
    frm = &PrepareEdition(kBaseEdition);
    frm->Show();
    hl_.Pump();
    // Whatever the start of the window sent to the sequencer is dropped, so a test sees only the
    // commands of its own clicks.
    commands.clear();
  }
  void TearDown() override {
    if (!frm) return;
    frm->Unload();
    hl_.Pump();
    mainHooks = savedMainHooks_;
    soundServices = savedServices_;
    midiAvailable = kFalse;
    musicPlaying = kFalse;
    plat::SetProgramFolder(savedFolder_);
    // Removing the tree deletes the links themselves and does not follow them, so the run folder
    // keeps its files.
    fs::remove_all(dir_);
  }

  // Every file of the run folder as a link of its own, so a test may take
  // one away; the settings file stays out.
  void LinkRunFolder(const fs::path& run) {
    fs::create_directories(dir_);
    // The iterator yields a directory before its contents, so the target directory exists by the
    // time a link is made in it.
    for (const auto& entry : fs::recursive_directory_iterator(run)) {
      fs::path target = dir_ / fs::relative(entry.path(), run);
      if (entry.is_directory()) fs::create_directories(target);
      else if (entry.path().extension() != ".prm") fs::create_symlink(entry.path(), target);
    }
  }

  // Answers the message box the next step opens, noting its text.
  void AnswerNextBox(std::string& text) {
    // Must be called before the click that opens the box: the step is queued here and runs while
    // the box is open. It writes through the reference, so the caller's string has to live until
    // then.
    hl_.Script({[this, &text] {
      // Each label overwrites the text, so with several labels in the box the last one counts.
      for (plat::Control* c : plat::App::Get().TopModal()->Controls())
        if (c->Kind() == plat::ControlKind::Label) text = c->Caption();
      // Return closes the box, which lets the click that opened it come back to the test.
      hl_.Key(plat::VK_RETURN);
    }});
  }

  // Finds an item by its caption, because the index of an item made from a folder depends on which
  // files the folder holds.
  static int ItemOf(plat::ControlArray<plat::MenuItem>& menu, const std::string& caption) {
    for (int i : menu.Indexes())
      if (menu(i).Caption() == caption) return i;
    // This failure does not stop the test, which goes on with -1, an index that names no item.
    ADD_FAILURE() << "no item " << caption;
    return -1;
  }
  // Returns all checked indexes and not just the first, so comparing with a one-element list also
  // proves that the former item lost its mark.
  static std::vector<int> CheckedItems(plat::ControlArray<plat::MenuItem>& menu) {
    std::vector<int> checked;
    for (int i : menu.Indexes())
      if (menu(i).Checked()) checked.push_back(i);
    return checked;
  }
  // The parameter file's bytes, "" when there is none.
  static std::string SavedBytes() {
    std::string bytes;
    return plat::ReadFileBytes(ParameterFilePath(), bytes) ? bytes : std::string();
  }

  plat::Headless hl_;
  // Null until SetUp has prepared the window; TearDown relies on that.
  FrmMain* frm = nullptr;
  // Every command sent to the sequencer, in order, since the last clear.
  std::vector<std::string> commands;
  std::string mode = "playing";  // what the sequencer's status query says
  fs::path dir_;

 private:
  std::string savedFolder_;
  MainWindowHooks savedMainHooks_;
  SoundServices savedServices_;
};

// Each item, from the defaults with the settings file removed: the record
// it writes (or that it writes none) and what its menu then shows.
TEST_F(SettingsTest, EveryItemStoresItsValueAndSavesTheWholeRecordAtOnce) {
  FrmMain& w = *frm;
  const int spanish = ItemOf(w.mnuMLanguageConfig, "Spanish");
  const int night = ItemOf(w.mnuMBackGround, "Night");
  const int ulvenor = ItemOf(w.mnuMTiles, "ulvenor");
  const int teahouse = ItemOf(w.mnuMMusic, "teahouse");
  struct Case {
    const char* item;
    std::function<void()> click;
    std::function<void(ParameterRecord&)> change;  // nullptr: nothing is written
    // Items without a mark of their own to check keep this default, which passes.
    std::function<bool()> shows = [] { return true; };
  };
  // The cases share one window and run in this order. The parameters are reset between them but
  // the menus are not, so "Facil" after "Dificil" and "Nada" after "Rectangulo Verde" also show
  // the mark moving away from the earlier choice.
  const Case cases[] = {
      {"Muestra Numeros", [&] { w.mnuMView_Click(0); }, [](ParameterRecord& r) { r.showNumbers = kTrue; },
       [&] { return w.mnuMView(0).Checked(); }},
      {"Dificultad submenu", [&] { w.mnuMConfig_Click(0); }, [](ParameterRecord&) {}},
      {"Idioma submenu", [&] { w.mnuMConfig_Click(2); }, [](ParameterRecord&) {}},
      {"Formato Fecha submenu", [&] { w.mnuMConfig_Click(4); }, [](ParameterRecord&) {}},
      {"Destacar submenu", [&] { w.mnuMConfig_Click(6); }, [](ParameterRecord&) {}},
      {"Suena Musica Inicio", [&] { w.mnuMConfig_Click(8); },
       [](ParameterRecord& r) { r.musicAtStart = ToFlag(!r.musicAtStart); },
       [&] { return w.mnuMConfig(8).Checked() == (parameters.musicAtStart != 0); }},
      {"Efectos Sonoros", [&] { w.mnuMConfig_Click(9); },
       [](ParameterRecord& r) { r.soundEffects = ToFlag(!r.soundEffects); },
       [&] { return w.mnuMConfig(9).Checked() == (parameters.soundEffects != 0); }},
      {"Habilitar Musica", [&] { w.mnuMConfig_Click(10); },
       [](ParameterRecord& r) { r.musicEnabled = ToFlag(!r.musicEnabled); },
       [&] { return w.mnuMConfig(10).Checked() == (parameters.musicEnabled != 0); }},
      {"Cambio Res. Automatico", [&] { w.mnuMConfig_Click(11); },
       [](ParameterRecord& r) { r.autoVideo = ToFlag(!r.autoVideo); },
       [&] { return w.mnuMConfig(11).Checked() == (parameters.autoVideo != 0); }},
      {"Dificil", [&] { w.mnuLevelMahjongg_Click(1); }, [](ParameterRecord& r) { r.hardLevel = 1; },
       [&] { return CheckedItems(w.mnuLevelMahjongg) == std::vector<int>{1}; }},
      {"Facil", [&] { w.mnuLevelMahjongg_Click(0); }, [](ParameterRecord& r) { r.hardLevel = 0; },
       [&] { return CheckedItems(w.mnuLevelMahjongg) == std::vector<int>{0}; }},
      {"Spanish", [&] { w.mnuMLanguageConfig_Click(spanish); }, [](ParameterRecord& r) { r.language = "Spanish"; },
       [&] { return CheckedItems(w.mnuMLanguageConfig) == std::vector<int>{spanish}; }},
      {"MM/DD/YYYY", [&] { w.mnuDateFormat_Click(1); }, [](ParameterRecord& r) { r.dateFormat = "MM/DD/YYYY"; },
       [&] { return CheckedItems(w.mnuDateFormat) == std::vector<int>{1}; }},
      {"Rectangulo Verde", [&] { w.mnuHighlight_Click(3); }, [](ParameterRecord& r) { r.highlightStyle = 3; },
       [&] { return CheckedItems(w.mnuHighlight) == std::vector<int>{3}; }},
      {"Nada", [&] { w.mnuHighlight_Click(0); }, [](ParameterRecord& r) { r.highlightStyle = 0; },
       [&] { return CheckedItems(w.mnuHighlight) == std::vector<int>{0}; }},
      {"Busqueda en diskett (fondo)", [&] { w.mnuMBackGround_Click(0); }, nullptr},
      {"Color plano", [&] { w.mnuMBackGround_Click(1); }, nullptr},
      {"Night", [&] { w.mnuMBackGround_Click(night); }, [](ParameterRecord& r) { r.backgroundName = "Night"; },
       [&] { return CheckedItems(w.mnuMBackGround) == std::vector<int>{night}; }},
      {"Busqueda en diskett (fichas)", [&] { w.mnuMTiles_Click(0); }, nullptr},
      {"ulvenor", [&] { w.mnuMTiles_Click(ulvenor); }, [](ParameterRecord& r) { r.tileSetName = "ulvenor"; },
       [&] { return CheckedItems(w.mnuMTiles) == std::vector<int>{ulvenor}; }},
      {"teahouse", [&] { w.mnuMMusic_Click(teahouse); },
       [](ParameterRecord& r) {
         // Choosing a piece changes two fields: it names the piece and also ends the random
         // choice, which would otherwise still be stored.
         r.randomMusic = kFalse;
         r.musicName = "teahouse";
       },
       [&] { return CheckedItems(w.mnuMMusic) == std::vector<int>{teahouse}; }},
      {"Musica Aleatoria", [&] { w.mnuMMusic_Click(0); }, [](ParameterRecord& r) { r.randomMusic = kTrue; },
       [&] { return CheckedItems(w.mnuMMusic) == std::vector<int>{0}; }},
      {"Musica (toolbar)", [&] { w.lblToolMusic_Click(0); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    SetDefaultParameters();
    // Copied before the click, so `change` describes only the difference the click should make to
    // the defaults.
    ParameterRecord expected = parameters;
    // With the file gone, a click that writes nothing leaves SavedBytes empty, and a click that
    // saves an unchanged record can be told apart from it.
    fs::remove(ParameterFilePath());
    c.click();
    if (c.change) {
      c.change(expected);
      // Comparing the whole encoded record also catches a click that alters a field it has no
      // business with.
      EXPECT_EQ(SavedBytes(), EncodeParameterRecord(expected));
    } else {
      EXPECT_EQ(SavedBytes(), "");
    }
    EXPECT_TRUE(c.shows());
  }
}

TEST_F(SettingsTest, ALanguageTranslatesTheWindowAtOnceButNotTheFolderItems) {
  const int spanish = ItemOf(frm->mnuMLanguageConfig, "Spanish");
  frm->mnuMLanguageConfig_Click(spanish);
  EXPECT_EQ(frm->mnuGame.Caption(), "Juego");
  EXPECT_EQ(frm->mnuMLanguageConfig(spanish).Caption(), "Spanish");
  // Finding "English" by its caption while the window is in Spanish works only because language
  // items keep their file names.
  frm->mnuMLanguageConfig_Click(ItemOf(frm->mnuMLanguageConfig, "English"));
  EXPECT_EQ(frm->mnuGame.Caption(), "Game");
  EXPECT_EQ(parameters.language, "English");
}

// The check mark goes to the item whose name is the stored language exactly;
// one stored in other letters finds its file, and so its texts, but checks
// no item.
TEST_F(SettingsTest, TheLanguageCheckMarkNeedsTheStoredNameInItsOwnLetters) {
  struct Case {
    const char* stored;
    bool checked;
  };
  for (const Case& c : {Case{"Spanish", true}, Case{"spanish", false}, Case{"SPANISH", false}}) {
    SCOPED_TRACE(c.stored);
    // The mark is set when the window is built, so each spelling needs the old window gone and a
    // new one prepared from the saved record.
    frm->Unload();
    hl_.Pump();
    SetDefaultParameters();
    parameters.language = c.stored;
    ASSERT_TRUE(SaveParameters());
    frm = &PrepareEdition(kBaseEdition);
    frm->Show();
    hl_.Pump();
    // Holds for all three spellings; only the mark below tells them apart.
    EXPECT_EQ(frm->mnuGame.Caption(), "Juego");
    const int spanish = ItemOf(frm->mnuMLanguageConfig, "Spanish");
    EXPECT_EQ(CheckedItems(frm->mnuMLanguageConfig), c.checked ? std::vector<int>{spanish} : std::vector<int>{});
  }
}

// A language file that names the folder items cannot change what the
// settings store: always the file's own name.
TEST_F(SettingsTest, AFolderItemStoresItsFileNameWhateverALanguageFileSays) {
  // The first item of each menu that comes from a folder.
  const int background = 3, tiles = 3, piece = 2;
  // Read before the language text is applied, so these are the names taken from the files.
  const std::string names[] = {frm->mnuMBackGround(background).Caption(), frm->mnuMTiles(tiles).Caption(),
                               frm->mnuMMusic(piece).Caption()};
  // Builds entries such as "mnuMBackGround(3)=Renamed". The click handlers store the item's
  // caption, so a caption changed here would end up in the settings.
  ApplyLanguageText(*frm, "FrmMain",
                    "mnuMBackGround(" + std::to_string(background) + ")=Renamed\r\nmnuMTiles(" +
                        std::to_string(tiles) + ")=Renamed\r\nmnuMMusic(" + std::to_string(piece) + ")=Renamed\r\n");
  frm->mnuMBackGround_Click(background);
  frm->mnuMTiles_Click(tiles);
  frm->mnuMMusic_Click(piece);
  EXPECT_EQ(parameters.backgroundName, names[0]);
  EXPECT_EQ(parameters.tileSetName, names[1]);
  EXPECT_EQ(parameters.musicName, names[2]);
  // Makes sure the comparisons above mean something: a file really called "Renamed" would let them
  // pass either way.
  EXPECT_NE(names[0], "Renamed");
}

TEST_F(SettingsTest, NadaKeepsTheRedPictureForTheSelection) {
  plat::PictureBox& sel = SpritesWindow().PicSel;
  // Item 2 is the red rectangle: the handler subtracts 2 and takes the first of its highlight
  // pictures.
  frm->mnuHighlight_Click(2);
  const plat::Picture red = sel.GetPicture();
  ASSERT_TRUE(red);
  plat::Picture file = plat::LoadPictureFile(plat::ProgramPath("\\MiscGFX\\RedHlight.gif"));
  ASSERT_TRUE(file);
  // The file was loaded a second time into another picture object, so a pixel is compared here;
  // the check after "Nada" can ask for the very same picture.
  EXPECT_EQ(red->At(0, 0), file->At(0, 0));
  frm->mnuHighlight_Click(0);
  EXPECT_EQ(parameters.highlightStyle, 0);
  EXPECT_EQ(sel.GetPicture(), red);
}

TEST_F(SettingsTest, ABackgroundShowsAtOnceAndATileSetReachesTheMemoryDecoys) {
  FrmSprites& sprites = SpritesWindow();
  frm->mnuMBackGround_Click(ItemOf(frm->mnuMBackGround, "Night"));
  plat::Picture night = plat::LoadPictureFile(plat::ProgramPath("\\BackGrounds\\Night.jpg"));
  ASSERT_TRUE(night);
  EXPECT_EQ(CleanWindow().PicClean.Canvas().At(400, 300), night->At(400, 300));
  // Read straight after the click, before a repaint can lay tiles over the new background.
  EXPECT_EQ(frm->PicMain.Canvas().At(400, 300), night->At(400, 300));
  frm->mnuMTiles_Click(ItemOf(frm->mnuMTiles, "ulvenor"));
  plat::Picture faces = plat::LoadPictureFile(plat::ProgramPath("\\Tilesets\\ulvenor.jpg"));
  ASSERT_TRUE(faces);
  EXPECT_EQ(sprites.PicTileSet.Canvas().At(27, 34), faces->At(27, 34));
  // Both sheets must hold the same picture, or the decoys of the extreme memory level would show
  // another tile set than the real faces.
  EXPECT_EQ(sprites.PicTileSetMemoryExtreme.GetPicture(), sprites.PicTileSet.GetPicture());
}

// A file removed after the menus were built: nothing the player sees or
// stored changes, and nothing fails; a language that cannot be used is
// told.
TEST_F(SettingsTest, AChoiceWhoseFileHasGoneChangesNothing) {
  FrmMain& w = *frm;
  FrmSprites& sprites = SpritesWindow();
  struct Case {
    const char* file;
    plat::ControlArray<plat::MenuItem>& menu;
    int item;
    std::function<void()> click;
    // The picture the choice would have replaced; a language has none, so its case compares null
    // with null.
    std::function<plat::Picture()> shown;
    bool told = false;
  };
  const int spanish = ItemOf(w.mnuMLanguageConfig, "Spanish");
  const int night = ItemOf(w.mnuMBackGround, "Night");
  const int ulvenor = ItemOf(w.mnuMTiles, "ulvenor");
  const Case cases[] = {
      {"Languages/Spanish.txt", w.mnuMLanguageConfig, spanish, [&] { w.mnuMLanguageConfig_Click(spanish); },
       [] { return plat::Picture(); }, true},
      {"BackGrounds/Night.jpg", w.mnuMBackGround, night, [&] { w.mnuMBackGround_Click(night); },
       [] { return CleanWindow().PicClean.GetPicture(); }},
      {"Tilesets/ulvenor.jpg", w.mnuMTiles, ulvenor, [&] { w.mnuMTiles_Click(ulvenor); },
       [&] { return sprites.PicTileSet.GetPicture(); }},
      {"MiscGFX/BlueHlight.gif", w.mnuHighlight, 4, [&] { w.mnuHighlight_Click(4); },
       [&] { return sprites.PicSel.GetPicture(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string before = SavedBytes();
    const std::string caption = w.mnuGame.Caption();
    const plat::Picture picture = c.shown();
    const std::vector<int> checked = CheckedItems(c.menu);
    // Takes away only the link. The files stay gone for the later cases, which is harmless as each
    // case names a different one.
    fs::remove(dir_ / c.file);
    std::string told;
    // Only the language case opens a box, and its answer has to be queued before the click.
    if (c.told) AnswerNextBox(told);
    c.click();
    if (c.told) {
      EXPECT_EQ(told, "This language file could not be read or holds no entry; the texts stay as they are:\r\nSpanish.txt");
    }
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(CheckedItems(c.menu), checked);
    EXPECT_EQ(c.shown(), picture);
    EXPECT_EQ(w.mnuGame.Caption(), caption);
  }
}

// A language file without a single entry is refused like a missing one.
TEST_F(SettingsTest, ALanguageFileWithoutEntriesKeepsTheCurrentLanguage) {
  FrmMain& w = *frm;
  const int spanish = ItemOf(w.mnuMLanguageConfig, "Spanish");
  // The folder's files are links into the run folder: write a file of its own.
  fs::remove(dir_ / "Languages/Spanish.txt");
  // A comment, a blank line and a line without an equals sign: the file can be read but yields no
  // entry.
  std::ofstream(dir_ / "Languages/Spanish.txt", std::ios::binary) << "# Spanish, to come\r\n\r\nno entry here\r\n";
  const std::string before = SavedBytes();
  const std::vector<int> checked = CheckedItems(w.mnuMLanguageConfig);
  const std::string caption = w.mnuGame.Caption();
  // A message text is noted as well as the menu caption, to show that the refused file did not
  // replace the loaded messages either.
  const std::string message = Message(7);
  std::string told;
  AnswerNextBox(told);
  w.mnuMLanguageConfig_Click(spanish);
  EXPECT_NE(told.find("could not be read or holds no entry; the texts stay as they are:\r\nSpanish.txt"), std::string::npos) << told;
  EXPECT_EQ(SavedBytes(), before);
  EXPECT_EQ(CheckedItems(w.mnuMLanguageConfig), checked);
  EXPECT_EQ(w.mnuGame.Caption(), caption);
  EXPECT_EQ(Message(7), message);
}

TEST_F(SettingsTest, TheMusicSwitchStartsAndStopsOnlyWithAMidiDevice) {
  frm->mnuMMusic_Click(ItemOf(frm->mnuMMusic, "teahouse"));
  commands.clear();
  for (Flag midi : {kFalse, kTrue}) {
    SCOPED_TRACE(midi);
    midiAvailable = midi;
    // Set directly, without a click, so that the first click always switches the music on and the
    // second off, whichever device state is tested.
    parameters.musicEnabled = kFalse;
    commands.clear();
    frm->mnuMConfig_Click(10);
    EXPECT_EQ(parameters.musicEnabled, kTrue);
    // Without a device the setting still changes, but nothing may be sent.
    EXPECT_EQ(commands.empty(), !midi);
    if (midi) {
      EXPECT_EQ(commands.back(), "play midi");
    }
    commands.clear();
    frm->mnuMConfig_Click(10);
    EXPECT_EQ(parameters.musicEnabled, kFalse);
    // The order counts: the piece is stopped before its alias is closed.
    EXPECT_EQ(commands, (midi ? std::vector<std::string>{"stop midi", "close midi"} : std::vector<std::string>{}));
  }
}

TEST_F(SettingsTest, APieceChosenWithTheMusicSwitchOffPlaysAtOnce) {
  parameters.musicEnabled = kFalse;
  frm->mnuMMusic_Click(ItemOf(frm->mnuMMusic, "moonpond"));
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "play midi");
  // The command before the last opens the piece under the alias "midi", which the final "play
  // midi" refers to.
  EXPECT_NE(commands[commands.size() - 2].find("moonpond.mid alias midi"), std::string::npos);
  // The poll does nothing unless this flag is set, so both it and the timer are needed for a next
  // piece to follow.
  EXPECT_EQ(musicPlaying, kTrue);
  EXPECT_TRUE(frm->TmrMidi.Enabled());
}

// The music poll of the running window: a piece that has ended is followed
// within its three seconds.
TEST_F(SettingsTest, APieceThatEndsIsFollowedWithinThreeSeconds) {
  frm->mnuMMusic_Click(ItemOf(frm->mnuMMusic, "teahouse"));
  commands.clear();
  hl_.Run(3000);
  // One poll falls into the three seconds, and the answer "playing" leads to no further command.
  EXPECT_EQ(commands, std::vector<std::string>{"STATUS midi MODE"});
  mode = "stopped";
  commands.clear();
  hl_.Run(3000);
  // The status query plus six commands that start the piece again, the last two opening and
  // playing it. The assertion guards the indexes used below.
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(commands[0], "STATUS midi MODE");
  EXPECT_NE(commands[5].find("teahouse.mid alias midi"), std::string::npos);
  EXPECT_EQ(commands[6], "play midi");
}

TEST_F(SettingsTest, TheToolbarMusicLabelStopsThenRestartsAndStoresNothing) {
  // Without a device the label would only flip `musicMuted` and send nothing.
  midiAvailable = kTrue;
  parameters.musicName = "lumbrae2";
  // Removed so that any save by either click would show up in the final check.
  fs::remove(ParameterFilePath());
  frm->lblToolMusic_Click(0);
  EXPECT_EQ(commands, (std::vector<std::string>{"stop midi", "close midi"}));
  EXPECT_EQ(frm->musicMuted, 1);
  commands.clear();
  frm->lblToolMusic_Click(0);
  EXPECT_EQ(frm->musicMuted, 0);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "play midi");
  EXPECT_EQ(SavedBytes(), "");
}

}  // namespace
