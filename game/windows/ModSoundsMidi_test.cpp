// The music routines against a recording sequencer: the exact commands
// they send, what they make of the replies, and the random pick.
#include "windows/ModSoundsMidi.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ui_headless.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"

namespace fs = std::filesystem;

namespace {

// A sequencer that writes down every command and answers as told: a code
// per command (0 when not told) and the mode the status query reports.
struct RecordingSequencer {
  std::vector<std::string> commands;
  std::map<std::string, uint32_t> codes;
  std::string mode = "stopped";

  // Answers like a C call that fills a caller's buffer: the mode and a closing zero character
  // overwrite the front of the reply and the rest stays. For "playing" that is 8 characters. A
  // refused command leaves the reply untouched.
  uint32_t Send(const std::string& command, std::string* reply, size_t length) {
    commands.push_back(command);
    auto it = codes.find(command);
    uint32_t code = it == codes.end() ? 0 : it->second;
    if (code == 0 && reply && length > 0) reply->replace(0, mode.size() + 1, mode + '\0');
    return code;
  }
};

class MusicTest : public ::testing::Test {
 protected:
  // The services, the parameters and the program folder are shared by the whole process, so they
  // are saved before anything here changes them. The process id in the folder name keeps test runs
  // going on at the same time apart.
  void SetUp() override {
    savedServices_ = soundServices;
    savedParameters_ = parameters;
    savedFolder_ = plat::ProgramFolder();
    dir_ = fs::temp_directory_path() / ("korvane-music-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Musics");
    plat::SetProgramFolder(dir_.string());
    // The lambda holds a pointer to this fixture, so TearDown has to put the old services back
    // before the fixture is destroyed.
    soundServices.sendString = [this](const std::string& c, std::string* r, size_t n) {
      return sequencer_.Send(c, r, n);
    };
    musicPlaying = kFalse;
    frm_ = &CreateMainWindow(MainWindowDesign::Base);
    parameters.randomMusic = kFalse;
  }
  void TearDown() override {
    soundServices = savedServices_;
    parameters = savedParameters_;
    musicPlaying = kFalse;
    plat::ReleaseRandomSeed();
    plat::SetProgramFolder(savedFolder_);
    fs::remove_all(dir_);
  }

  // Pieces in the folder and in the music menu, from item 2 on.
  void AddPieces(const std::vector<std::string>& names) {
    int item = 2;
    for (const std::string& name : names) {
      std::ofstream(dir_ / "Musics" / (name + ".mid")) << "MThd";
      // The caption must equal the file name without its ending, since a random pick builds the
      // path from the caption.
      frm_->mnuMMusic.Load(item++).SetCaption(name);
    }
  }
  std::string Piece(const std::string& name) const { return plat::ProgramPath("\\Musics\\" + name + ".mid"); }
  // The commands of one successful start of a piece.
  std::vector<std::string> StartOf(const std::string& name) const {
    // Other tests pick commands out of this list by position: 0 is the trial open, 4 the open
    // under the playing alias.
    const std::string path = Piece(name);
    return {"open sequencer!" + path + " alias midicheck", "close midicheck", "stop midi", "close midi",
            "open sequencer!" + path + " alias midi", "play midi"};
  }

  // Declared first, so it is built before the other members and destroyed after them, and it
  // already stands when SetUp creates the main window.
  plat::Headless hl_;
  RecordingSequencer sequencer_;
  FrmMain* frm_ = nullptr;
  fs::path dir_;

