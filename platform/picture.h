// Pictures from files: JPEG, GIF (first frame), BMP (and PNG), decoded to a
// Surface with the file's colours unchanged. Transparent pixels of a GIF or
// PNG become black. Saving as PNG serves tests and screenshots.
#pragma once
#include <string>

#include "platform/gdi.h"

namespace plat {

// Loads the file at path (resolved with ResolvePath, so "\" and letter case
// do not matter). On failure returns false, leaves out unchanged and puts a
// readable reason in *error.
bool LoadPicture(const std::string& path, Surface& out, std::string* error = nullptr);
// Same for a picture held in memory (embedded resources, tests).
bool DecodePicture(const std::string& bytes, Surface& out, std::string* error = nullptr);

// Writes the surface as a 24-bit PNG; false on any failure.
bool SavePng(const Surface& surface, const std::string& path);
// Writes a 24-bit BMP (bottom-up, as Windows writes them); false on failure.
bool SaveBmp(const Surface& surface, const std::string& path);

}  // namespace plat
