// PNG through libpng. The library reports a fatal error by calling our
// error function, which jumps back to the decoder; the decoder frees
// everything and refuses the picture.
#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/picture_formats.h"

namespace plat::picture_formats {
namespace {

// An ancillary chunk (a colour profile, a text) is read whole before it is
// looked at; none of ours needs more.
constexpr png_alloc_size_t kMaxPngChunkBytes = 8u << 20;

// The decoder's state, kept out of the frame that calls setjmp so that
// nothing it holds is lost by the jump.
struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const unsigned char* data = nullptr;
  size_t size = 0;
  size_t at = 0;
  char reason[200] = "";
  Surface picture;
  std::vector<png_bytep> rows;
};

[[noreturn]] void RefusePng(png_structp png, png_const_charp message) {
  auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
  std::snprintf(reader->reason, sizeof reader->reason, "%s", message ? message : "error");
  png_longjmp(png, 1);
}

// Warnings (an ancillary chunk that is damaged and dropped) are not
// printed.
void IgnorePngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->at) png_error(png, "file cut short");
  std::memcpy(out, reader->data + reader->at, length);
  reader->at += length;
}

// Whatever the file holds becomes 8-bit blue, green, red and alpha: a
// Surface pixel with the alpha in its top byte on a little-endian machine.
void AskForBgra(png_structp png, png_infop info) {
  static_assert(std::endian::native == std::endian::little, "Surface pixels are read as BGRA bytes");
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

void DropAlpha(Surface& picture) {
  for (uint32_t& pixel : picture.pixels) pixel = (pixel >> 24) == 0 ? 0 : pixel & 0xFFFFFF;
}

// Reads the picture into reader.picture; false when its size is refused.
bool ReadPng(PngReader& reader, std::string* error) {
  png_structp png = reader.png;
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_user_limits(png, static_cast<png_uint_32>(kMaxSide), static_cast<png_uint_32>(kMaxSide));
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_read_info(png, reader.info);
  const png_uint_32 width = png_get_image_width(png, reader.info);
  const png_uint_32 height = png_get_image_height(png, reader.info);
  if (!SizeAllowed(width, height, error)) return false;
  AskForBgra(png, reader.info);
  if (png_get_rowbytes(png, reader.info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row format");
  reader.picture = Surface(static_cast<int>(width), static_cast<int>(height));
  reader.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    reader.rows[y] = reinterpret_cast<png_bytep>(reader.picture.Row(static_cast<int>(y)));
  // From here on the image data must be exactly what the header declares:
  // too little, or data that inflates beyond it, refuses the picture, and
  // only the first byte too many is ever inflated.
  png_set_benign_errors(png, 0);
  png_read_image(png, reader.rows.data());
  png_read_end(png, nullptr);
  DropAlpha(reader.picture);
  return true;
}

}  // namespace

bool IsPng(const std::string& bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool DecodePng(const std::string& bytes, Surface& out, std::string* error) {
  auto reader = std::make_unique<PngReader>();
  reader->data = reinterpret_cast<const unsigned char*>(bytes.data());
  reader->size = bytes.size();
  reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader.get(), RefusePng, IgnorePngWarning);
  if (reader->png) reader->info = png_create_info_struct(reader->png);
  if (!reader->png || !reader->info) {
    png_destroy_read_struct(reader->png ? &reader->png : nullptr, nullptr, nullptr);
    SetError(error, "out of memory for a picture");
    return false;
  }
  if (setjmp(png_jmpbuf(reader->png)) != 0) {
    SetError(error, std::string("damaged picture: ") + reader->reason);
    png_destroy_read_struct(&reader->png, &reader->info, nullptr);
    return false;
  }
  const bool read = ReadPng(*reader, error);
  png_destroy_read_struct(&reader->png, &reader->info, nullptr);
  if (read) out = std::move(reader->picture);
  return read;
}

}  // namespace plat::picture_formats