 private:
  SoundServices savedServices_;
  ParameterRecord savedParameters_;
  std::string savedFolder_;
};

// The space in the name checks that such a piece passes the plain-name test and reaches the
// commands unchanged.
TEST_F(MusicTest, TheChosenPieceStartsWithItsCommandsAndArmsThePoll) {
  AddPieces({"moon pond", "tea"});
  parameters.musicName = "moon pond";
  PlayMusic();
  EXPECT_EQ(sequencer_.commands, StartOf("moon pond"));
  EXPECT_EQ(musicPlaying, kTrue);
  EXPECT_TRUE(frm_->TmrMidi.Enabled());
}

// Nothing that cannot be played touches the running piece or the poll.
TEST_F(MusicTest, APieceThatCannotStartLeavesTheMusicAsItWas) {
  AddPieces({"tea"});
  struct Case {
    const char* what;
    std::string musicName;
    std::string failing;  // the command the sequencer refuses
    std::vector<std::string> sent;
  };
  const std::string tea = Piece("tea");
  const std::vector<std::string> started = StartOf("tea");
  // The rows fail at ever later steps. The first three end before any command, the damaged file
  // ends at the trial open, so no stop is sent, and the refused play has sent all six commands but
  // still must not set the flag or the timer.
  const Case cases[] = {
      {"file gone", "gone", "", {}},
      {"not a plain name", "../tea", "", {}},
      {"no name", "", "", {}},
      {"damaged file", "tea", started[0], {started[0]}},
      {"play refused", "tea", "play midi", started},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sequencer_.commands.clear();
    // Without this the refusal set for one row would still hold in the next.
    sequencer_.codes.clear();
    if (!c.failing.empty()) sequencer_.codes[c.failing] = plat::MCIERR_INVALID_FILE;
    parameters.musicName = c.musicName;
    PlayMusic();
    EXPECT_EQ(sequencer_.commands, c.sent);
    EXPECT_EQ(musicPlaying, kFalse);
    EXPECT_FALSE(frm_->TmrMidi.Enabled());
  }
}

TEST_F(MusicTest, StopSendsStopAndCloseAndReportsTheStop) {
  // In the second round the stop is refused, yet the close must still follow; only the result
  // changes.
  for (uint32_t code : {0u, plat::MCIERR_INVALID_DEVICE_NAME}) {
    sequencer_.commands.clear();
    sequencer_.codes["stop midi"] = code;
    EXPECT_EQ(StopMidi(), ToFlag(code == 0));
    EXPECT_EQ(sequencer_.commands, (std::vector<std::string>{"stop midi", "close midi"}));
  }
}

TEST_F(MusicTest, ThePollRestartsAStoppedPieceInAnyLetterCaseAndNothingElse) {
  AddPieces({"tea"});
  parameters.musicName = "tea";
  struct Case {
    Flag playing;
    std::string mode;
    uint32_t statusCode;
    bool restarts;
  };
  // With musicPlaying false not even the status query is sent. A restart goes through the full
  // start of the chosen piece, trial open included.
  const Case cases[] = {
      {kFalse, "stopped", 0, false},
      {kTrue, "playing", 0, false},
      {kTrue, "stopped", 0, true},
      {kTrue, "Stopped", 0, true},
      {kTrue, "STOPPED", 0, true},
      // After a stop the alias is closed: the query fails and starts nothing.
      {kTrue, "stopped", plat::MCIERR_INVALID_DEVICE_NAME, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " " + std::to_string(c.playing) + " " + std::to_string(c.statusCode));
    musicPlaying = c.playing;
    sequencer_.commands.clear();
    sequencer_.mode = c.mode;
    // Set in every round, also to 0, so that a code from an earlier row cannot remain.
    sequencer_.codes["STATUS midi MODE"] = c.statusCode;
    frm_->TmrMidi_Timer();
    std::vector<std::string> expected;
    if (c.playing) expected.push_back("STATUS midi MODE");
    if (c.restarts)
      for (const std::string& command : StartOf("tea")) expected.push_back(command);
    EXPECT_EQ(sequencer_.commands, expected);
  }
}

TEST_F(MusicTest, ARandomPickTakesEveryPieceAndMayRepeatOne) {
  AddPieces({"a", "b", "c"});
  parameters.randomMusic = kTrue;
  // Names one fixed piece on purpose: hearing "a" and "c" as well shows that the random setting
  // takes precedence over the stored name.
  parameters.musicName = "b";
  plat::SeedRandomForTests(7);
  std::set<std::string> heard;
  bool repeated = false;
  std::string last;
  for (int i = 0; i < 60; ++i) {
    sequencer_.commands.clear();
    PlayMusic();
    // Six commands mean a complete start. The test has to stop here otherwise, because the next
    // line reads element 4.
    ASSERT_EQ(sequencer_.commands.size(), 6u);
    const std::string& open = sequencer_.commands[4];
    // The first round cannot count as a repeat, since last is still empty and an open command is
    // not.
    repeated = repeated || open == last;
    last = open;
    heard.insert(open);
  }
  EXPECT_EQ(heard, (std::set<std::string>{StartOf("a")[4], StartOf("b")[4], StartOf("c")[4]}));
  EXPECT_TRUE(repeated);
}

TEST_F(MusicTest, TheRandomItemCoversTheMenuEvenlyAndNothingWithoutPieces) {
  struct Case {
    float r;
    int count;
    int item;
  };
  // A count of 5 means 3 pieces in items 2 to 4, so the borders lie at thirds: 0.67 * 3 = 2.01
  // gives k = 3 and item 4. A draw of 1.0 would give k = 4 and is held at 3, again item 4. Counts
  // of 2 and 1 leave no piece and give 0.
  const Case cases[] = {
      {0.0f, 5, 2}, {0.33f, 5, 2}, {0.34f, 5, 3}, {0.66f, 5, 3}, {0.67f, 5, 4},
      {0.99999994f, 5, 4}, {0.5f, 3, 2},
      // A draw just below 1 that single precision rounds up.
      {1.0f, 5, 4}, {0.0f, 2, 0}, {0.7f, 2, 0}, {0.7f, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RandomMusicItem(c.r, c.count), c.item) << c.r << " of " << c.count;
}

TEST_F(MusicTest, RandomMusicWithNoPieceInTheFolderStartsNothing) {
  parameters.randomMusic = kTrue;
  // RandomMusicItem returns 0 here, ChosenPiece makes an empty name of it, and PlayMusic gives up
  // before the sequencer is reached.
  PlayMusic();
  EXPECT_TRUE(sequencer_.commands.empty());
  EXPECT_EQ(musicPlaying, kFalse);
}

TEST_F(MusicTest, SoundDevicesAddOneForWaveAndTwoForMidi) {
  // Two wave devices still add just 1: the sum tells which kinds are present, not how many devices
  // there are.
  for (uint32_t wave : {0u, 2u})
    for (uint32_t midi : {0u, 1u}) {
      soundServices.waveDevices = [wave] { return wave; };
      soundServices.midiDevices = [midi] { return midi; };
      EXPECT_EQ(DetectSoundDevices(), (wave ? 1 : 0) + (midi ? 2 : 0)) << wave << " " << midi;
    }
}

// The devices are asked for while the start-up window waits for the
// player, not by the click that loads the game.
TEST_F(MusicTest, TheDevicesAreAskedForOnceTheLoopWaitsForThePlayer) {
  int asked = 0;
  soundServices.waveDevices = [&] {
    ++asked;
    return 1u;
  };
  soundServices.midiDevices = [] { return 1u; };
  PrepareSoundDevices();
  // The query is only queued so far, and handling pending events must not run it.
  plat::DoEvents();
  EXPECT_EQ(asked, 0) << "a pump that does not wait leaves it";
  plat::Form splash;
  plat::CommandButton cmdContinue{&splash, "cmdContinue"};
  cmdContinue.Move(5, 5, 60, 20);
  // Stays -1 if the click never arrives, which tells that failure apart from a click that came
  // before the query (0).
  int askedAtTheClick = -1;
  cmdContinue.Click = [&] {
    askedAtTheClick = asked;
    // Closes the window so that ShowModal can return and the test can go on.
    splash.Unload();
  };
  // Has to be scripted beforehand, because ShowModal keeps control until the window is closed.
  hl_.Script({[&] { hl_.Click(cmdContinue); }});
  splash.ShowModal();
  // Exactly 1: the devices were asked for before the click was handled, and not a second time.
  EXPECT_EQ(askedAtTheClick, 1);
}

}  // namespace
