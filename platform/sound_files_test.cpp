// The shapes of wave and MIDI files that may reach the mixer, and the
// damaged ones that must not: sizes past the end of the file, tracks that
// never end, rates the mixer would blow up.
#include "platform/sound_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace plat::sound_files;

std::string LE(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string BE(uint32_t v, int n) {
  std::string s;
  for (int i = n - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// Adds no pad byte after data of odd length; a case that needs one appends it itself.
std::string Chunk(const std::string& id, const std::string& data) { return id + LE(data.size(), 4) + data; }

// Sixteen bytes describing 16-bit PCM, exactly the least that WaveFormatOk accepts.
std::string Format(uint32_t channels, uint32_t rate) {
  return LE(1, 2) + LE(channels, 2) + LE(rate, 4) + LE(rate * 2 * channels, 4) + LE(2 * channels, 2) + LE(16, 2);
}

// The RIFF length counts the WAVE id and the chunks, not the eight bytes before them.
std::string Wave(const std::string& chunks) { return "RIFF" + LE(4 + chunks.size(), 4) + "WAVE" + chunks; }

const std::string kSamples(200, '\x10');
// The length is given because the bytes hold NULs, at which a plain literal would end. The events
// are a program change with one data byte, a note on, the same note again by running status after
// a delta of 0x60 = 96, and the end of track.
const std::string kTrack = std::string("\x00\xC0\x10\x00\x90\x3C\x64\x60\x3C\x00\x00\xFF\x2F\x00", 14);

std::string Midi(uint32_t format, uint32_t tracks, const std::string& chunks) {
  return "MThd" + BE(6, 4) + BE(format, 2) + BE(tracks, 2) + BE(96, 2) + chunks;
}

std::string Track(const std::string& events) { return "MTrk" + BE(events.size(), 4) + events; }

TEST(SoundShapes, WavesWithEveryChunkInsideTheFileAndASoundFormat) {
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
  };
  // The headers before the samples take 12 + 8 + 16 + 8 = 44 bytes, so the file cut to 100 keeps
  // 56 of the 200 samples its data chunk declares. The three trailing bytes pass because fewer
  // than eight cannot begin a chunk.
  const Case cases[] = {
      {"plain", Wave(Chunk("fmt ", Format(1, 22050)) + Chunk("data", kSamples)), true},
      {"a list chunk of odd length first", Wave(Chunk("LIST", "INFOx") + '\0' + Chunk("fmt ", Format(2, 8000)) + Chunk("data", kSamples)), true},
      {"trailing bytes", Wave(Chunk("fmt ", Format(1, 44100)) + Chunk("data", kSamples)) + "xyz", true},
      {"data past the end", Wave(Chunk("fmt ", Format(1, 22050)) + "data" + LE(0xE0000320, 4) + kSamples), false},
      {"cut inside the data", Wave(Chunk("fmt ", Format(1, 22050)) + Chunk("data", kSamples)).substr(0, 100), false},
      {"no data", Wave(Chunk("fmt ", Format(1, 22050))), false},
      {"no format", Wave(Chunk("data", kSamples)), false},
      {"short format", Wave(Chunk("fmt ", Format(1, 22050).substr(0, 12)) + Chunk("data", kSamples)), false},
      {"no channel", Wave(Chunk("fmt ", Format(0, 22050)) + Chunk("data", kSamples)), false},
      {"a rate of 1 Hz", Wave(Chunk("fmt ", Format(1, 1)) + Chunk("data", kSamples)), false},
      {"AIFF", "FORM" + BE(4, 4) + "AIFF", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WaveShapeOk(c.bytes), c.ok) << c.name;
}

TEST(SoundShapes, MidiFilesOfWholeTracksThatEnd) {
  const std::string running = std::string("\x00\x90\x3C\x64\x10\x40\x64\x10\x3C\x00\x00\xFF\x2F\x00", 14);
  // The system exclusive length of 3 includes the closing 0xF7; a tempo event with three bytes
  // follows.
  const std::string sysex = std::string("\x00\xF0\x03\x7E\x09\xF7\x00\xFF\x51\x03\x07\xA1\x20\x00\xFF\x2F\x00", 17);
  const std::string smf = Midi(0, 1, Track(kTrack));
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
  };
  // Most damaged rows fail at a different check. The track cut to 10 bytes holds three whole
  // events, then has no delta left to read. The five-byte number is refused at its fourth byte,
  // which still announces another. The meta event claims 0x7F = 127 bytes with three left. The
  // wave is RIFF but not RMID, so it is read as a bare MIDI file and fails on its first four
  // bytes.
  const Case cases[] = {
      {"one track", smf, true},
      {"running status, system and meta events", Midi(1, 2, Track(running) + Track(sysex)), true},
      {"an unknown chunk between tracks", Midi(1, 2, Track(kTrack) + "XFIH" + BE(2, 4) + "ab" + Track(kTrack)), true},
      {"wrapped as RIFF RMID", "RIFF" + LE(4 + 8 + smf.size(), 4) + "RMID" + Chunk("data", smf), true},
      // The track claims 144 bytes in a file of 40.
      {"track past the end", Midi(0, 1, "MTrk" + BE(144, 4) + kTrack), false},
      {"track without its end", Midi(0, 1, Track(kTrack.substr(0, 10))), false},
      {"fewer tracks than counted", Midi(1, 3, Track(kTrack) + Track(kTrack)), false},
      {"no track", Midi(0, 0, ""), false},
      {"format 3", Midi(3, 1, Track(kTrack)), false},
      {"running status without a status", Midi(0, 1, Track(std::string("\x00\x3C\x64\x00\xFF\x2F\x00", 7))), false},
      {"a status byte as data", Midi(0, 1, Track(std::string("\x00\x90\x3C\x90\x00\xFF\x2F\x00", 8))), false},
      {"a number of five bytes", Midi(0, 1, Track(std::string("\xFF\xFF\xFF\xFF\x7F\xFF\x2F\x00", 8))), false},
      {"a meta event past its track", Midi(0, 1, Track(std::string("\x00\xFF\x01\x7F" "abc", 7))), false},
      {"header cut short", smf.substr(0, 10), false},
      {"a wave", Wave(Chunk("fmt ", Format(1, 22050)) + Chunk("data", kSamples)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(MidiShapeOk(c.bytes), c.ok) << c.name;
}

}  // namespace
