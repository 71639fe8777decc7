// Windows bitmaps, read by hand: the file and info headers (or the old
// 12-byte core header), a palette for 1, 4 and 8 bits a pixel, channel
// masks for 16 and 32 bits, rows bottom-up (top-down when the height is
// negative) and padded to four bytes. Compressed bitmaps are refused. Every
// offset is checked against the file's length before it is read.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/byte_order.h"
#include "platform/picture_formats.h"

namespace plat::picture_formats {
namespace {

constexpr uint32_t kUncompressed = 0;  // BI_RGB
constexpr uint32_t kBitFields = 3;     // BI_BITFIELDS
constexpr uint32_t kCoreHeader = 12;

// One colour channel inside a raw pixel: shift is the position of the mask's lowest set bit, bits
// the length of the unbroken run of ones from there. With bits 0 the channel is absent and reads
// as 0.
struct ChannelMask {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

// What ReadLayout learns from the headers. Once it has returned true, the pixel rows are known to
// lie inside the file, and PixelOf relies on that instead of checking again.
struct BmpLayout {
  int64_t width = 0;
  int64_t height = 0;  // rows; the file's sign is in topDown
  bool topDown = false;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = kUncompressed;
  uint64_t pixelsAt = 0;
  uint64_t stride = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  ChannelMask red, green, blue;
};

// A view of the file that keeps only a reference, so the string must outlive it. At does no range
// check; callers establish the range first, with Has or by a bound derived from it.
class Bytes {
 public:
  explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
  // Written without at + count, which could wrap around for huge values. The first test keeps the
  // subtraction in the second from going below zero.
  bool Has(uint64_t at, uint64_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
  uint32_t LE(uint64_t at, int count) const { return LittleEndianAt(bytes_, at, count); }
  uint8_t At(uint64_t at) const { return static_cast<unsigned char>(bytes_[at]); }

 private:
  const std::string& bytes_;
};

ChannelMask MaskOf(uint32_t mask) {
  ChannelMask channel;
  channel.mask = mask;
  // An empty mask must leave here: its count of trailing zeros is 32, and shifting a 32-bit value
  // that far is undefined.
  if (mask == 0) return channel;
  // For 0x7E0 the shift is 5 and the run is 6 bits long.
  channel.shift = std::countr_zero(mask);
  channel.bits = std::countr_one(mask >> channel.shift);
  return channel;
}

// Brings a channel to 0..255. Wider channels keep their top eight bits; narrower ones are scaled
// with rounding, so that full stays full: in 5 bits, 31 gives (31 * 255 + 15) / 31 = 255 and 16
// gives 132.
uint32_t ChannelValue(const ChannelMask& channel, uint32_t pixel) {
  if (channel.bits == 0) return 0;
  uint32_t value = (pixel & channel.mask) >> channel.shift;
  if (channel.bits >= 8) return (value >> (channel.bits - 8)) & 0xFF;
  const uint32_t top = (1u << channel.bits) - 1;
  return ((value & top) * 255 + top / 2) / top;
}

bool Refuse(std::string* error, const char* reason) {
  SetError(error, std::string("damaged picture: ") + reason);
  return false;
}

// Where the channels of a 16- or 32-bit pixel lie: the usual ones, or the
// masks that follow the 40-byte header (or lie inside a longer one).
bool ReadMasks(const Bytes& b, uint32_t headerSize, BmpLayout& layout, uint64_t& afterHeader, std::string* error) {
  uint32_t red = 0xFF0000, green = 0xFF00, blue = 0xFF;
  // Without masks in the file, 16-bit pixels hold five bits a channel and leave the top bit
  // unused.
  if (layout.bitsPerPixel == 16) red = 0x7C00, green = 0x3E0, blue = 0x1F;
  if (layout.compression == kBitFields) {
    // The masks start at byte 54 in both cases, directly after a 40-byte header or as the next
    // fields of a longer one.
    const uint64_t at = 14 + 40;
    if (!b.Has(at, 12)) return Refuse(error, "bitmap masks cut short");
    red = b.LE(at, 4), green = b.LE(at + 4, 4), blue = b.LE(at + 8, 4);
    if (headerSize == 40) afterHeader += 12;
  }
  layout.red = MaskOf(red), layout.green = MaskOf(green), layout.blue = MaskOf(blue);
  return true;
}

// The palette between the headers and the pixels: as many entries as the
// header says (all that the bits allow when it says 0), as far as they lie
// before the pixels; an index past them is black.
bool ReadPalette(const Bytes& b, uint32_t headerSize, uint32_t colorsUsed, uint64_t at, BmpLayout& layout,
                 std::string* error) {
  // Core header entries are blue, green, red; later headers add a fourth byte, which is skipped.
  const uint32_t entrySize = headerSize == kCoreHeader ? 3 : 4;
  uint64_t count = 1u << layout.bitsPerPixel;
  if (colorsUsed != 0 && colorsUsed < count) count = colorsUsed;
  // Must precede the subtraction below, which is unsigned and would wrap to a huge count.
  if (layout.pixelsAt < at) return Refuse(error, "bitmap palette cut short");
  // This bound also keeps the reads inside the file, since ReadLayout has already checked pixelsAt
  // against its length. With pixels at 1078 and the palette at 54, (1078 - 54) / 4 leaves room for
  // all 256 entries.
  count = std::min<uint64_t>(count, (layout.pixelsAt - at) / entrySize);
  if (count == 0) return Refuse(error, "bitmap palette cut short");
  for (uint64_t i = 0; i < count; ++i, at += entrySize)
    layout.palette.push_back((uint32_t{b.At(at + 2)} << 16) | (uint32_t{b.At(at + 1)} << 8) | b.At(at));
  return true;
}

// The core header has unsigned 16-bit sizes, the longer ones signed 32-bit sizes. ReadLayout must
// have checked that the whole header is present, as the fields are read here without a test.
bool ReadSize(const Bytes& b, uint32_t headerSize, BmpLayout& layout, std::string* error) {
  int64_t height = 0;
  if (headerSize == kCoreHeader) {
    layout.width = b.LE(18, 2);
    height = b.LE(20, 2);
    layout.bitsPerPixel = b.LE(24, 2);
  } else {
    layout.width = static_cast<int32_t>(b.LE(18, 4));
    height = static_cast<int32_t>(b.LE(22, 4));
    layout.bitsPerPixel = b.LE(28, 2);
    layout.compression = b.LE(30, 4);
  }
  layout.topDown = height < 0;
  // Negated in 64 bits, so even the lowest 32-bit value has a positive counterpart, which
  // SizeAllowed then refuses.
  layout.height = height < 0 ? -height : height;
  if (!SizeAllowed(layout.width, layout.height, error)) return false;
  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, 16 bytes.
  layout.stride = ((static_cast<uint64_t>(layout.width) * layout.bitsPerPixel + 31) / 32) * 4;
  return true;
}

bool ReadLayout(const std::string& bytes, BmpLayout& layout, std::string* error) {
  const Bytes b(bytes);
  // 18 bytes reach just past the header's size field at 14, which has to be read before the rest
  // can be checked.
  if (!b.Has(0, 18)) return Refuse(error, "bitmap header cut short");
  const uint32_t headerSize = b.LE(14, 4);
  if (headerSize != kCoreHeader && headerSize < 40) return Refuse(error, "unknown bitmap header");
  if (!b.Has(14, headerSize)) return Refuse(error, "bitmap header cut short");
  if (!ReadSize(b, headerSize, layout, error)) return false;
  const uint32_t bits = layout.bitsPerPixel;
  const bool paletted = bits == 1 || bits == 4 || bits == 8;
  const bool masked = bits == 16 || bits == 32;
  if (!paletted && !masked && bits != 24) return Refuse(error, "unsupported bits a pixel");
  if (layout.compression != kUncompressed && !(masked && layout.compression == kBitFields))
    return Refuse(error, "compressed bitmaps are not supported");
  layout.pixelsAt = b.LE(10, 4);
  // The last row needs its padding too. The size limits already hold here, so the product cannot
  // overflow.
  if (!b.Has(layout.pixelsAt, layout.stride * static_cast<uint64_t>(layout.height)))
    return Refuse(error, "bitmap data cut short");
  uint64_t afterHeader = 14 + uint64_t{headerSize};
  if (masked && !ReadMasks(b, headerSize, layout, afterHeader, error)) return false;
  // A core header ends at byte 26 and has no colour count; 0 makes ReadPalette take the full
  // number of entries.
  const uint32_t colorsUsed = headerSize == kCoreHeader ? 0 : b.LE(46, 4);
  if (paletted && !ReadPalette(b, headerSize, colorsUsed, afterHeader, layout, error)) return false;
  return true;
}

uint32_t PixelOf(const Bytes& b, const BmpLayout& layout, uint64_t rowAt, int64_t x) {
  switch (layout.bitsPerPixel) {
    case 24: {
      const uint64_t at = rowAt + static_cast<uint64_t>(x) * 3;
      return (uint32_t{b.At(at + 2)} << 16) | (uint32_t{b.At(at + 1)} << 8) | b.At(at);
    }
    case 16:
    case 32: {
      const int size = static_cast<int>(layout.bitsPerPixel / 8);
      const uint32_t raw = b.LE(rowAt + static_cast<uint64_t>(x) * size, size);
      return (ChannelValue(layout.red, raw) << 16) | (ChannelValue(layout.green, raw) << 8) |
             ChannelValue(layout.blue, raw);
    }
    default: {
      const uint64_t bit = static_cast<uint64_t>(x) * layout.bitsPerPixel;
      // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 3 starts at bit
      // 12: byte 1, shift 8 - 4 - 4 = 0, the low half.
      const uint32_t shift = 8 - layout.bitsPerPixel - static_cast<uint32_t>(bit % 8);
      const uint32_t index = (b.At(rowAt + bit / 8) >> shift) & ((1u << layout.bitsPerPixel) - 1);
      return index < layout.palette.size() ? layout.palette[index] : 0;
    }
  }
}

}  // namespace

bool IsBmp(const std::string& bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool DecodeBmp(const std::string& bytes, Surface& out, std::string* error) {
  BmpLayout layout;
  if (!ReadLayout(bytes, layout, error)) return false;
  const Bytes b(bytes);
  // Decoded into a local Surface and moved out at the end, so a refusal leaves out untouched. The
  // casts fit because SizeAllowed caps both sides at 65535.
  Surface picture(static_cast<int>(layout.width), static_cast<int>(layout.height));
  for (int64_t row = 0; row < layout.height; ++row) {
    // In a bottom-up file of 4 rows, stored row 0 is picture row 3.
    const int64_t y = layout.topDown ? row : layout.height - 1 - row;
    const uint64_t rowAt = layout.pixelsAt + static_cast<uint64_t>(row) * layout.stride;
    uint32_t* line = picture.Row(static_cast<int>(y));
    for (int64_t x = 0; x < layout.width; ++x) line[x] = PixelOf(b, layout, rowAt, x);
  }
  out = std::move(picture);
  return true;
}

}  // namespace plat::picture_formats
