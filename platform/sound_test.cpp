// The sound layer through the real mixer, on SDL's disk driver: what the
// player would hear lands in a raw file that the tests read back.
#include "platform/sound.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Appends the low 16 bits of v, low byte first as RIFF files want them; higher bits are dropped.
// 22050 is 0x5622 and goes out as 22 56.
void Put16(std::string& out, uint32_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutBig32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

// A mono 16-bit tone of the given length.
std::string ToneWave(double seconds) {
  const int rate = 22050;
  const int frames = static_cast<int>(seconds * rate);
  std::string data;
  // The sample goes through int16_t on its way to uint16_t, because turning a negative double
  // straight into an unsigned type is undefined. The peak of 12000 is far above the 300 that
  // CloseAndListen counts as loud.
  for (int i = 0; i < frames; ++i)
    Put16(data, static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / rate))));
  std::string out = "RIFF";
  // The size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data chunk's
  // header and the samples. A tone of 0.3 s has 6615 frames, so 13230 data bytes and a size of
  // 13266.
  Put32(out, 36 + data.size());
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, rate);
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, data.size());
  return out + data;
}

// One organ note of one second (120 beats a minute, 480 ticks a beat).
std::string OneNoteMidi() {
  // The lengths are given because the strings hold zero bytes, at which a plain literal would end.
  // The note goes off after the delta 87 40, which is 7 * 128 + 64 = 960 ticks: two beats of 480,
  // or one second. No tempo is set, so the standard's 120 beats a minute hold.
  const std::string track = std::string("\x00\xC0\x10", 3) + std::string("\x00\x90\x3C\x64", 4) +
                            std::string("\x87\x40\x80\x3C\x00", 5) + std::string("\x00\xFF\x2F\x00", 4);
  std::string out = "MThd";
  PutBig32(out, 6);
  out += std::string("\x00\x00\x00\x01\x01\xE0", 6);
  out += "MTrk";
  PutBig32(out, track.size());
  return out + track;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The span of the output that is not silent, in seconds.
struct Heard {
  double start = 0;
  double length = 0;
};

// Each test starts with no mixer open, in a fresh folder holding one wave and one MIDI piece; a
// test that needs other variables sets them through Remember before its first sound call.
class DiskSound : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("korvane-sound-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Remember("SDL_AUDIODRIVER", "disk");
    Remember("SDL_DISKAUDIOFILE", (dir_ / "out.raw").string());
    // SDL reads the driver name when its audio starts, so a mixer left open would go on with the
    // old one.
    plat::CloseSound();
    WriteFile(dir_ / "tone.wav", ToneWave(0.3));
    WriteFile(dir_ / "short piece.mid", OneNoteMidi());
  }
  void TearDown() override {
    // The mixer goes first: it writes out.raw into the folder that is removed below.
    plat::CloseSound();
    // Newest first, so a variable set twice ends as it began.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      const auto& [name, value] = *it;
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    fs::remove_all(dir_);
  }

  void Remember(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied before setenv, which may overwrite the memory getenv points to.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Closes the mixer so that the raw file is complete, then finds the
  // first and the last loud sample.
  Heard CloseAndListen() {
    // The format has to be asked for while the mixer is open; the result 1 says it was opened
    // exactly once.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(format, AUDIO_S16SYS);
    plat::CloseSound();
    std::string raw;
    EXPECT_TRUE(plat::ReadFileBytes(PathOf("out.raw"), raw));
    // The disk driver writes bare samples with no header, and AUDIO_S16SYS is this machine's byte
    // order, so the bytes can be read as int16_t in place.
    const int16_t* samples = reinterpret_cast<const int16_t*>(raw.data());
    const size_t count = raw.size() / 2;
    std::optional<size_t> first, last;
    for (size_t i = 0; i < count; ++i)
      if (std::abs(samples[i]) > 300) {
        if (!first) first = i;
        last = i;
      }
    if (!first || rate == 0 || channels == 0) return {};
    // Samples of the channels alternate, so an index advances rate * channels a second. At 44100
    // Hz in stereo that is 88200, and a distance of 26460 samples is 0.3 s.
    const double perSecond = double(rate) * channels;
    return {*first / perSecond, (*last - *first) / perSecond};
  }

  std::string Status(const std::string& alias) {
    // The reply is cut at its first zero byte; without one, the whole buffer with its blanks is
    // returned and fails the caller's comparison.
    std::string buffer(16, ' ');
    EXPECT_EQ(plat::mciSendString("STATUS " + alias + " MODE", &buffer, 15), 0u);
    return buffer.substr(0, buffer.find('\0'));
  }

  fs::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DiskSound, AWaveIsHeardForItsLengthAndIsReadOnce) {
  ASSERT_EQ(plat::waveOutGetNumDevs(), 1u);
  ASSERT_TRUE(plat::PlaySound(PathOf("tone.wav"), plat::SND_ASYNC | plat::SND_FILENAME));
  const auto first = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // The file is kept after its first use: gone from the folder, it still plays.
  fs::remove(dir_ / "tone.wav");
  EXPECT_TRUE(plat::PlaySound(PathOf("tone.wav"), plat::SND_ASYNC | plat::SND_FILENAME));
  // The gap is measured, not taken as 600 ms, since a sleep may last longer on a busy machine.
  // With a gap of 0.6 s the loud span runs to about 0.9 s.
  const double gap = std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
  EXPECT_FALSE(plat::PlaySound(PathOf("never there.wav"), plat::SND_ASYNC | plat::SND_FILENAME));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Heard heard = CloseAndListen();
  // Two tones of 0.3 s, the second as long after the first as the calls were.
  EXPECT_NEAR(heard.length, gap + 0.3, 0.1);
}

// A loud 16-bit AIFF, a format the mixer could read too.
std::string ToneAiff() {
  const int frames = 2205;
  std::string samples;
  for (int i = 0; i < frames; ++i) samples += (i / 20) % 2 ? std::string("\x60\x00", 2) : std::string("\xA0\x00", 2);
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  std::string comm = std::string("\x00\x01", 2) + be32(frames) + std::string("\x00\x10", 2) +
                     std::string("\x40\x0E\xAC\x44\x00\x00\x00\x00\x00\x00", 10);  // 44100 Hz
  std::string ssnd = be32(0) + be32(0) + samples;
  std::string body = "AIFF" + std::string("COMM") + be32(comm.size()) + comm + "SSND" + be32(ssnd.size()) + ssnd;
  return "FORM" + be32(body.size()) + body;
}

// Effects are wave files and music is MIDI: a file of another kind is
// never handed to the mixer's other readers, whatever its name says.
TEST_F(DiskSound, OnlyWaveFilesPlayAsEffectsAndOnlyMidiFilesAsMusic) {
  WriteFile(dir_ / "aiff.wav", ToneAiff());
  WriteFile(dir_ / "midi.wav", OneNoteMidi());
  WriteFile(dir_ / "text.wav", "RIFF, but no wave");
  WriteFile(dir_ / "aiff.mid", ToneAiff());
  WriteFile(dir_ / "wave.mid", ToneWave(0.1));
  for (const char* name : {"aiff.wav", "midi.wav", "text.wav"})
    EXPECT_FALSE(plat::PlaySound(PathOf(name), plat::SND_ASYNC | plat::SND_FILENAME)) << name;
  EXPECT_TRUE(plat::PlaySound(PathOf("tone.wav"), plat::SND_ASYNC | plat::SND_FILENAME));
  for (const char* name : {"aiff.mid", "wave.mid"})
    EXPECT_EQ(plat::mciSendString("open sequencer!" + PathOf(name) + " alias a", nullptr, 0), plat::MCIERR_INVALID_FILE)
        << name;
  // A refused open must not keep its alias: a was named in both refused commands above and is free
  // here.
  EXPECT_EQ(plat::mciSendString("open sequencer!" + PathOf("short piece.mid") + " alias a", nullptr, 0), 0u);
  EXPECT_EQ(plat::mciSendString("close a", nullptr, 0), 0u);
}

TEST_F(DiskSound, AMidiPieceWithABlankInItsNamePlaysToItsEndAndThenReportsStopped) {
  ASSERT_EQ(plat::midiOutGetNumDevs(), 1u);
  ASSERT_EQ(plat::mciSendString("open sequencer!" + PathOf("short piece.mid") + " alias midi", nullptr, 0), 0u);
  EXPECT_EQ(Status("midi"), "stopped");
  ASSERT_EQ(plat::mciSendString("play midi", nullptr, 0), 0u);
  EXPECT_EQ(Status("midi"), "playing");
  // Trying another piece under an alias of its own leaves this one playing.
  ASSERT_EQ(plat::mciSendString("open sequencer!" + PathOf("short piece.mid") + " alias other", nullptr, 0), 0u);
  ASSERT_EQ(plat::mciSendString("close other", nullptr, 0), 0u);
  EXPECT_EQ(Status("midi"), "playing");
  auto start = std::chrono::steady_clock::now();
  // The limit of 6 s lets a piece that never ends fail the check below instead of hanging the
  // test.
  while (Status("midi") == "playing" && std::chrono::steady_clock::now() - start < std::chrono::seconds(6))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(Status("midi"), "stopped");
  // The note lasts one second and the clock starts a little after play, hence 0.8; the upper bound
  // leaves room for the sound to fade out.
  EXPECT_GT(played, 0.8);
  EXPECT_LT(played, 3.0);
  EXPECT_EQ(plat::mciSendString("close midi", nullptr, 0), 0u);
  Heard heard = CloseAndListen();
  EXPECT_GT(heard.length, 0.7);
  EXPECT_LT(heard.length, 3.0);
}

TEST_F(DiskSound, EveryFailingCommandHasItsErrorCodeAndLeavesTheReplyAlone) {
  std::string piece = PathOf("short piece.mid");
  // 20 of the piece's 38 bytes: the 14 of the header are whole, the track chunk breaks off inside
  // its length.
  WriteFile(dir_ / "cut.mid", OneNoteMidi().substr(0, 20));
  WriteFile(dir_ / "noise.mid", "not a piece of music at all");
  WriteFile(dir_ / "tone.mid", ToneWave(0.1));
  struct Case {
    std::string command;
    uint32_t code;
  };
  // The rows run in order on the same open devices: b is opened midway, is still open when the
  // alias B, which differs in case alone, is refused, and is gone at the second close.
  const Case cases[] = {
      {"play nobody", plat::MCIERR_INVALID_DEVICE_NAME},
      {"stop nobody", plat::MCIERR_INVALID_DEVICE_NAME},
      {"close nobody", plat::MCIERR_INVALID_DEVICE_NAME},
      {"STATUS nobody MODE", plat::MCIERR_INVALID_DEVICE_NAME},
      {"open sequencer!" + PathOf("missing.mid") + " alias a", plat::MCIERR_FILE_NOT_FOUND},
      {"open sequencer!" + PathOf("cut.mid") + " alias a", plat::MCIERR_INVALID_FILE},
      {"open sequencer!" + PathOf("noise.mid") + " alias a", plat::MCIERR_INVALID_FILE},
      {"open sequencer!" + PathOf("tone.mid") + " alias a", plat::MCIERR_INVALID_FILE},
      // A piece that did not open cannot be played.
      {"play a", plat::MCIERR_INVALID_DEVICE_NAME},
      {"open sequencer!" + piece + " alias b", 0},
      {"open sequencer!" + piece + " alias B", plat::MCIERR_DUPLICATE_ALIAS},
      {"open sequencer!" + piece, plat::MCIERR_MISSING_PARAMETER},
      {"open waveaudio!" + piece + " alias c", plat::MCIERR_UNRECOGNIZED_COMMAND},
      {"pause b", plat::MCIERR_UNRECOGNIZED_COMMAND},
      {"", plat::MCIERR_UNRECOGNIZED_COMMAND},
      {"close b", 0},
      {"close b", plat::MCIERR_INVALID_DEVICE_NAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Blanks show any write to the reply. The rows that succeed, open and close, must leave them
    // too.
    std::string buffer(16, ' ');
    EXPECT_EQ(plat::mciSendString(c.command, &buffer, 15), c.code);
    EXPECT_EQ(buffer, std::string(16, ' '));
  }
}

TEST_F(DiskSound, WithoutATimidityConfigurationThereIsNoMidiButWavesStillPlay) {
  Remember("TIMIDITY_CFG", PathOf("no such.cfg"));
  EXPECT_EQ(plat::midiOutGetNumDevs(), 0u);
  EXPECT_EQ(plat::waveOutGetNumDevs(), 1u);
  EXPECT_EQ(plat::mciSendString("open sequencer!" + PathOf("short piece.mid") + " alias midi", nullptr, 0),
            plat::MCIERR_SEQ_NOMIDIPRESENT);
  EXPECT_NE(plat::mciSendString("play midi", nullptr, 0), 0u);
  EXPECT_TRUE(plat::PlaySound(PathOf("tone.wav"), plat::SND_ASYNC | plat::SND_FILENAME));
}

TEST_F(DiskSound, WithoutASoundCardEverythingIsSilentAndSaysSo) {
  // SetUp has saved this variable already, so saved_ now holds it twice: first the value from
  // outside, then "disk". TearDown walks backwards, puts "disk" back and then the outside value.
  Remember("SDL_AUDIODRIVER", "no-such-driver");
  EXPECT_EQ(plat::waveOutGetNumDevs(), 0u);
  EXPECT_EQ(plat::midiOutGetNumDevs(), 0u);
  EXPECT_FALSE(plat::PlaySound(PathOf("tone.wav"), plat::SND_ASYNC | plat::SND_FILENAME));
  EXPECT_EQ(plat::mciSendString("open sequencer!" + PathOf("short piece.mid") + " alias midi", nullptr, 0),
            plat::MCIERR_SEQ_NOMIDIPRESENT);
  EXPECT_EQ(plat::mciSendString("STATUS midi MODE", nullptr, 0), plat::MCIERR_INVALID_DEVICE_NAME);
}

}  // namespace
