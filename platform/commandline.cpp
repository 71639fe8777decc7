/*
 * Keeps one joined string for the whole process, which each SetCommandLine call replaces.
 */
#include "platform/commandline.h"

namespace plat {

namespace {

std::string& Stored() {
  static std::string line;
  return line;
}

}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  std::string line;
  // With argc 0 or 1 the loop never reads argv.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  Stored() = line;
}

const std::string& CommandLine() { return Stored(); }

}  // namespace plat
