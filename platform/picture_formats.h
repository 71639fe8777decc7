// The picture loader's decoders, one file a format, and the size limits
// they share. Only platform/picture.cpp calls them.
//
// A decoder checks the size a file declares against the limits before it
// allocates anything of that size, turns every error of its library into
// false with a reason, and fills out only when the whole picture was read.
#pragma once
#include <string>

#include "platform/gdi.h"

namespace plat::picture_formats {

// A damaged header can claim any size; refuse what no picture of ours, and
// no photograph a player drops in, needs. 32 Mpixels are 128 MiB as a
// Surface.
constexpr long long kMaxSide = 65535;
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

// True when a picture of that size may be decoded, else false with the
// reason in *error.
bool SizeAllowed(long long width, long long height, std::string* error);
void SetError(std::string* error, const std::string& text);

bool IsJpeg(const std::string& bytes);
bool IsPng(const std::string& bytes);
bool IsGif(const std::string& bytes);
bool IsBmp(const std::string& bytes);

bool DecodeJpeg(const std::string& bytes, Surface& out, std::string* error);
// Transparent pixels become black; other pixels keep their colour.
bool DecodePng(const std::string& bytes, Surface& out, std::string* error);
// The first frame on the logical screen; transparent and uncovered pixels
// are black.
bool DecodeGif(const std::string& bytes, Surface& out, std::string* error);
// Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits a pixel; a bitmap is
// opaque, whatever a fourth byte holds.
bool DecodeBmp(const std::string& bytes, Surface& out, std::string* error);

}  // namespace plat::picture_formats
