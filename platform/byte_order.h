// Whole numbers stored in a file's bytes, for the readers of outside files.
// The caller has checked that the bytes are there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// count bytes (1 to 4) from at, lowest first.
inline uint32_t LittleEndianAt(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// count bytes (1 to 4) from at, highest first.
inline uint32_t BigEndianAt(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace plat
