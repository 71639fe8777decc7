// GIF through giflib, record by record: extensions are skipped (the
// graphics control block gives the transparent colour) and the first image
// is read; nothing after it is looked at. giflib reports errors by its
// results, so nothing jumps.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/picture_formats.h"

namespace plat::picture_formats {
namespace {

// The reading position in the caller's bytes, which it does not own. It must stay alive until the
// GIF handle is closed, and at never passes size.
struct GifInput {
  const unsigned char* data;
  size_t size;
  size_t at;
};

// giflib's read callback. Near the end it copies only what is left and returns that smaller count,
// which giflib treats as a read error; a negative length copies nothing.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
  auto* input = static_cast<GifInput*>(gif->UserData);
  size_t count = std::min(static_cast<size_t>(std::max(length, 0)), input->size - input->at);
  std::memcpy(out, input->data + input->at, count);
  input->at += count;
  return static_cast<int>(count);
}

std::string GifReason(int code) {
  const char* text = GifErrorString(code);
  return std::string("damaged picture: ") + (text ? text : "unknown error");
}

// Skips one extension; a graphics control block sets the transparent
// colour index (-1 for none).
bool SkipExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  // block[0] is the length of the data that follows it; a control block needs four bytes, so a
  // shorter one is ignored.
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
    GraphicsControlBlock control;
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
  }
  // The remaining sub-blocks must be consumed, up to the null that ends them, or the next record
  // would be looked for in the middle of this extension.
  while (block)
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  return true;
}

// The rows of an interlaced image arrive in four passes.
std::vector<int> RowOrder(int height, bool interlaced) {
  // Entry i is the picture row that the i-th stored line belongs to. An interlaced height of 10
  // gives 0 8, 4, 2 6, 1 3 5 7 9.
  std::vector<int> order;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass]) order.push_back(y);
  return order;
}

// An index past the colour table gives black instead of a read beyond it. With transparent at -1
// the first test never matches.
uint32_t ColourOf(const ColorMapObject& map, int index, int transparent) {
  if (index == transparent || index >= map.ColorCount) return 0;
  const GifColorType& c = map.Colors[index];
  return (static_cast<uint32_t>(c.Red) << 16) | (static_cast<uint32_t>(c.Green) << 8) | c.Blue;
}

// Reads the image whose descriptor comes next into the logical screen.
bool ReadFirstImage(GifFileType* gif, int transparent, Surface& screen, std::string* error) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) {
    SetError(error, GifReason(gif->Error));
    return false;
  }
  const GifImageDesc& frame = gif->Image;
  // The row writes below are not checked again, so the whole frame has to lie within the screen.
  if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0 ||
      frame.Left + frame.Width > gif->SWidth || frame.Top + frame.Height > gif->SHeight) {
    SetError(error, "damaged picture: image outside its screen");
    return false;
  }
  // The image's own colour table takes precedence over the one shared by the file.
  const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!map) {
    SetError(error, "damaged picture: no colour table");
    return false;
  }
  std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
  for (int y : RowOrder(frame.Height, frame.Interlace)) {
    if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
      SetError(error, GifReason(gif->Error));
      return false;
    }
    uint32_t* row = screen.Row(frame.Top + y) + frame.Left;
    for (int x = 0; x < frame.Width; ++x) row[x] = ColourOf(*map, line[x], transparent);
  }
  return true;
}

bool ReadGif(GifFileType* gif, Surface& picture, std::string* error) {
  // Comes before the screen is allocated, as the declared size alone decides how much memory that
  // takes.
  if (!SizeAllowed(gif->SWidth, gif->SHeight, error)) return false;
  // Carried from the extensions to the image after them; a later control block replaces an earlier
  // one's value.
  int transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) break;
    if (type == EXTENSION_RECORD_TYPE) {
      if (!SkipExtension(gif, transparent)) break;
      continue;
    }
    // Typically the end marker, met before any image.
    if (type != IMAGE_DESC_RECORD_TYPE) {
      SetError(error, "damaged picture: no image");
      return false;
    }
    Surface screen(gif->SWidth, gif->SHeight, 0);
    if (!ReadFirstImage(gif, transparent, screen, error)) return false;
    picture = std::move(screen);
    return true;
  }
  // Reached only by the breaks above, each after a failed giflib call, so the reason comes from
  // gif->Error.
  SetError(error, GifReason(gif->Error));
  return false;
}

}  // namespace

// The four letters cover both GIF87a and GIF89a.
bool IsGif(const std::string& bytes) { return bytes.size() >= 6 && bytes.compare(0, 4, "GIF8") == 0; }

bool DecodeGif(const std::string& bytes, Surface& out, std::string* error) {
  GifInput input{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  int code = 0;
  GifFileType* gif = DGifOpen(&input, ReadFromMemory, &code);
  // Without a handle there is no gif->Error to ask, so the reason comes through code.
  if (!gif) {
    SetError(error, GifReason(code));
    return false;
  }
  Surface picture;
  const bool read = ReadGif(gif, picture, error);
  // The handle is closed on success and failure alike; ReadGif has by then stored its reason as
  // text, so reusing code loses nothing.
  DGifCloseFile(gif, &code);
  if (read) out = std::move(picture);
  return read;
}

}  // namespace plat::picture_formats
