// Usage: korvane_assetgen <run folder> <contact sheet .png> [<desktop icons folder>]
#include <cstdio>
#include <exception>

#include "assets/generator/AppIcons.h"
#include "assets/generator/Generator.h"

int main(int argc, char** argv) {
  // argc counts the program name, so 3 means the two required paths and 4 adds the icons folder. A
  // wrong count returns 2 before any writer runs.
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <run folder> <contact sheet png> [<desktop icons folder>]\n", argv[0]);
    return 2;
  }
  // The first exception skips the remaining writers and returns 1; nothing here removes files
  // already written.
  try {
    std::string root = argv[1];
    gen::WriteTileSets(root);
    gen::WriteSprites(root);
    gen::WritePictures(root);
    gen::WriteLauncherPictures(root);
    gen::WriteIcons(root);
    gen::WriteWindowIcons(root);
    if (argc == 4) gen::WriteDesktopIcons(argv[3]);
    gen::WriteSounds(root);
    gen::WriteMusic(root);
    gen::WriteTexts(root);
    gen::WriteContactSheet(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
