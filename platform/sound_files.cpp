/*
 * Walks the chunks of a wave or MIDI file held in memory and tells whether they fit in the bytes
 * at hand. Nothing is changed or kept between calls. WaveShapeOk steps through the RIFF chunks
 * itself and leaves the format fields to WaveFormatOk. MidiShapeOk finds the MIDI data, bare or
 * wrapped, and gives its range to StandardMidiOk, which has each track walked event by event
 * through a TrackReader.
 */
#include "platform/sound_files.h"

#include <cstdint>

#include "platform/byte_order.h"

namespace plat::sound_files {
namespace {

uint32_t LE(const std::string& b, size_t at, int count) { return LittleEndianAt(b, at, count); }
uint32_t BE(const std::string& b, size_t at, int count) { return BigEndianAt(b, at, count); }

// Fewer than four bytes left count as no match, but at must not lie past the end, where compare
// throws.
bool FourCc(const std::string& b, size_t at, const char* code) { return b.compare(at, 4, code) == 0; }

bool WaveFormatOk(const std::string& b, size_t at, uint32_t length) {
  // Comes before the fields are read: the caller has only shown that length bytes lie within the
  // file.
  if (length < 16) return false;
  const uint32_t channels = LE(b, at + 2, 2), rate = LE(b, at + 4, 4);
  return channels >= 1 && rate >= kMinWaveRate && rate <= kMaxWaveRate;
}

// ---- MIDI tracks: events as the format defines them, walked to the end

struct TrackReader {
  const std::string& b;
  size_t at;
  size_t end;

  bool Byte(uint8_t& value) {
    if (at >= end) return false;
    value = static_cast<uint8_t>(b[at++]);
    return true;
  }
  // A variable-length number: at most four bytes of seven bits.
  bool Number(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t byte = 0;
      if (!Byte(byte)) return false;
      // Seven bits per byte, highest first: 0x81 0x48 gives 1 * 128 + 72 = 200.
      value = (value << 7) | (byte & 0x7F);
      if (!(byte & 0x80)) return true;
    }
    return false;
  }
  bool Skip(uint32_t count) {
    if (count > end - at) return false;
    at += count;
    return true;
  }
  bool DataBytes(int count) {
    for (int i = 0; i < count; ++i) {
      uint8_t byte = 0;
      if (!Byte(byte) || (byte & 0x80)) return false;
    }
    return true;
  }
};

// One event after its delta time; ended is set by the end-of-track event.
bool ReadEvent(TrackReader& track, uint8_t& runningStatus, bool& ended) {
  uint8_t status = 0;
  if (!track.Byte(status)) return false;
  if (!(status & 0x80)) {
    // Running status: the byte read is the first data byte.
    if (runningStatus == 0) return false;
    // Put back so that DataBytes counts and checks it like any other data byte.
    --track.at;
    status = runningStatus;
  }
  if (status < 0xF0) {
    runningStatus = status;
    const uint8_t kind = status >> 4;
    // Program change (0xC) and channel pressure (0xD) carry one data byte, the other channel
    // events two.
    return track.DataBytes(kind == 0xC || kind == 0xD ? 1 : 2);
  }
  // System and meta events end running status, so the next channel event must name its status
  // again.
  runningStatus = 0;
  uint32_t length = 0;
  if (status == 0xF0 || status == 0xF7) return track.Number(length) && track.Skip(length);
  if (status != 0xFF) return false;
  uint8_t type = 0;
  if (!track.Byte(type) || (type & 0x80) || !track.Number(length) || !track.Skip(length)) return false;
  ended = type == 0x2F;
  return true;
}

bool TrackOk(const std::string& b, size_t at, size_t length) {
  TrackReader track{b, at, at + length};
  uint8_t runningStatus = 0;
  bool ended = false;
  // Each pass uses up bytes of the track or fails, so the loop ends even without an end-of-track
  // event.
  while (!ended) {
    uint32_t delta = 0;
    if (!track.Number(delta) || !ReadEvent(track, runningStatus, ended)) return false;
  }
  return true;
}

bool StandardMidiOk(const std::string& b, size_t at, size_t end) {
  if (end - at < 14 || !FourCc(b, at, "MThd")) return false;
  const uint32_t headerLength = BE(b, at + 4, 4);
  if (headerLength < 6 || headerLength > end - at - 8) return false;
  const uint32_t format = BE(b, at + 8, 2), tracks = BE(b, at + 10, 2);
  if (format > 2 || tracks == 0) return false;
  uint32_t found = 0;
  // Chunks of other kinds are stepped over uncounted, and the walk stops at the last counted
  // track, whatever follows it.
  for (size_t chunk = at + 8 + headerLength; found < tracks;) {
    if (end - chunk < 8) return false;
    const uint32_t length = BE(b, chunk + 4, 4);
    if (length > end - chunk - 8) return false;
    if (FourCc(b, chunk, "MTrk")) {
      if (!TrackOk(b, chunk + 8, length)) return false;
      ++found;
    }
    chunk += 8 + length;
  }
  return true;
}

}  // namespace

bool WaveShapeOk(const std::string& b) {
  if (b.size() < 12 || !FourCc(b, 0, "RIFF") || !FourCc(b, 8, "WAVE")) return false;
  bool format = false, data = false;
  for (size_t at = 12; b.size() - at >= 8;) {
    const uint32_t length = LE(b, at + 4, 4);
    if (length > b.size() - at - 8) return false;
    if (FourCc(b, at, "fmt ")) {
      if (!WaveFormatOk(b, at + 8, length)) return false;
      format = true;
    }
    data = data || FourCc(b, at, "data");
    // A chunk of odd length is followed by a pad byte.
    at += 8 + length + (length & 1);
    // A last chunk of odd length without its pad byte leaves at one past the end, where b.size() -
    // at would wrap to a huge number.
    if (at > b.size()) break;
  }
  return format && data;
}

bool MidiShapeOk(const std::string& b) {
  if (b.size() >= 12 && FourCc(b, 0, "RIFF") && FourCc(b, 8, "RMID")) {
    for (size_t at = 12; b.size() - at >= 8;) {
      const uint32_t length = LE(b, at + 4, 4);
      if (length > b.size() - at - 8) return false;
      if (FourCc(b, at, "data")) return StandardMidiOk(b, at + 8, at + 8 + length);
      at += 8 + length + (length & 1);
      if (at > b.size()) break;
    }
    return false;
  }
  return StandardMidiOk(b, 0, b.size());
}

}  // namespace plat::sound_files
