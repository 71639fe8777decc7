// Shared pieces of the fuzz targets: a private program folder for the readers
// that take a file, and a check that stops the run with a message.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"

// Any broken expectation is a finding: print it and abort so libFuzzer keeps
// the input.
#define FUZZ_CHECK(condition)                                                        \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

namespace fuzz {

// Creates a fresh folder (in memory when /dev/shm exists, so that the many
// small writes stay cheap), makes it the program's folder and returns it.
std::string MakeProgramFolder();
// Writes bytes to a file, replacing it; aborts when that fails, since the
// target would then test nothing.
void PutFile(const std::string& path, const std::string& bytes);
// Removes a file; a missing file is fine.
void DropFile(const std::string& path);

}  // namespace fuzz
