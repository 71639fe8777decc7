#include "platform/picture.h"

#include <cstring>
#include <fstream>

#include "platform/files.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace plat {

namespace {

// A damaged header can claim any size; refuse what no picture of ours needs.
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

void AppendToString(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

void PutLE(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetLE(const std::string& s, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The decoder fills a short uncompressed bitmap with black; a file cut off
// is damaged, so check that its rows are all there.
bool BmpIsComplete(const std::string& b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return true;  // not ours to judge
  uint32_t offset = GetLE(b, 10, 4), headerSize = GetLE(b, 14, 4);
  if (headerSize < 40) return true;
  int32_t w = static_cast<int32_t>(GetLE(b, 18, 4)), h = static_cast<int32_t>(GetLE(b, 22, 4));
  uint32_t bpp = GetLE(b, 28, 2), compression = GetLE(b, 30, 4);
  if (compression != 0 || w <= 0 || h == 0) return true;
  uint64_t stride = ((static_cast<uint64_t>(w) * bpp + 31) / 32) * 4;
  uint64_t rows = h < 0 ? -static_cast<int64_t>(h) : h;
  return offset + stride * rows <= b.size();
}

}  // namespace

bool DecodePicture(const std::string& bytes, Surface& out, std::string* error) {
  if (bytes.empty()) {
    SetError(error, "empty picture file");
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int len = static_cast<int>(std::min<size_t>(bytes.size(), 0x7FFFFFFF));
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
    SetError(error, std::string("not a picture: ") + stbi_failure_reason());
    return false;
  }
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxPixels) {
    SetError(error, "picture too large");
    return false;
  }
  if (!BmpIsComplete(bytes)) {
    SetError(error, "damaged picture: bitmap data cut short");
    return false;
  }
  stbi_uc* rgba = stbi_load_from_memory(data, len, &w, &h, &comp, 4);
  if (!rgba) {
    SetError(error, std::string("damaged picture: ") + stbi_failure_reason());
    return false;
  }
  Surface s(w, h);
  const stbi_uc* p = rgba;
  for (uint32_t& px : s.pixels) {
    px = p[3] == 0 ? 0 : (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
    p += 4;
  }
  stbi_image_free(rgba);
  out = std::move(s);
  return true;
}

// A player's own background photograph may be large; a picture file beyond
// this is refused.
constexpr size_t kMaxPictureFileBytes = 64u << 20;

bool LoadPicture(const std::string& path, Surface& out, std::string* error) {
  std::string resolved = ResolvePath(path);
  std::string bytes;
  if (!ReadFileBytes(resolved, bytes, kMaxPictureFileBytes)) {
    SetError(error, "cannot read " + resolved);
    return false;
  }
  if (!DecodePicture(bytes, out, error)) {
    if (error) *error = resolved + ": " + *error;
    return false;
  }
  return true;
}

bool SavePng(const Surface& surface, const std::string& path) {
  if (surface.Empty()) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(surface.width) * surface.height * 3);
  size_t k = 0;
  for (uint32_t px : surface.pixels) {
    rgb[k++] = static_cast<unsigned char>(px >> 16);
    rgb[k++] = static_cast<unsigned char>(px >> 8);
    rgb[k++] = static_cast<unsigned char>(px);
  }
  std::string bytes;
  if (!stbi_write_png_to_func(AppendToString, &bytes, surface.width, surface.height, 3, rgb.data(),
                              surface.width * 3))
    return false;
  return WriteBytes(path, bytes);
}

bool SaveBmp(const Surface& surface, const std::string& path) {
  if (surface.Empty()) return false;
  uint32_t stride = (static_cast<uint32_t>(surface.width) * 3 + 3) & ~3u;
  uint32_t imageSize = stride * static_cast<uint32_t>(surface.height);
  std::string b;
  b += "BM";
  PutLE(b, 54 + imageSize, 4);
  PutLE(b, 0, 4);
  PutLE(b, 54, 4);
  PutLE(b, 40, 4);
  PutLE(b, static_cast<uint32_t>(surface.width), 4);
  PutLE(b, static_cast<uint32_t>(surface.height), 4);
  PutLE(b, 1, 2);
  PutLE(b, 24, 2);
  PutLE(b, 0, 4);
  PutLE(b, imageSize, 4);
  PutLE(b, 3780, 4);  // 96 dpi
  PutLE(b, 3780, 4);
  PutLE(b, 0, 4);
  PutLE(b, 0, 4);
  for (int y = surface.height - 1; y >= 0; --y) {
    const uint32_t* row = surface.Row(y);
    for (int x = 0; x < surface.width; ++x) {
      b += static_cast<char>(row[x] & 0xFF);
      b += static_cast<char>((row[x] >> 8) & 0xFF);
      b += static_cast<char>((row[x] >> 16) & 0xFF);
    }
    b.append(stride - static_cast<uint32_t>(surface.width) * 3, '\0');
  }
  return WriteBytes(path, b);
}

}  // namespace plat
