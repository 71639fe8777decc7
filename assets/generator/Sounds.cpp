/*
 * Builds three short effects from decaying sine tones and writes them as wave files. Each sound
 * function allocates a silent float buffer of its full length and mixes tones into it with
 * AddTone. EncodeWav then turns the floats into 16-bit samples behind a 44-byte header.
 */
#include "assets/generator/Sounds.h"

#include <algorithm>
#include <cmath>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"

namespace gen {
namespace {

constexpr float kTwoPi = 6.28318531f;

// Low byte first, as RIFF requires, whatever the byte order of the host.
void Put16(std::string& s, uint32_t v) {
  s.push_back(char(v & 255));
  s.push_back(char((v >> 8) & 255));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

std::vector<float> Silence(float seconds) { return std::vector<float>(size_t(seconds * kSampleRate), 0.0f); }

// Adds a decaying tone with a few harmonics, starting at `start` seconds.
void AddTone(std::vector<float>& out, float start, float freq, float length, float gain, float decay,
             const std::vector<float>& harmonics) {
  size_t first = size_t(start * kSampleRate);
  size_t n = size_t(length * kSampleRate);
  // The buffer never grows: a tone running past its end is cut off there.
  for (size_t i = 0; i < n && first + i < out.size(); ++i) {
    float t = float(i) / kSampleRate;
    // Ramps of 4 ms in and 10 ms out keep the tone from clicking at its ends.
    float attack = std::min(1.0f, t / 0.004f);
    float release = std::min(1.0f, (length - t) / 0.01f);
    float env = attack * release * std::exp(-t * decay);
    float v = 0;
    // Entry h scales the multiple h + 1 of freq, so a zero entry skips that harmonic.
    for (size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * std::sin(kTwoPi * freq * float(h + 1) * t);
    out[first + i] += gain * env * v;
  }
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int rate) {
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::string s = "RIFF";
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, uint32_t(rate));
  Put32(s, uint32_t(rate * 2));
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (float v : samples) {
    // Overlapping tones add up and may pass 1, so clamp before scaling; otherwise the 16-bit value
    // would wrap.
    long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(s, uint32_t(q) & 0xFFFF);
  }
  return s;
}

std::vector<float> SelectSound() {
  auto out = Silence(0.09f);
  AddTone(out, 0, 1318.5f, 0.09f, 0.45f, 45, {1.0f, 0.35f, 0.1f});
  AddTone(out, 0, 2637.0f, 0.03f, 0.2f, 120, {1.0f});
  return out;
}

std::vector<float> NoFreeSound() {
  auto out = Silence(0.3f);
  // Two short low notes, the second lower, with odd harmonics for a buzz.
  AddTone(out, 0.0f, 196.0f, 0.12f, 0.35f, 10, {1.0f, 0, 0.45f, 0, 0.25f, 0, 0.12f});
  AddTone(out, 0.15f, 164.8f, 0.15f, 0.35f, 10, {1.0f, 0, 0.45f, 0, 0.25f, 0, 0.12f});
  return out;
}

std::vector<float> RemoveSound() {
  auto out = Silence(0.45f);
  const float notes[] = {783.99f, 987.77f, 1174.66f};  // G, B, D: bright and settled
  // Starts at 0, 0.06 and 0.12 s with lengths 0.45, 0.39 and 0.33 s, so all three end with the
  // buffer.
  for (int i = 0; i < 3; ++i) AddTone(out, i * 0.06f, notes[i], 0.45f - i * 0.06f, 0.28f, 9, {1.0f, 0.25f, 0.08f});
  return out;
}

void WriteSounds(const std::string& root) {
  WriteOutput(root, "select.wav", EncodeWav(SelectSound()));
  WriteOutput(root, "NoFree.wav", EncodeWav(NoFreeSound()));
  WriteOutput(root, "Remove.wav", EncodeWav(RemoveSound()));
}

}  // namespace gen
