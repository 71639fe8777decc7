// Background music: one MIDI piece of the folder Musics at a time, under
// the sequencer alias "midi"; the main window's TmrMidi starts the next
// piece when one ends. Also the probe of the sound devices.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "rules/Flag.h"

// The sound services the music routines talk to. Until start-up installs
// the real ones there is no sound device (tests put recording fakes here).
struct SoundServices {
  std::function<uint32_t(const std::string& command, std::string* reply, size_t replyLength)> sendString;
  std::function<uint32_t()> waveDevices;
  std::function<uint32_t()> midiDevices;
};

extern SoundServices soundServices;

// True once a piece has started; never false again.
extern Flag musicPlaying;

// Starts a random piece of the music menu or the chosen one; on success sets
// musicPlaying and enables TmrMidi.
void PlayMusic();
// Stops and closes the running piece, then plays the file. True when
// playing started; a missing or unplayable file leaves the running piece on.
Flag PlayMidiFile(const std::string& path);
// Stops and closes the running piece; true when the stop succeeded.
Flag StopMidi();
// 1 for wave output, plus 2 for MIDI output.
int16_t DetectSoundDevices();

// The item of the music menu a random pick takes for a draw r in [0, 1):
// 2 to count - 1, or 0 when the menu lists no piece.
int RandomMusicItem(float r, int count);

// The real sound services, and the main window's sound hooks (start-up).
void InstallSoundServices();
// Asks the sound services for their devices once the start-up window waits
// for the player: opening the device can take a tenth of a second, which
// the click that starts the game would otherwise wait for.
void PrepareSoundDevices();
