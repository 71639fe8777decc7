// Encoders for the picture formats the game reads. Every encoder returns the
// file's bytes; the same pixels always give the same bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/generator/Canvas.h"

namespace gen {

using RgbPixels = std::vector<uint8_t>;  // 3 bytes a pixel, rows top to bottom

std::string EncodeJpeg(int w, int h, const RgbPixels& rgb, int quality = 95);
std::string EncodePng(int w, int h, const RgbPixels& rgb);
// 4 bytes a pixel, straight (not premultiplied) alpha last.
std::string EncodePngRgba(int w, int h, const std::vector<uint8_t>& rgba);
std::string EncodeBmp24(int w, int h, const RgbPixels& rgb);
// 1 bit a pixel: black where the pixel is black, white elsewhere.
std::string EncodeBmp1(int w, int h, const RgbPixels& rgb);
// Up to 256 colours, chosen by a median cut when the picture has more.
// Pure black and pure white stay exact, and no other colour becomes either,
// so masks and the transparent black of sprites survive.
std::string EncodeGif(int w, int h, const RgbPixels& rgb);

// The palette and indexes EncodeGif would use (exposed for tests).
struct Quantized {
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint8_t> index;
};
Quantized Quantize(const RgbPixels& rgb, size_t maxColors = 256);

// Writes bytes to root/relative, creating folders, but only when the file
// does not already hold them, so unchanged outputs keep their time stamps.
void WriteOutput(const std::string& root, const std::string& relative, const std::string& bytes);

}  // namespace gen
