// Little-endian writers for the binary file headers we make (BMP, WAV).
#pragma once
#include <cstdint>
#include <string>

namespace gen {

inline void Put16(std::string& s, uint32_t v) {
  s.push_back(char(v & 255));
  s.push_back(char((v >> 8) & 255));
}

inline void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace gen
