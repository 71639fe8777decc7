// The generated pictures of the run folder, decoded for the checks: the one
// place that loads a picture for them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/generator/RunFolder_test.h"
#include "platform/files.h"
#include "platform/picture.h"

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // A pixel as 0xRRGGBB, and its three channels.
  uint32_t At(int x, int y) const {
    const unsigned char* p = Rgb(x, y);
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }
  const unsigned char* Rgb(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// A picture below the run folder; false when it is missing or not a picture.
inline bool LoadPicture(const std::string& relative, Picture& out) {
  std::string bytes;
  if (!plat::ReadFileBytes(RunDir() + "/" + relative, bytes)) return false;
  // Through the game's own loader, so the checks see what the game shows.
  plat::Surface surface;
  if (!plat::DecodePicture(bytes, surface)) return false;
  out.width = surface.width;
  out.height = surface.height;
  out.rgb.clear();
  out.rgb.reserve(surface.pixels.size() * 3);
  for (uint32_t pixel : surface.pixels) out.rgb.insert(out.rgb.end(), {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
  return true;
}
