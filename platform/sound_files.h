// The shape of the sound files the game plays, checked before the mixer
// reads them: the mixer's readers trust the sizes a file declares (a wave
// chunk's length is allocated before it is read; a MIDI track that runs
// past the end of its file is read on without end, growing its event list
// until memory runs out). Only platform/sound.cpp calls these.
#pragma once
#include <cstddef>
#include <string>

namespace plat::sound_files {

// Effects are short: a few seconds even at CD quality.
constexpr size_t kMaxWaveBytes = 2u << 20;
// Below this rate the mixer's conversion to 44.1 kHz would multiply a
// small file many times over.
constexpr unsigned kMinWaveRate = 4000;
constexpr unsigned kMaxWaveRate = 384000;
constexpr size_t kMaxMidiBytes = 4u << 20;

// A RIFF WAVE file whose every chunk lies within the file, with a format
// chunk (one channel or more, a rate within the limits) and a data chunk.
bool WaveShapeOk(const std::string& bytes);
// A standard MIDI file (or one wrapped as RIFF RMID) whose header and every
// chunk lie within the file, holding the tracks its header counts, each a
// run of whole events that ends with its end-of-track event.
bool MidiShapeOk(const std::string& bytes);

}  // namespace plat::sound_files
