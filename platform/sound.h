// Sound output: wave effects and MIDI music through SDL2_mixer, shaped as
// the game calls them: a wave player that takes a file name and returns at
// once, device counts, and a small command-string interpreter for the MIDI
// sequencer.
//
// The mixer opens once, at the first call of any routine here (the game's
// device probe at start-up). Without a sound card the mixer stays closed:
// both device counts are 0, waves play nothing and every command fails with
// an error code; nothing is shown and nothing waits.
//
// MIDI goes through SDL2_mixer's built-in Timidity with the freepats
// patches; FluidSynth is kept out, since it reports neither length nor
// position and ends pieces late. When Timidity finds no configuration there
// is no MIDI device.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Opens the mixer when it is not open yet; false when there is no sound
// output. Later calls after a failure do not try again.
bool OpenSound();
// Frames of one output buffer: 512 at 44.1 kHz are about 12 ms, so a click
// is heard at once.
constexpr int kSoundBufferFrames = 512;
// Closes every piece, frees the cached waves and closes the mixer; the next
// call of a routine here opens it afresh (tests, the end of the program).
void CloseSound();

uint32_t waveOutGetNumDevs();
uint32_t midiOutGetNumDevs();

// PlaySound flags as the game passes them.
constexpr uint32_t SND_ASYNC = 0x0001;
constexpr uint32_t SND_FILENAME = 0x00020000;
// Starts the wave file on a free channel and returns at once; each file is
// read once and kept. False when nothing could be started.
bool PlaySound(const std::string& path, uint32_t flags);

// Error codes of the command-string interpreter (0 is success).
constexpr uint32_t MCIERR_UNRECOGNIZED_COMMAND = 261;
constexpr uint32_t MCIERR_HARDWARE = 262;
constexpr uint32_t MCIERR_INVALID_DEVICE_NAME = 263;
constexpr uint32_t MCIERR_MISSING_PARAMETER = 273;
constexpr uint32_t MCIERR_FILE_NOT_FOUND = 275;
constexpr uint32_t MCIERR_DUPLICATE_ALIAS = 289;
constexpr uint32_t MCIERR_INVALID_FILE = 296;
constexpr uint32_t MCIERR_SEQ_NOMIDIPRESENT = 343;

// Runs one command, letter case ignored in its words:
//   "open sequencer!<path> alias <alias>"  (the path may hold blanks)
//   "play <alias>", "stop <alias>", "close <alias>"
//   "status <alias> mode"                  (reply "playing" or "stopped")
// A reply is written over the start of *returnString, at most
// returnLength - 1 characters and a closing NUL, the rest kept; on an error
// the buffer is left as it was. Only one piece sounds at a time: playing one
// alias silences another.
uint32_t mciSendString(const std::string& command, std::string* returnString, size_t returnLength);

}  // namespace plat
