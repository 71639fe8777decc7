// For the checks that read what the build generated into the run folder
// (its path comes in KORVANE_RUN_DIR).
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"

// The run folder, or "" when the variable is not set.
inline std::string RunDir() {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  return dir ? dir : "";
}

// The bytes of a file below the run folder; a missing file fails the test.
inline std::string ReadRun(const std::string& relative) {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  std::string bytes;
  EXPECT_TRUE(dir && plat::ReadFileBytes(std::string(dir) + "/" + relative, bytes)) << relative;
  return bytes;
}
