/*
 * Builds small BMP, GIF, PNG and JPEG files in memory and checks the pixels, sizes and error texts
 * that come back from reading them. Byte helpers feed a builder for each format, and the builders
 * fill tables of cases that the later tests loop through with DecodePicture. The fixture tests go
 * through a temporary folder instead, because LoadPicture and the savers work on paths. Expected
 * pixels are written 0xRRGGBB with a zero top byte, row by row from the top. The builders do not
 * check that their parts agree, which is how the damaged files are made, so a new valid case must
 * get its lengths and padding right by itself.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using namespace plat;

// Each test gets a folder of its own, so a file left by one test cannot satisfy a load in another;
// TearDown removes it with everything inside.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so this has to be a writable array and not a pointer
    // to a literal.
    char tmpl[] = "/tmp/korvane_picture_XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before a test opens the file.
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  }
  std::string dir;
};

// Lowest n bytes of v, least significant first: LE(54, 4) gives 36 00 00 00. Higher bytes are
// dropped without notice, and n must not exceed 4, the width of v.
std::string LE(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A 3 x 2 24-bit BMP written field by field: bottom-up rows, BGR, rows
// padded to four bytes.
std::string TinyBmp() {
  // The explicit lengths matter here and below: built from a bare literal, a string would end at
  // its first zero byte. Each row is 9 bytes of pixels and 3 of padding, 12 in all.
  std::string rows;
  // bottom row first: blue, white, black
  rows += std::string("\xFF\x00\x00", 3) + std::string("\xFF\xFF\xFF", 3) + std::string("\x00\x00\x00", 3) +
          std::string(3, '\0');
  // top row: red, green, orange (255,128,0)
  rows += std::string("\x00\x00\xFF", 3) + std::string("\x00\xFF\x00", 3) + std::string("\x00\x80\xFF", 3) +
          std::string(3, '\0');
  // The pixels start at 54, after 14 bytes of file header and 40 of picture header; with 24 bytes
  // of rows the declared file size is 78.
  std::string h = "BM" + LE(54 + rows.size(), 4) + LE(0, 4) + LE(54, 4);
  h += LE(40, 4) + LE(3, 4) + LE(2, 4) + LE(1, 2) + LE(24, 2) + LE(0, 4) + LE(rows.size(), 4) + LE(2835, 4) +
       LE(2835, 4) + LE(0, 4) + LE(0, 4);
  return h + rows;
}

// A 2 x 2 GIF with a four-colour table; the LZW data clears the table
// before every pixel so each code is three bits.
// GIF image data: 3-bit codes packed from the lowest bit up.
std::string PackedCodes(const std::vector<int>& codes) {
  // Codes enter the accumulator above the bits still waiting, and full bytes leave from the
  // bottom. For 4, 0, 4 it holds 4 + (4 << 6) = 0x104 in 9 bits: 0x04 goes out and one bit stays
  // for the next code. The final partial byte is padded with zero bits.
  std::string data;
  uint32_t acc = 0;
  int bits = 0;
  for (int c : codes) {
    acc |= static_cast<uint32_t>(c) << bits;
    bits += 3;
    while (bits >= 8) {
      data += static_cast<char>(acc & 0xFF);
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) data += static_cast<char>(acc & 0xFF);
  return data;
}

std::string TinyGif() {
  // 0x81 announces a global colour table of four entries; the two bytes after it are the
  // background index and the aspect ratio.
  std::string g = "GIF89a" + LE(2, 2) + LE(2, 2) + "\x81" + std::string("\x00\x00", 2);
  g += std::string("\xFF\x00\x00", 3) + std::string("\x00\xFF\x00", 3) + std::string("\x00\x00\xFF", 3) +
       std::string("\x12\x34\x56", 3);
  g += "," + LE(0, 2) + LE(0, 2) + LE(2, 2) + LE(2, 2) + std::string(1, '\0');
  g += std::string(1, '\x02');  // minimum code size
  // codes (3 bits, LSB first): clear 4, 0, clear, 1, clear, 2, clear, 3, end 5
  const std::vector<int> codes = {4, 0, 4, 1, 4, 2, 4, 3, 5};
  const std::string data = PackedCodes(codes);
  // Image data travels in blocks led by a one-byte length, and a block of length zero ends it. The
  // nine codes take 27 bits, so this block holds 4 bytes.
  g += static_cast<char>(data.size()) + data + std::string(1, '\0') + ";";
  return g;
}

// Callback for stb, which may deliver a file in several pieces; ctx is the string that gathers
// them, so it must append and never assign.
void AppendBytes(void* ctx, void* data, int size) {
  static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Most significant byte first, as PNG stores its numbers: BE(784) gives 00 00 03 10.
std::string BE(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// ---- PNG files made field by field (zlib does the deflating)

std::string Deflated(const std::string& raw) {
  // compressBound gives the worst case; compress2 then lowers size to what it really wrote, and
  // the resize below cuts off the unused tail.
  uLongf size = compressBound(raw.size());
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                      raw.size(), 9),
            Z_OK);
  out.resize(size);
  return out;
}

// The length counts the data alone, while the checksum covers the type and the data. Both must be
// right, or a case would fail for a reason other than the one it tests.
std::string PngChunk(const std::string& type, const std::string& data) {
  std::string body = type + data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return BE(static_cast<uint32_t>(data.size())) + body + BE(static_cast<uint32_t>(crc));
}

// Colour types used here are 0 for grey, 2 for colour, 3 for palette and 6 for colour with alpha;
// interlace 1 means Adam7.
struct PngHeader {
  uint32_t width, height;
  int depth, colourType, interlace;
};

// raw: the scanlines, each after its filter byte, as they are deflated.
std::string Png(const PngHeader& h, const std::string& raw, const std::string& chunksBeforeData = "") {
  // The two zero bytes are the compression and filter methods, for which PNG defines no other
  // value.
  std::string ihdr = BE(h.width) + BE(h.height) + char(h.depth) + char(h.colourType) + '\0' + '\0' + char(h.interlace);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", ihdr) + chunksBeforeData + PngChunk("IDAT", Deflated(raw)) +
         PngChunk("IEND", "");
}

// ---- JPEG files: written by stb, then a segment put in

std::string WrittenJpeg(int n, const std::vector<unsigned char>& rgb, int quality) {
  std::string jpg;
  EXPECT_TRUE(stbi_write_jpg_to_func(AppendBytes, &jpg, n, n, 3, rgb.data(), quality));
  return jpg;
}

std::string GreyJpeg(int n) {
  return WrittenJpeg(n, std::vector<unsigned char>(static_cast<size_t>(n) * n * 3, 128), 90);
}

// The segment goes right after the first one with that marker, so it
// redefines what that one defined.
std::string WithSegmentAfter(const std::string& jpg, unsigned char marker, const std::string& segment) {
  // The walk starts after the two-byte start marker. A segment's length counts its own two bytes
  // but not the marker, so the next one begins at at + 2 + length. This holds only up to the scan
  // data, so the wanted marker must come before it.
  for (size_t at = 2; at + 4 <= jpg.size();) {
    size_t length = (static_cast<unsigned char>(jpg[at + 2]) << 8) | static_cast<unsigned char>(jpg[at + 3]);
    if (static_cast<unsigned char>(jpg[at + 1]) == marker) return jpg.substr(0, at + 2 + length) + segment + jpg.substr(at + 2 + length);
    at += 2 + length;
  }
  ADD_FAILURE() << "no segment " << int(marker);
  return jpg;
}

// A Huffman table segment: table class and number, the count of codes of
// each length 1 to 16, and the symbols.
std::string HuffmanSegment(int tableClassAndId, const std::vector<int>& counts, size_t symbols) {
  // The body is 1 + 16 + symbols bytes and the length adds its own two: 300 symbols give 319,
  // stored as 01 3F. The counts are not compared with symbols, so the caller keeps their sum equal
  // to it.
  std::string body(1, char(tableClassAndId));
  for (int i = 0; i < 16; ++i) body += char(i < int(counts.size()) ? counts[i] : 0);
  body += std::string(symbols, '\0');
  size_t length = body.size() + 2;
  return std::string("\xFF\xC4", 2) + char(length >> 8) + char(length & 0xFF) + body;
}

// ---- GIF files: one frame of indexes into a four-colour table; the LZW
// data clears the table before every pixel so each code is three bits.

struct GifFrame {
  int screenW, screenH, left, top, w, h;
  bool interlaced;
  int transparent;            // -1 for none
  std::vector<int> indexes;   // in the order they are stored
};

std::string Gif(const GifFrame& f) {
  std::string g = "GIF89a" + LE(f.screenW, 2) + LE(f.screenH, 2) + "\x81" + std::string("\x00\x00", 2);
  g += std::string("\xFF\x00\x00", 3) + std::string("\x00\xFF\x00", 3) + std::string("\x00\x00\xFF", 3) +
       std::string("\x12\x34\x56", 3);
  // The extension that names the transparent index applies to the image after it, so it has to
  // precede the frame's descriptor.
  if (f.transparent >= 0)
    g += std::string("\x21\xF9\x04\x01\x00\x00", 6) + char(f.transparent) + std::string(1, '\0');
  g += "," + LE(f.left, 2) + LE(f.top, 2) + LE(f.w, 2) + LE(f.h, 2) + std::string(1, f.interlaced ? '\x40' : '\0');
  g += std::string(1, '\x02');  // minimum code size
  std::vector<int> codes;
  // Without the clear code 4 before each index, the decoder's table would grow and its codes would
  // widen to four bits, while PackedCodes always writes three.
  for (int index : f.indexes) codes.insert(codes.end(), {4, index});
  codes.push_back(5);
  const std::string data = PackedCodes(codes);
  // The length is a single byte, so a frame must pack into 255 bytes: at two codes a pixel plus
  // the end code, at most 339 pixels.
  g += static_cast<char>(data.size()) + data + std::string(1, '\0') + ";";
  return g;
}

// ---- BMP files of any header, depth and layout

struct BmpShape {
  // 12 selects the old core header, whose sizes are 16 bits wide and which has no compression
  // field, so compression is then ignored. A negative height means the rows are stored from the
  // top down.
  uint32_t headerSize;
  int32_t width, height;
  int bits;
  uint32_t compression;
  std::string palette;  // entries as stored
  std::string masks;    // after a 40-byte header
  std::string rows;     // as stored, padding included
};

std::string Bmp(const BmpShape& b) {
  std::string header;
  if (b.headerSize == 12) {
    header = LE(12, 4) + LE(b.width, 2) + LE(b.height, 2) + LE(1, 2) + LE(b.bits, 2);
  } else {
    header = LE(b.headerSize, 4) + LE(uint32_t(b.width), 4) + LE(uint32_t(b.height), 4) + LE(1, 2) + LE(b.bits, 2) +
             LE(b.compression, 4) + LE(b.rows.size(), 4) + LE(2835, 4) + LE(2835, 4) + LE(0, 4) + LE(0, 4);
    // Headers longer than 40 bytes get zeros in their extra fields; at 40 this changes nothing.
    header.resize(b.headerSize, '\0');
  }
  // The pixel offset follows from the parts actually given: with three 4-byte masks and no palette
  // it is 14 + 40 + 12 = 66. An omitted palette therefore leaves the rows directly after the
  // header.
  uint32_t offset = 14 + header.size() + b.masks.size() + b.palette.size();
  return "BM" + LE(offset + b.rows.size(), 4) + LE(0, 4) + LE(offset, 4) + header + b.masks + b.palette + b.rows;
}

TEST_F(PictureTest, LoadsBmpWithExactColours) {
  Write("Tiny.bmp", TinyBmp());
  Surface s;
  std::string error;
  ASSERT_TRUE(LoadPicture(dir + "/Tiny.bmp", s, &error)) << error;
  ASSERT_EQ(s.width, 3);
  ASSERT_EQ(s.height, 2);
  EXPECT_EQ(s.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0xFF8000, 0x0000FF, 0xFFFFFF, 0x000000}));
}

TEST_F(PictureTest, ResolvesBackslashesAndLetterCase) {
  Write("Check.bmp", TinyBmp());
  Surface s;
  EXPECT_TRUE(LoadPicture(dir + "\\CHECK.BMP", s));
  EXPECT_EQ(s.width, 3);
}

TEST_F(PictureTest, LoadsTheFirstFrameOfAGif) {
  Write("tiny.gif", TinyGif());
  Surface s;
  std::string error;
  ASSERT_TRUE(LoadPicture(dir + "/tiny.gif", s, &error)) << error;
  ASSERT_EQ(s.width, 2);
  ASSERT_EQ(s.height, 2);
  EXPECT_EQ(s.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456}));
}

TEST_F(PictureTest, LoadsJpegCloseToWhatWasWritten) {
  // 16 x 16 in four flat quadrants: JPEG is lossy, so allow a small error.
  const int n = 16;
  std::vector<unsigned char> rgb(n * n * 3);
  const unsigned char colors[4][3] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {220, 220, 220}};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Rows choose the pair and columns the member: x = 9, y = 3 gives colour 1, the top right.
      const unsigned char* c = colors[(y / 8) * 2 + x / 8];
      std::copy(c, c + 3, &rgb[(y * n + x) * 3]);
    }
  std::string jpg;
  ASSERT_TRUE(stbi_write_jpg_to_func(AppendBytes, &jpg, n, n, 3, rgb.data(), 95));
  Write("quad.jpg", jpg);
  Surface s;
  ASSERT_TRUE(LoadPicture(dir + "/quad.jpg", s));
  ASSERT_EQ(s.width, n);
  for (int q = 0; q < 4; ++q) {
    // Samples near the middle of each quadrant, (12, 12) for the last, away from the edges where
    // lossy coding smears neighbours together.
    uint32_t p = s.At((q % 2) * 8 + 4, (q / 2) * 8 + 4);
    int got[3] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], colors[q][k], 8) << "quadrant " << q;
  }
}

TEST_F(PictureTest, MissingOrCorruptFilesAreErrorsNotCrashes) {
  Write("empty.jpg", "");
  Write("junk.gif", "GIF89a\x05\x00");
  std::string bmp = TinyBmp();
  // Keeps the 54 header bytes and only 6 of the 24 bytes of pixels.
  Write("cut.bmp", bmp.substr(0, 60));
  std::string huge = bmp;
  // Width and height sit at 18 and 22, after the 14-byte file header and the 4-byte header size.
  huge.replace(18, 8, LE(100000, 4) + LE(100000, 4));  // absurd size in the header
  Write("huge.bmp", huge);
  Write("text.jpg", "this is not a picture at all");
  for (const char* name : {"missing.jpg", "empty.jpg", "junk.gif", "cut.bmp", "huge.bmp", "text.jpg"}) {
    // A recognisable 1 x 1 surface, so that a failed load that touches its target is noticed.
    Surface s(1, 1, 0x123456);
    std::string error;
    EXPECT_FALSE(LoadPicture(dir + "/" + name, s, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(s.width, 1) << "target unchanged: " << name;
    EXPECT_EQ(s.At(0, 0), 0x123456u) << name;
  }
}

TEST_F(PictureTest, SavedPngAndBmpLoadBackExactly) {
  Surface s(5, 3);
  // The mask keeps the top byte clear, as it is in a loaded picture; otherwise the comparison of
  // whole surfaces below would fail.
  for (int i = 0; i < 15; ++i) s.pixels[i] = static_cast<uint32_t>(i * 0x0A1B2C) & 0xFFFFFF;
  ASSERT_TRUE(SavePng(s, dir + "/shot.png"));
  ASSERT_TRUE(SaveBmp(s, dir + "/shot.bmp"));
  for (const char* name : {"shot.png", "shot.bmp"}) {
    Surface back;
    ASSERT_TRUE(LoadPicture(dir + "/" + name, back)) << name;
    EXPECT_EQ(back, s) << name;
  }
  EXPECT_FALSE(SavePng(s, dir + "/no/such/folder/x.png"));
  EXPECT_FALSE(SavePng(Surface(), dir + "/empty.png"));
}

// What the decoder must refuse, and how: false, a reason, the target left
// as it was. Each fixture is made here: damaged tables, image data far
// beyond what the header declares, and sizes no picture of ours has.
TEST(DamagedPictures, AreRefusedCleanly) {
  const std::string grey = GreyJpeg(16);
  std::string hugeJpeg = grey;  // the frame header's height and width
  // In a frame header the height follows the marker, the length and one precision byte, so height
  // and width fill at + 5 to at + 8; the loop bound keeps those four bytes inside the file. FF DC
  // is 65500.
  for (size_t at = 2; at + 9 <= hugeJpeg.size();) {
    size_t length = (uint8_t(hugeJpeg[at + 2]) << 8) | uint8_t(hugeJpeg[at + 3]);
    if (uint8_t(hugeJpeg[at + 1]) == 0xC0) {
      hugeJpeg.replace(at + 5, 4, "\xFF\xDC\xFF\xDC");
      break;
    }
    at += 2 + length;
  }
  // One filter byte and 48 colour bytes make a row of 49, so sixteen rows make 784.
  const std::string rgbRows = std::string(1, '\0') + std::string(16 * 3, '\x40');
  std::string rows16;
  for (int y = 0; y < 16; ++y) rows16 += rgbRows;
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the message
  };
  // The expected reason also tells which check refused the picture. A PNG 100000 wide is stopped
  // by the limits given to libpng and reads as damaged, while 8000 x 8000 passes those and is
  // refused by SizeAllowed before any row is read, so one row of data is enough. The cut PNG keeps
  // 33 bytes of signature and header and 7 of the next chunk; the cut GIF keeps 3 of its 4 data
  // bytes.
  const Case cases[] = {
      // 300 symbols: more codes than a table may hold.
      {"Huffman table of 300 codes", WithSegmentAfter(grey, 0xC4, HuffmanSegment(0x00, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 150}, 300)),
       "Huffman"},
      // Three codes of one bit where two fit.
      {"Huffman table overfull", WithSegmentAfter(grey, 0xC4, HuffmanSegment(0x00, {3}, 3)), "Huffman"},
      {"JPEG cut in its header", grey.substr(0, 20), "damaged picture"},
      {"JPEG of 65500 x 65500", hugeJpeg, "size refused"},
      // 16 MiB inflated where 16 x 16 pixels need 784 bytes.
      {"PNG data inflating beyond its size", Png({16, 16, 8, 2, 0}, std::string(16u << 20, '\0')), "damaged picture"},
      {"PNG data short of its size", Png({16, 16, 8, 2, 0}, rows16.substr(0, 300)), "damaged picture"},
      {"PNG 100000 pixels wide", Png({100000, 1, 8, 2, 0}, rgbRows), "damaged picture"},
      {"PNG of 8000 x 8000", Png({8000, 8000, 8, 2, 0}, rgbRows), "size refused"},
      {"PNG cut after its header", Png({16, 16, 8, 2, 0}, rows16).substr(0, 40), "damaged picture"},
      {"GIF screen of 65535 x 65535", Gif({65535, 65535, 0, 0, 1, 1, false, -1, {0}}), "size refused"},
      {"GIF frame outside its screen", Gif({2, 2, 1, 1, 2, 2, false, -1, {0, 1, 2, 3}}), "outside"},
      {"GIF data cut short", Gif({2, 2, 0, 0, 2, 2, false, -1, {0, 1, 2, 3}}).substr(0, 40), "damaged picture"},
      {"BMP run-length coded", Bmp({40, 1, 1, 8, 1, std::string(4, '\0'), "", std::string("\x01\x00\x00\x01", 4)}),
       "compressed"},
      {"BMP of 2 bits a pixel", Bmp({40, 1, 1, 2, 0, std::string(16, '\0'), "", std::string(4, '\0')}), "bits"},
      {"BMP palette cut short", Bmp({40, 1, 1, 8, 0, "", "", std::string(4, '\0')}), "palette"},
      {"BMP of 8000 x 8000", Bmp({40, 8000, -8000, 24, 0, "", "", ""}), "size refused"},
  };
  for (const Case& c : cases) {
    Surface s(1, 1, 0x123456);
    std::string error;
    EXPECT_FALSE(DecodePicture(c.bytes, s, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(s, Surface(1, 1, 0x123456)) << c.name;
  }
}

TEST(PngPictures, EveryKindBecomesItsColoursWithTransparentPixelsBlack) {
  // The transparency chunk must follow the palette it refers to. It covers entries 0 and 1 only,
  // so entry 2 stays opaque; entry 1 is red but fully transparent and is expected as black.
  const std::string palette = PngChunk("PLTE", std::string("\x10\x20\x30\xFF\x00\x00\x00\x80\x40", 9)) +
                              PngChunk("tRNS", std::string("\xFF\x00", 2));
  struct Case {
    const char* name;
    std::string bytes;
    int width;
    std::vector<uint32_t> pixels;
  };
  // Sixteen-bit grey keeps its high byte, so 0x1234 becomes 0x121212. Partial alpha is dropped,
  // not blended: 445566 with alpha 0x80 keeps its colour, and only alpha 0 turns a pixel black. In
  // the interlaced case each pass has its own filter bytes, giving 4 + 4 + 7 = 15 bytes.
  const Case cases[] = {
      {"palette with a transparent entry", Png({2, 2, 8, 3, 0}, std::string("\0\0\1\0\2\0", 6), palette), 2,
       {0x102030, 0x000000, 0x008040, 0x102030}},
      {"grey of 16 bits", Png({2, 1, 16, 0, 0}, std::string("\0\x12\x34\xFF\xFF", 5)), 2, {0x121212, 0xFFFFFF}},
      {"colour and alpha", Png({2, 1, 8, 6, 0}, std::string("\0\x11\x22\x33\x00\x44\x55\x66\x80", 9)), 2,
       {0x000000, 0x445566}},
      // Adam7 on 2 x 2: pass 1 holds (0,0), pass 6 (1,0), pass 7 the second row.
      {"interlaced colour", Png({2, 2, 8, 2, 1}, std::string("\0\x01\x02\x03" "\0\x04\x05\x06" "\0\x07\x08\x09\x0A\x0B\x0C", 15)),
       2, {0x010203, 0x040506, 0x070809, 0x0A0B0C}},
  };
  for (const Case& c : cases) {
    Surface s;
    std::string error;
    ASSERT_TRUE(DecodePicture(c.bytes, s, &error)) << c.name << ": " << error;
    EXPECT_EQ(s.width, c.width) << c.name;
    EXPECT_EQ(s.pixels, c.pixels) << c.name;
  }
}

TEST(GifPictures, FramesLandOnTheirScreenWithTransparentAndUncoveredPixelsBlack) {
  struct Case {
    const char* name;
    GifFrame frame;
    std::vector<uint32_t> pixels;
  };
  // In the last case the frame starts at (1, 1) on a 3 x 2 screen, so its two pixels fill the end
  // of the second row and the four uncovered ones stay 0.
  const Case cases[] = {
      // Stored rows 0, 2, 1, 3: the passes of an interlaced image.
      {"interlaced", {1, 4, 0, 0, 1, 4, true, -1, {0, 2, 1, 3}}, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}},
      {"transparent colour", {2, 1, 0, 0, 2, 1, false, 1, {0, 1}}, {0xFF0000, 0x000000}},
      {"frame inside a larger screen", {3, 2, 1, 1, 2, 1, false, -1, {3, 2}},
       {0, 0, 0, 0, 0x123456, 0x0000FF}},
  };
  for (const Case& c : cases) {
    Surface s;
    std::string error;
    ASSERT_TRUE(DecodePicture(Gif(c.frame), s, &error)) << c.name << ": " << error;
    EXPECT_EQ(s.width, c.frame.screenW) << c.name;
    EXPECT_EQ(s.pixels, c.pixels) << c.name;
  }
}

TEST(BmpPictures, EveryDepthAndLayoutReadsItsColours) {
  // Entries are stored blue, green, red and an unused byte, so 30 20 10 00 is expected as
  // 0x102030.
  const std::string twoColours = std::string("\x30\x20\x10\x00\xFF\xFF\xFF\x00", 8);
  struct Case {
    const char* name;
    BmpShape shape;
    int width;
    std::vector<uint32_t> pixels;
  };
  // Rows are padded to four bytes at every depth. Within a byte the leftmost pixel is in the high
  // bits: 0x12 gives indexes 1 and 2, and 0xA0 gives 1, 0, 1. Five-bit channels are stretched to
  // the full range, so 0x7C00 becomes FF0000. The core header case has a positive height, so the
  // row stored first is expected last.
  const Case cases[] = {
      {"8 bits, top-down, an index past the palette", {40, 2, -2, 8, 0, twoColours, "", std::string("\x00\x01\x00\x00\x05\x00\x00\x00", 8)},
       2, {0x102030, 0xFFFFFF, 0x000000, 0x102030}},
      {"4 bits", {40, 3, 1, 4, 0, twoColours + std::string("\x00\x00\xFF\x00", 4), "", std::string("\x12\x00\x00\x00", 4)},
       3, {0xFFFFFF, 0xFF0000, 0x102030}},
      {"1 bit", {40, 3, 1, 1, 0, twoColours, "", std::string("\xA0\x00\x00\x00", 4)}, 3, {0xFFFFFF, 0x102030, 0xFFFFFF}},
      {"16 bits, 5-5-5", {40, 2, 1, 16, 0, "", "", std::string("\xFF\x7F\x00\x7C", 4)}, 2, {0xFFFFFF, 0xFF0000}},
      {"16 bits, 5-6-5 masks", {40, 2, 1, 16, 3, "", LE(0xF800, 4) + LE(0x07E0, 4) + LE(0x001F, 4), std::string("\x00\xF8\xE0\x07", 4)},
       2, {0xFF0000, 0x00FF00}},
      {"32 bits, the fourth byte ignored", {40, 2, 1, 32, 0, "", "", std::string("\x01\x02\x03\x00\x04\x05\x06\xFF", 8)},
       2, {0x030201, 0x060504}},
      {"core header, 24 bits", {12, 1, 2, 24, 0, "", "", std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8)},
       1, {0x060504, 0x030201}},
  };
  for (const Case& c : cases) {
    Surface s;
    std::string error;
    ASSERT_TRUE(DecodePicture(Bmp(c.shape), s, &error)) << c.name << ": " << error;
    EXPECT_EQ(s.width, c.width) << c.name;
    EXPECT_EQ(s.pixels, c.pixels) << c.name;
  }
}

}  // namespace
