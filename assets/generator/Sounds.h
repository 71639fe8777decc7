// Synthesised sound effects as 16-bit mono PCM wave files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

constexpr int kSampleRate = 22050;

std::string EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

std::vector<float> SelectSound();  // a short bright tick
std::vector<float> NoFreeSound();  // a low double buzz: not allowed
std::vector<float> RemoveSound();  // a rising three-note chime

}  // namespace gen
