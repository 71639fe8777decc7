// A small Standard MIDI File writer (format 1) and the game's own pieces.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct MidiNote {
  uint32_t start, length;  // ticks
  uint8_t key, velocity;
};

struct MidiTrack {
  std::string name;
  uint8_t channel = 0, program = 0, volume = 100, pan = 64, reverb = 40;
  std::vector<MidiNote> notes;
};

struct MidiSong {
  uint16_t ticksPerQuarter = 480;
  int bpm = 90;
  std::string title;
  std::vector<MidiTrack> tracks;
};

// Track 0 holds the tempo and metre; each instrument gets a track of its own.
std::string EncodeMidi(const MidiSong& song);

struct Piece {
  std::string fileName;  // without ".mid"
  MidiSong song;
};
// The four pieces, composed from fixed seeds so every build writes the same.
std::vector<Piece> ComposePieces();

}  // namespace gen
