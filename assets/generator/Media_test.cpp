// Every tune parses as a Standard MIDI File of one to three minutes that
// uses only instruments the installed patch set has; every sound effect is
// a PCM wave the mixer plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "assets/generator/AssetTable.h"
#include "assets/generator/Midi.h"
#include "assets/generator/Sounds.h"
#include "platform/files.h"

namespace {

// An unset variable or unreadable file marks the test as failed but does not stop it; the caller
// goes on with whatever bytes came back.
std::string ReadRun(const std::string& relative) {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  std::string bytes;
  EXPECT_TRUE(dir && plat::ReadFileBytes(std::string(dir) + "/" + relative, bytes)) << relative;
  return bytes;
}

// Reads n bytes, highest first, as MIDI stores its numbers: 01 E0 gives 480. Reading past the end
// throws, through at().
uint32_t BE(const std::string& s, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | uint8_t(s.at(at + size_t(i)));
  return v;
}
// The same with the lowest byte first, as RIFF files store theirs.
uint32_t LE(const std::string& s, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | uint8_t(s.at(at + size_t(i)));
  return v;
}

struct MidiInfo {
  bool ok = false;
  std::string error;
  int format = -1, tracks = 0, division = 0, notes = 0;
  // 500000 microseconds per quarter, or 120 beats a minute, is the tempo MIDI assumes until a file
  // sets one.
  uint32_t tempo = 500000, lastTick = 0;
  std::set<int> programs;
  // Applies the last tempo read to the whole piece, so it holds for files with a single tempo.
  double Seconds() const { return double(lastTick) / division * tempo / 1e6; }
};

// A strict reader: chunk lengths must add up and every track must end with
// its end-of-track event.
MidiInfo ParseMidi(const std::string& s) {
  MidiInfo info;
  auto fail = [&](const std::string& why) {
    info.error = why;
    return info;
  };
  if (s.size() < 14 || s.compare(0, 4, "MThd") != 0 || BE(s, 4, 4) != 6) return fail("no header");
  info.format = int(BE(s, 8, 2));
  int declared = int(BE(s, 10, 2));
  info.division = int(BE(s, 12, 2));
  size_t at = 14;
  while (at < s.size()) {
    if (at + 8 > s.size() || s.compare(at, 4, "MTrk") != 0) return fail("bad chunk");
    // The length counts the bytes after the eight of the chunk's own header.
    size_t end = at + 8 + BE(s, at + 4, 4);
    if (end > s.size()) return fail("track past the end");
    size_t p = at + 8;
    uint32_t tick = 0;
    uint8_t status = 0;
    bool ended = false;
    while (p < end && !ended) {
      uint32_t delta = 0;
      uint8_t b;
      // Delta times come in groups of seven bits, the high bit meaning that more follow: 83 60 is
      // 3 * 128 + 96 = 480.
      do {
        b = uint8_t(s.at(p++));
        delta = (delta << 7) | (b & 0x7F);
      } while (b & 0x80);
      tick += delta;
      uint8_t first = uint8_t(s.at(p));
      // Running status: a first byte below 0x80 is already data, so the last status stays in force
      // and p does not move.
      if (first & 0x80) status = first, ++p;
      if (status == 0xFF) {
        uint8_t type = uint8_t(s.at(p++));
        uint32_t len = 0;
        do {
          b = uint8_t(s.at(p++));
          len = (len << 7) | (b & 0x7F);
        } while (b & 0x80);
        if (type == 0x51) info.tempo = BE(s, p, 3);
        if (type == 0x2F) ended = true;
        p += len;
        // A meta event ends running status. Data that follows without a new status byte then has
        // kind 0 and is refused below.
        status = 0;
      } else {
        int kind = status >> 4;
        if (kind < 8) return fail("data without status");
        // Program change and channel pressure carry one data byte, the other channel messages two.
        int dataBytes = (kind == 0xC || kind == 0xD) ? 1 : 2;
        if (kind == 0xC) info.programs.insert(uint8_t(s.at(p)));
        // A note-on with velocity 0 means note-off, so it is not counted.
        if (kind == 9 && uint8_t(s.at(p + 1)) > 0) ++info.notes;
        p += size_t(dataBytes);
      }
      info.lastTick = std::max(info.lastTick, tick);
    }
    // The end event must be the track's last bytes: anything after it leaves p short of end.
    if (!ended || p != end) return fail("track without its end");
    ++info.tracks;
    at = end;
  }
  if (info.tracks != declared) return fail("track count");
  info.ok = true;
  return info;
}

TEST(GeneratedMusic, PiecesParseAndLastOneToThreeMinutes) {
  // Melodic programs of Debian's freepats bank 0.
  const std::set<int> freepats = {0,  1,  2,  4,  5,  6,  7,  8,  9,  13, 14, 15, 16, 19, 21, 23, 24, 25, 26, 27,
                                  28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 40, 42, 44, 45, 46, 47, 48, 53, 56, 57,
                                  58, 59, 60, 61, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 79, 80, 84,
                                  88, 94, 95, 98, 101, 102, 104, 114, 115};
  for (const std::string& file : gen::MusicFiles()) {
    SCOPED_TRACE(file);
    MidiInfo m = ParseMidi(ReadRun(file));
    // Stops here on a bad file, as the figures below mean nothing unless the whole file parsed.
    ASSERT_TRUE(m.ok) << m.error;
    EXPECT_EQ(m.format, 1);
    EXPECT_GE(m.tracks, 2);
    EXPECT_GT(m.notes, 100);
    EXPECT_GE(m.Seconds(), 60.0);
    EXPECT_LE(m.Seconds(), 180.0);
    for (int program : m.programs) EXPECT_TRUE(freepats.count(program)) << "program " << program;
  }
}

TEST(GeneratedMusic, ReaderRejectsBrokenFiles) {
  gen::MidiSong song;
  song.bpm = 120;
  // Two quarter notes end at tick 960; at 480 ticks per quarter and 120 beats a minute that is one
  // second. The encoder adds a tempo track of its own, hence two tracks.
  song.tracks.push_back({"T", 0, 0, 100, 64, 40, {{0, 480, 60, 90}, {480, 480, 64, 90}}});
  std::string good = gen::EncodeMidi(song);
  MidiInfo m = ParseMidi(good);
  ASSERT_TRUE(m.ok) << m.error;
  EXPECT_EQ(m.tracks, 2);
  EXPECT_EQ(m.notes, 2);
  EXPECT_DOUBLE_EQ(m.Seconds(), 1.0);
  EXPECT_FALSE(ParseMidi(good.substr(0, good.size() - 4)).ok);  // end-of-track cut off
  // Byte 11 is the low byte of the header's track count, so the file now declares three tracks and
  // holds two.
  std::string wrongCount = good;
  wrongCount[11] = 3;
  EXPECT_FALSE(ParseMidi(wrongCount).ok);
}

TEST(GeneratedMusic, CompositionIsTheSameEveryTime) {
  auto a = gen::ComposePieces(), b = gen::ComposePieces();
  ASSERT_EQ(a.size(), 4u);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(gen::EncodeMidi(a[i].song), gen::EncodeMidi(b[i].song));
  EXPECT_EQ(a[0].fileName, "lumbrae2");
}

TEST(GeneratedSounds, WavesArePcmMono16Bit) {
  std::set<std::string> contents;
  for (const std::string& file : gen::SoundFiles()) {
    SCOPED_TRACE(file);
    std::string s = ReadRun(file);
    ASSERT_GE(s.size(), 44u);
    EXPECT_EQ(s.substr(0, 4), "RIFF");
    EXPECT_EQ(LE(s, 4, 4), s.size() - 8);
    EXPECT_EQ(s.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LE(s, 16, 4), 16u);
    EXPECT_EQ(LE(s, 20, 2), 1u);  // PCM
    EXPECT_EQ(LE(s, 22, 2), 1u);  // mono
    uint32_t rate = LE(s, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100);
    EXPECT_EQ(LE(s, 28, 4), rate * 2);
    EXPECT_EQ(LE(s, 32, 2), 2u);
    EXPECT_EQ(LE(s, 34, 2), 16u);
    EXPECT_EQ(s.substr(36, 4), "data");
    uint32_t data = LE(s, 40, 4);
    // Together with the 44 header bytes the samples make up the whole file, so no other chunk may
    // follow them.
    EXPECT_EQ(data + 44, s.size());
    double seconds = double(data) / 2 / rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 1.0);
    // The set drops equal contents, so its size falls below the number of files if two match.
    contents.insert(s);
  }
  EXPECT_EQ(contents.size(), gen::SoundFiles().size()) << "two sounds are the same";
}

TEST(GeneratedSounds, SamplesAreClippedNotWrapped) {
  std::string s = gen::EncodeWav({2.0f, -2.0f, 0.0f, 0.5f});
  ASSERT_EQ(s.size(), 44u + 8);
  EXPECT_EQ(int16_t(LE(s, 44, 2)), 32767);
  // The scale is 32767 both ways, so the lowest sample is -32767, not -32768. Below, 0.5 gives
  // 16383.5, which rounds up to 16384.
  EXPECT_EQ(int16_t(LE(s, 46, 2)), -32767);
  EXPECT_EQ(int16_t(LE(s, 48, 2)), 0);
  EXPECT_EQ(int16_t(LE(s, 50, 2)), 16384);
}

}  // namespace
