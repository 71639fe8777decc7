/*
 * Turns RGB pixels into the bytes of JPEG, PNG, BMP and GIF files, and writes such bytes to disk.
 * JPEG and PNG go through stb and GIF through giflib, both handing their output to callbacks that
 * append to a string, while the BMP rows are packed by hand behind a shared header. GIF first
 * needs a palette, which a median cut over boxes of counted colours supplies. No state is kept
 * between calls.
 */
#include "assets/generator/ImageFiles.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/generator/Bytes.h"

namespace gen {
namespace {

// The context is the encoder's own output string; appending lets the library deliver the file in
// several pieces.
void AppendTo(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

std::string BmpHeader(int w, int h, int bits, uint32_t paletteBytes, uint32_t imageBytes) {
  std::string s = "BM";
  // The 14-byte file header, the 40-byte info header and the palette come before the pixels. A 3 x
  // 2 picture at 24 bits has offset 54 and size 54 + 24 = 78. Callers must append exactly the
  // palette and image bytes they announced.
  uint32_t offset = 14 + 40 + paletteBytes;
  Put32(s, offset + imageBytes);
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, uint32_t(w));
  // A positive height means the bottom row comes first, which is why both BMP encoders count y
  // down.
  Put32(s, uint32_t(h));
  Put16(s, 1);
  Put16(s, uint32_t(bits));
  Put32(s, 0);  // no compression
  Put32(s, imageBytes);
  Put32(s, 2835);  // 72 dpi
  Put32(s, 2835);
  Put32(s, bits == 1 ? 2 : 0);
  Put32(s, 0);
  return s;
}

uint32_t Pack(const uint8_t* p) { return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]; }

struct Box {
  std::vector<std::pair<uint32_t, uint32_t>> colors;  // colour, count
  int Channel(uint32_t c, int k) const { return int((c >> (16 - 8 * k)) & 255); }
  // The spread of channel k, where 0 is red, 1 green and 2 blue.
  int Range(int k) const {
    int lo = 255, hi = 0;
    for (auto& [c, n] : colors) {
      lo = std::min(lo, Channel(c, k));
      hi = std::max(hi, Channel(c, k));
    }
    return hi - lo;
  }
  uint64_t Weight() const {
    uint64_t w = 0;
    for (auto& e : colors) w += e.second;
    return w;
  }
  // The average weighted by pixel count. The box must hold at least one colour, as the sum is
  // divided by n; adding n / 2 rounds to nearest, so 10 and 13 once each give (23 + 1) / 2 = 12.
  uint32_t Mean() const {
    uint64_t sum[3] = {0, 0, 0}, n = 0;
    for (auto& [c, cnt] : colors) {
      for (int k = 0; k < 3; ++k) sum[k] += uint64_t(Channel(c, k)) * cnt;
      n += cnt;
    }
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) out = (out << 8) | uint32_t((sum[k] + n / 2) / n);
    return out;
  }
};

// Squared distance is enough for comparing, and its maximum of 3 * 255 * 255 fits an int.
int Distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int k = 0; k < 3; ++k) {
    int x = int((a >> (16 - 8 * k)) & 255) - int((b >> (16 - 8 * k)) & 255);
    d += x * x;
  }
  return d;
}

}  // namespace

std::string EncodeJpeg(int w, int h, const RgbPixels& rgb, int quality) {
  std::string out;
  stbi_write_jpg_to_func(AppendTo, &out, w, h, 3, rgb.data(), quality);
  return out;
}

std::string EncodePng(int w, int h, const RgbPixels& rgb) {
  std::string out;
  stbi_write_png_to_func(AppendTo, &out, w, h, 3, rgb.data(), w * 3);
  return out;
}

std::string EncodePngRgba(int w, int h, const std::vector<uint8_t>& rgba) {
  std::string out;
  stbi_write_png_to_func(AppendTo, &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

std::string EncodeBmp24(int w, int h, const RgbPixels& rgb) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes and become 12.
  int stride = (w * 3 + 3) & ~3;
  std::string s = BmpHeader(w, h, 24, 0, uint32_t(stride * h));
  for (int y = h - 1; y >= 0; --y) {
    std::string row(size_t(stride), '\0');
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
      row[size_t(x) * 3] = char(p[2]);
      row[size_t(x) * 3 + 1] = char(p[1]);
      row[size_t(x) * 3 + 2] = char(p[0]);
    }
    s += row;
  }
  return s;
}

std::string EncodeBmp1(int w, int h, const RgbPixels& rgb) {
  // One bit a pixel, rounded up to whole 32-bit words: 3 pixels take 4 bytes, 33 take 8.
  int stride = ((w + 31) / 32) * 4;
  std::string s = BmpHeader(w, h, 1, 8, uint32_t(stride * h));
  Put32(s, 0x000000);  // index 0 black
  Put32(s, 0xFFFFFF);  // index 1 white
  for (int y = h - 1; y >= 0; --y) {
    std::string row(size_t(stride), '\0');
    // The leftmost pixel is the highest bit, and a set bit picks palette entry 1, white. Three
    // white pixels give 0xE0.
    for (int x = 0; x < w; ++x)
      if (Pack(&rgb[(size_t(y) * w + x) * 3]) != 0) row[size_t(x / 8)] |= char(0x80 >> (x % 8));
    s += row;
  }
  return s;
}

