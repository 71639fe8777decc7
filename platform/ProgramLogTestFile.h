// For tests of started programs: the lines a program appends to a file,
// read once they are all there.
#pragma once
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"

// The lines of the file once it has count of them, or what it has after
// 10 s.
inline std::vector<std::string> WaitForLines(const std::string& path, size_t count) {
  std::vector<std::string> lines;
  for (int i = 0; i < 500; ++i) {
    std::string text;
    plat::ReadFileBytes(path, text);
    lines = plat::SplitLines(text);
    if (lines.size() >= count) break;
    usleep(20000);
  }
  return lines;
}
