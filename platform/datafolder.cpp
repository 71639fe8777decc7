/*
 * Decides whether files are written beside the program or in a folder of the player's own, and
 * turns relative names into paths to match. ChooseWriteFolder makes the decision by trying to
 * create a file and stores it in one process-wide record; the path functions read that record on
 * each call. In the player's folder, reads prefer the player's copy and fall back to the
 * program's, while saves go only to the player's. Until a choice is made, all paths lead to the
 * program's folder.
 */
#include "platform/datafolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/files.h"

namespace plat {

const char kWriteTestName[] = ".korvane-write-test";

namespace {

// Open to the owner alone; applies to each folder MakeFolders creates.
constexpr mode_t kPlayerFolderMode = 0700;

struct WriteChoice {
  std::string programFolder;  // the folder the choice was made for
  std::string dataFolder;     // empty: the program's folder is written
};

WriteChoice& Choice() {
  static WriteChoice choice;
  return choice;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // A HOME that is unset or not absolute is passed over in favour of the user database.
  if (home && home[0] == '/') return home;
  passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// "\Layouts\x.lay" as "/Layouts/x.lay".
std::string Relative(const std::string& relative) {
  std::string rel = relative;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  if (!rel.empty() && rel[0] != '/') rel = "/" + rel;
  return rel;
}

// Makes the folder and every missing folder above it.
void MakeFolders(const std::string& folder) {
  // The search starts at 1 to skip the root slash. "/home/a/x" gives "/home", then "/home/a", then
  // the whole path, so each parent exists before its child.
  for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    std::string part = slash == std::string::npos ? folder : folder.substr(0, slash);
    // The result is not looked at, since mkdir also fails for a folder that is already there.
    mkdir(part.c_str(), kPlayerFolderMode);
    if (slash == std::string::npos) return;
  }
}

bool CreateTestFile(const std::string& path) {
  // O_EXCL makes an existing name, even a symbolic link, fail with EEXIST, so no file already
  // there is opened or changed.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // Nothing may come between open and this return that changes errno, because FolderTakesNewFiles
  // reads it to tell a leftover file from a folder that refuses writing.
  if (fd < 0) return false;
  close(fd);
  unlink(path.c_str());
  return true;
}

void CopyProgramFile(const std::string& rel, const std::string& target) {
  // The player's copy may hold earlier saves and must not be overwritten by the program's.
  if (FileExists(target)) return;
  std::string bytes;
  std::string source = ProgramPath(rel);
  if (FileExists(source) && ReadFileBytes(source, bytes)) WriteFileAtomic(target, bytes);
}

}  // namespace

std::string PlayerDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, so the result does not hang on the current directory.
  std::string base = data && data[0] == '/' ? std::string(data) : HomeFolder() + "/.local/share";
  return base + "/korvane";
}

bool FolderTakesNewFiles(const std::string& folder) {
  std::string path = ResolvePath(folder) + "/" + kWriteTestName;
  if (CreateTestFile(path)) return true;
  // A test file left by a run that was killed there is taken away; a
  // folder of that name is not.
  if (errno != EEXIST || unlink(path.c_str()) != 0) return false;
  return CreateTestFile(path);
}

void ChooseWriteFolder() {
  WriteChoice& choice = Choice();
  choice.programFolder = ProgramFolder();
  // Cleared before the test, so an earlier choice of the player's folder does not outlive a
  // program folder that now takes files.
  choice.dataFolder.clear();
  if (FolderTakesNewFiles(choice.programFolder)) return;
  choice.dataFolder = PlayerDataFolder();
  MakeFolders(choice.dataFolder + "/Layouts");
}

bool WritesToPlayerFolder() {
  const WriteChoice& choice = Choice();
  // The choice counts only for the program folder it was made for. After SetProgramFolder names
  // another one, writes go to that folder until ChooseWriteFolder runs again.
  return !choice.dataFolder.empty() && choice.programFolder == ProgramFolder();
}

std::string WriteFolder() { return WritesToPlayerFolder() ? Choice().dataFolder : ProgramFolder(); }

std::string StoredFilePath(const std::string& relative) {
  if (WritesToPlayerFolder()) {
    std::string own = ResolvePath(Choice().dataFolder + Relative(relative));
    if (FileExists(own)) return own;
  }
  return ProgramPath(relative);
}

std::string SaveFilePath(const std::string& relative) {
  if (!WritesToPlayerFolder()) return ProgramPath(relative);
  std::string rel = Relative(relative);
  std::string target = ResolvePath(Choice().dataFolder + rel);
  // The folder has to exist before the copy below and the caller's own write.
  MakeFolders(target.substr(0, target.rfind('/')));
  // Gives a first save the program's contents to start from; later calls find the target and leave
  // it alone.
  CopyProgramFile(rel, target);
  return target;
}

std::vector<std::string> ListStoredFiles(const std::string& relativeFolder, const std::string& pattern) {
  std::vector<std::string> names = ListFiles(ProgramPath(relativeFolder), pattern);
  if (!WritesToPlayerFolder()) return names;
  for (const std::string& own : ListFiles(Choice().dataFolder + Relative(relativeFolder), pattern)) {
    // A name present in both folders is listed once, in the program's spelling, though
    // StoredFilePath looks for the player's copy first.
    bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return EqualsNoCase(n, own); });
    if (!known) names.push_back(own);
  }
  // The player's names were added at the end, so the joined list has to be sorted again.
  SortFileNames(names);
  return names;
}

}  // namespace plat
