/*
 * Decodes picture bytes into a Surface by handing them to the decoder whose signature check
 * matches, and writes a Surface out as PNG or BMP. Loading from a path only reads the file and
 * then takes the same route as bytes held in memory, adding the resolved path to any reason for
 * failure. Both savers build the complete file in a string before they open the target, so an
 * empty surface or a failed encoding never touches an existing file. The size check and the error
 * helper used by the decoders are defined here too.
 */
#include "platform/picture.h"

#include <cstring>
#include <fstream>

#include "platform/files.h"
#include "platform/picture_formats.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace plat {

namespace {

// stb may call this several times for one picture, so each piece is appended; context is the
// string SavePng passes in.
void AppendToString(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a write that fails only then, on a full disk for
  // instance, still shows in the state returned below.
  out.close();
  return static_cast<bool>(out);
}

// Appends the low bytes of v, lowest first: PutLE(s, 54, 4) adds 36 00 00 00 in hex.
void PutLE(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

namespace picture_formats {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// The sides are tested before the product, which therefore cannot overflow. 8192 x 4096 is exactly
// kMaxPixels and passes; 8192 x 4097 is refused.
bool SizeAllowed(long long width, long long height, std::string* error) {
  if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels)
    return true;
  SetError(error, "picture size refused: " + std::to_string(width) + " x " + std::to_string(height));
  return false;
}

}  // namespace picture_formats

bool DecodePicture(const std::string& bytes, Surface& out, std::string* error) {
  using namespace picture_formats;
  if (bytes.empty()) {
    SetError(error, "empty picture file");
    return false;
  }
  // The content decides, not the file's extension. The first match is final: if that decoder
  // refuses, no other is tried.
  if (IsJpeg(bytes)) return DecodeJpeg(bytes, out, error);
  if (IsPng(bytes)) return DecodePng(bytes, out, error);
  if (IsGif(bytes)) return DecodeGif(bytes, out, error);
  if (IsBmp(bytes)) return DecodeBmp(bytes, out, error);
  SetError(error, "not a picture: neither JPEG, PNG, GIF nor BMP");
  return false;
}

// A player's own background photograph may be large; a picture file beyond
// this is refused.
constexpr size_t kMaxPictureFileBytes = 64u << 20;

bool LoadPicture(const std::string& path, Surface& out, std::string* error) {
  std::string resolved = ResolvePath(path);
  std::string bytes;
  if (!ReadFileBytes(resolved, bytes, kMaxPictureFileBytes)) {
    picture_formats::SetError(error, "cannot read " + resolved);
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
  // Rounds a row up to a multiple of four bytes: 5 pixels take 15 bytes and get a stride of 16.
  uint32_t stride = (static_cast<uint32_t>(surface.width) * 3 + 3) & ~3u;
  uint32_t imageSize = stride * static_cast<uint32_t>(surface.height);
  std::string b;
  b += "BM";
  // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
  // pixels written below.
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
  // The positive height in the header announces the bottom row first, so the rows must go out in
  // that order.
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
