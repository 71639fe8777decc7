// Test fixture: a program folder of the test's own (its parameter and
// hall-of-fame files, an empty Layouts folder) with the run folder's other
// asset folders linked in.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"

class GameFolder {
 public:
  GameFolder() {
    namespace fs = std::filesystem;
    const char* run = std::getenv("KORVANE_RUN_DIR");
    source = run ? run : "";
    path = fs::temp_directory_path() / ("korvane-game-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "Layouts");
    if (!source.empty())
      for (const auto& entry : fs::directory_iterator(source)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "Layouts") fs::create_directory_symlink(entry.path(), path / name);
      }
    savedFolder = plat::ProgramFolder();
    plat::SetProgramFolder(path.string());
  }
  ~GameFolder() {
    plat::SetProgramFolder(savedFolder);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  bool HasAssets() const {
    return !source.empty() && std::filesystem::exists(std::filesystem::path(source) / "Tilesets");
  }
  std::string Read(const std::string& name) const {
    std::string text;
    plat::ReadFileBytes((path / name).string(), text);
    return text;
  }

  std::string source;
  std::filesystem::path path;
  std::string savedFolder;
};
