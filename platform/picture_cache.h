// Pictures decoded once: a file that several boxes show (the background
// on the board and in its clean copy, the skin in every window) is decoded
// once and its pixels shared while any box shows them; a file decoded
// ahead, while the program waits for the player, is handed to the first
// box that loads it. A file that changed on disk since (size or time) is
// decoded again.
#pragma once
#include <memory>
#include <string>

#include "platform/gdi.h"

namespace plat {

using SharedPicture = std::shared_ptr<const Surface>;

// The pictures of the file, decoded now or shared; nullptr and *error when
// it cannot be read.
SharedPicture LoadSharedPicture(const std::string& path, std::string* error = nullptr);
// Decodes the file now, unless its pixels are already at hand, and keeps
// them for the next LoadSharedPicture of the path. A file that cannot be
// read is left for that load to report.
void DecodePictureAhead(const std::string& path);
// Forgets every kept picture (between tests).
void ForgetSharedPictures();

}  // namespace plat
