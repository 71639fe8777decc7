// JPEG through libjpeg-turbo. The library reports a fatal error by calling
// error_exit, which must not return: ours jumps back to the decoder, which
// frees everything and refuses the picture.
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/picture_formats.h"

namespace plat::picture_formats {
namespace {

// A progressive file of our size needs up to 2 bytes a pixel and component
// for its coefficients: 256 MiB at the pixel limit with four components.
constexpr long kMaxJpegMemory = 288L << 20;
// Every scan of a progressive file walks the whole picture again; real
// files have a dozen or two.
constexpr int kMaxJpegScans = 500;

// The decoder's state, kept out of the frame that calls setjmp so that
// nothing it holds is lost by the jump.
struct JpegReader {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf refuse;
  char reason[JMSG_LENGTH_MAX] = "";
  Surface picture;
  std::vector<JSAMPLE> cmykRow;
};

JpegReader& ReaderOf(j_common_ptr info) { return *reinterpret_cast<JpegReader*>(info->client_data); }

[[noreturn]] void RefuseJpeg(j_common_ptr info) {
  JpegReader& reader = ReaderOf(info);
  info->err->format_message(info, reader.reason);
  std::longjmp(reader.refuse, 1);
}

// Warnings (a stream cut short, stray bytes) are not printed; the picture
// is shown as far as it could be read.
void IgnoreJpegMessage(j_common_ptr) {}

void LimitScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= kMaxJpegScans) return;
  JpegReader& reader = ReaderOf(info);
  std::snprintf(reader.reason, sizeof reader.reason, "more than %d scans", kMaxJpegScans);
  std::longjmp(reader.refuse, 1);
}

// Before the decompressor is created: its creation may fail already.
void SetUpErrors(JpegReader& reader) {
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = RefuseJpeg;
  reader.errors.output_message = IgnoreJpegMessage;
  reader.info.client_data = &reader;
}

void SetUpReader(JpegReader& reader, const std::string& bytes) {
  jpeg_create_decompress(&reader.info);
  reader.info.mem->max_memory_to_use = kMaxJpegMemory;
  reader.progress.progress_monitor = LimitScans;
  reader.info.progress = &reader.progress;
  // No marker is kept: comments and application data are skipped unread,
  // whatever length they declare.
  jpeg_save_markers(&reader.info, JPEG_COM, 0);
  for (int app = 1; app < 16; ++app)
    if (app != 14) jpeg_save_markers(&reader.info, JPEG_APP0 + app, 0);
  jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
}

// Adobe's CMYK (and YCCK, which the library turns into CMYK) is stored
// inverted: each colour channel is its value times black's, over 255.
uint32_t FromInvertedCmyk(const JSAMPLE* cmyk) {
  auto channel = [k = cmyk[3]](JSAMPLE c) {
    unsigned v = static_cast<unsigned>(c) * k + 128;
    return (v + (v >> 8)) >> 8;
  };
  return (channel(cmyk[0]) << 16) | (channel(cmyk[1]) << 8) | channel(cmyk[2]);
}

void ReadCmykRows(JpegReader& reader) {
  jpeg_decompress_struct& info = reader.info;
  reader.cmykRow.resize(static_cast<size_t>(info.output_width) * 4);
  while (info.output_scanline < info.output_height) {
    uint32_t* row = reader.picture.Row(static_cast<int>(info.output_scanline));
    JSAMPROW rows[1] = {reader.cmykRow.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    for (JDIMENSION x = 0; x < info.output_width; ++x) row[x] = FromInvertedCmyk(&reader.cmykRow[x * 4]);
  }
}

// Blue, green, red and a filler byte are a Surface pixel on a
// little-endian machine, so the library writes straight into the picture.
void ReadBgrxRows(JpegReader& reader) {
  static_assert(std::endian::native == std::endian::little, "Surface pixels are read as BGRX bytes");
  jpeg_decompress_struct& info = reader.info;
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[4];
    int count = 0;
    for (; count < 4 && info.output_scanline + count < info.output_height; ++count)
      rows[count] = reinterpret_cast<JSAMPROW>(reader.picture.Row(static_cast<int>(info.output_scanline) + count));
    if (jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count)) == 0) break;
  }
  for (uint32_t& pixel : reader.picture.pixels) pixel &= 0xFFFFFF;
}

// Reads the picture into reader.picture; false when its size is refused.
bool ReadJpeg(JpegReader& reader, const std::string& bytes, std::string* error) {
  SetUpReader(reader, bytes);
  jpeg_decompress_struct& info = reader.info;
  jpeg_read_header(&info, TRUE);
  if (!SizeAllowed(info.image_width, info.image_height, error)) return false;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  reader.picture = Surface(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  if (cmyk)
    ReadCmykRows(reader);
  else
    ReadBgrxRows(reader);
  return true;
}

}  // namespace

bool IsJpeg(const std::string& bytes) {
  return bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
}

bool DecodeJpeg(const std::string& bytes, Surface& out, std::string* error) {
  // Value-initialised, so a decompressor that was never created is zero.
  auto reader = std::make_unique<JpegReader>();
  SetUpErrors(*reader);
  if (setjmp(reader->refuse) != 0) {
    SetError(error, std::string("damaged picture: ") + reader->reason);
    jpeg_destroy_decompress(&reader->info);
    return false;
  }
  const bool read = ReadJpeg(*reader, bytes, error);
  jpeg_destroy_decompress(&reader->info);
  if (read) out = std::move(reader->picture);
  return read;
}

}  // namespace plat::picture_formats