// maxColors must lie between 3 and 256: indexes are stored in a byte, and black, white and one
// shared box may each need an entry.
Quantized Quantize(const RgbPixels& rgb, size_t maxColors) {
  std::map<uint32_t, uint32_t> counts;
  // The map iterates in colour order, so the palette does not depend on where the pixels lie.
  for (size_t i = 0; i < rgb.size(); i += 3) ++counts[Pack(&rgb[i])];
  Quantized q;
  std::map<uint32_t, uint8_t> lookup;
  if (counts.size() <= maxColors) {
    for (auto& e : counts) {
      lookup[e.first] = uint8_t(q.palette.size());
      q.palette.push_back(e.first);
    }
  } else {
    // Black and white keep their own entries; the rest share a median cut.
    std::vector<uint32_t> reserved;
    Box all;
    for (auto& e : counts) {
      if (e.first == 0x000000 || e.first == 0xFFFFFF) reserved.push_back(e.first);
      else all.colors.push_back(e);
    }
    std::vector<Box> boxes{all};
    size_t budget = maxColors - reserved.size();
    while (boxes.size() < budget) {
      size_t best = boxes.size();
      uint64_t bestScore = 0;
      for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].colors.size() < 2) continue;
        int range = std::max({boxes[i].Range(0), boxes[i].Range(1), boxes[i].Range(2)});
        // Favours boxes that are both wide and common. Two different colours always score above 0,
        // so best stays unset only when every box is down to one colour.
        uint64_t score = uint64_t(range) * boxes[i].Weight();
        if (score > bestScore) bestScore = score, best = i;
      }
      if (best == boxes.size()) break;
      Box& b = boxes[best];
      int axis = 0;
      for (int k = 1; k < 3; ++k)
        if (b.Range(k) > b.Range(axis)) axis = k;
      std::stable_sort(b.colors.begin(), b.colors.end(), [&](auto& x, auto& y) {
        return b.Channel(x.first, axis) < b.Channel(y.first, axis);
      });
      uint64_t half = b.Weight() / 2, run = 0;
      size_t cut = 1;
      // Cuts where half the pixels are reached, leaving at least one colour on each side. Counts
      // 5, 1, 1, 1 split after the first colour; 1, 1, 1, 5 split before the last.
      for (; cut < b.colors.size() - 1; ++cut) {
        run += b.colors[cut - 1].second;
        if (run >= half) break;
      }
      Box other;
      other.colors.assign(b.colors.begin() + long(cut), b.colors.end());
      b.colors.resize(cut);
      // This may move the boxes in memory and leave b dangling, so b must be cut short before it.
      boxes.push_back(std::move(other));
    }
    for (uint32_t r : reserved) {
      lookup[r] = uint8_t(q.palette.size());
      q.palette.push_back(r);
    }
    size_t firstShared = q.palette.size();
    for (Box& b : boxes) {
      uint32_t m = b.Mean();
      // Rounding can turn a mean black: 0x000001, 0x000100 and 0x010000 once each give (1 + 1) / 3
      // = 0 in every channel.
      if (m == 0x000000) m = 0x010101;
      if (m == 0xFFFFFF) m = 0xFEFEFE;
      q.palette.push_back(m);
    }
    for (auto& e : counts) {
      if (lookup.count(e.first)) continue;
      // The search starts behind the reserved entries, so a near-black colour cannot land on exact
      // black.
      size_t best = firstShared;
      for (size_t i = firstShared; i < q.palette.size(); ++i)
        if (Distance(e.first, q.palette[i]) < Distance(e.first, q.palette[best])) best = i;
      lookup[e.first] = uint8_t(best);
    }
  }
  q.index.resize(rgb.size() / 3);
  for (size_t i = 0; i < q.index.size(); ++i) q.index[i] = lookup[Pack(&rgb[i * 3])];
  return q;
}

std::string EncodeGif(int w, int h, const RgbPixels& rgb) {
  Quantized q = Quantize(rgb);
  std::vector<GifColorType> colors(256, GifColorType{0, 0, 0});
  for (size_t i = 0; i < q.palette.size(); ++i)
    colors[i] = GifColorType{uint8_t(q.palette[i] >> 16), uint8_t(q.palette[i] >> 8), uint8_t(q.palette[i])};
  // A GIF colour table holds a power of two entries: 3 colours need 2 bits and 4 entries, the
  // spare one staying black.
  int bits = 1;
  while ((size_t(1) << bits) < q.palette.size()) ++bits;
  ColorMapObject* map = GifMakeMapObject(1 << bits, colors.data());
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, [](GifFileType* g, const GifByteType* data, int n) {
    static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(data), size_t(n));
    return n;
  }, &error);
  if (!gif) throw std::runtime_error("GIF writer did not open");
  bool ok = EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, &q.index[size_t(y) * w], w) == GIF_OK;
  // Closed and freed even after a failure, before the throw below.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) throw std::runtime_error("GIF writer failed");
  return out;
}

void WriteOutput(const std::string& root, const std::string& relative, const std::string& bytes) {
  std::filesystem::path path = std::filesystem::path(root) / relative;
  std::filesystem::create_directories(path.parent_path());
  {
    // The inner block closes the reader before the same path is opened for writing.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == bytes) return;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen
