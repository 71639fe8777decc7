// The generated pictures of the run folder, decoded for the checks: the one
// place that loads a picture for them.
#pragma once
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/generator/RunFolder_test.h"
#include "platform/files.h"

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
  int n = 0;
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                              &out.width, &out.height, &n, 3);
  if (!data) return false;
  out.rgb.assign(data, data + size_t(out.width) * out.height * 3);
  stbi_image_free(data);
  return true;
}
