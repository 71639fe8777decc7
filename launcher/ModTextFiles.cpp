/*
 * Reads a text file in one go and turns both kinds of failure into a message box and an empty
 * string, so callers cannot tell a failure from an empty file.
 */
#include "launcher/ModTextFiles.h"

#include <cstdint>
#include <cstring>

#include "platform/files.h"
#include "platform/ui.h"

std::string ReadTextFile(const std::string& path) {
  // Asked first so that a missing file gets its own message; a folder passes this check and fails
  // in the read below.
  if (!TextFileExists(path)) {
    // The player is told the path as this system writes it.
    plat::MsgBox("The file " + plat::PathForDisplay(plat::ResolvePath(path)) + " not found.  Check if the file is Currently exists.", plat::vbCritical,
                 "Sorry");
    return "";
  }
  std::string text;
  int error = 0;
  if (!plat::ReadFileBytes(path, text, plat::kMaxReadFileBytes, &error)) {
    plat::MsgBox("Error " + std::to_string(error) + "\r\n" + std::strerror(error), plat::vbCritical, "Error");
    return "";
  }
  return text;
}

bool TextFileExists(const std::string& path) {
  uint64_t length = 0;
  return plat::FileLength(path, length);
}
