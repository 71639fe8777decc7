/*
 * Gives a fuzz run a scratch folder and deletes it at normal exit. MakeProgramFolder keeps the new
 * path in CreatedFolder, where the exit handler finds it; PutFile and DropFile act on whatever
 * path they are given.
 */
#include "FuzzSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fuzz {
namespace {

std::string& CreatedFolder() {
  static std::string folder;
  return folder;
}

void RemoveCreatedFolder() {
  std::error_code ignored;
  if (!CreatedFolder().empty()) std::filesystem::remove_all(CreatedFolder(), ignored);
}

}  // namespace

std::string MakeProgramFolder() {
  struct stat st;
  std::string base = (stat("/dev/shm", &st) == 0 && access("/dev/shm", W_OK) == 0) ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/korvane-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  // Using the static before registering the handler makes it outlive the handler, since exit work
  // runs in reverse order.
  CreatedFolder() = pattern;
  std::atexit(RemoveCreatedFolder);
  plat::SetProgramFolder(pattern);
  return pattern;
}

void PutFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
}

void DropFile(const std::string& path) { unlink(path.c_str()); }

}  // namespace fuzz
