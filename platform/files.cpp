#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/cp1252.h"

namespace plat {
namespace {

// Names a save tries for its temporary before it gives up.
constexpr int kTemporaryAttempts = 16;

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::string ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return buf;
}

unsigned char UpperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Windows-1252 accented letters: 0xE0-0xFE map to 0xC0-0xDE (except 0xF7).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0x9A) return 0x8A;  // s caron
  if (c == 0x9C) return 0x8C;  // oe
  if (c == 0x9E) return 0x8E;  // z caron
  if (c == 0xFF) return 0x9F;  // y diaeresis
  return c;
}

unsigned char LowerByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x8A) return 0x9A;
  if (c == 0x8C) return 0x9C;
  if (c == 0x8E) return 0x9E;
  if (c == 0x9F) return 0xFF;
  return c;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}


// The game's name of a folder entry; false for a UTF-8 name with a
// character the code page cannot hold. An entry that is not UTF-8 was
// written in the code page and keeps its bytes.
bool GameName(const std::string& entry, std::string& name) {
  if (!IsUtf8(entry)) {
    name = entry;
    return true;
  }
  return Utf8ToCp1252Exactly(entry, name);
}

// An entry and a disk name, compared as the game reads them.
bool SameNameNoCase(const std::string& entry, const std::string& diskName) {
  std::string a, b;
  if (GameName(entry, a) && Utf8ToCp1252Exactly(diskName, b)) return EqualsNoCase(a, b);
  return EqualsNoCase(entry, diskName);
}

// The entry of the folder that matches the name without regard to letter
// case; of several, the first in byte order, so the choice does not depend
// on the order the folder lists them in. The name itself when none does.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return name;
  std::string found;
  while (dirent* e = readdir(dir)) {
    const std::string entry = e->d_name;
    if (SameNameNoCase(entry, name) && (found.empty() || entry < found)) found = entry;
  }
  closedir(dir);
  return found.empty() ? name : found;
}

}  // namespace

std::string DiskName(const std::string& name) { return IsUtf8(name) ? name : Cp1252ToUtf8(name); }

std::string ProgramFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::string exe = ExecutablePath();
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
}

std::string ProgramName() {
  std::string exe = ExecutablePath();
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? exe : exe.substr(slash + 1);
}

void SetProgramFolder(const std::string& folder) { FolderOverride() = folder; }

std::string ResolvePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty() || Exists(p)) return p;
  std::string out;
  size_t pos = 0;
  if (p[0] == '/') {
    out = "";
    pos = 1;
  }
  bool first = true;
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string part = DiskName(p.substr(pos, next - pos));
    pos = next + 1;
    if (part.empty()) {
      if (next == p.size()) break;
      continue;
    }
    std::string folder = out.empty() ? (p[0] == '/' ? "/" : ".") : out;
    std::string candidate = (out.empty() && p[0] != '/') ? part : out + "/" + part;
    if (part != "." && part != ".." && !Exists(candidate)) part = MatchInFolder(folder, part);
    if (out.empty() && p[0] != '/' && first)
      out = part;
    else
      out += "/" + part;
    first = false;
  }
  return out;
}

std::string ProgramPath(const std::string& relative) {
  std::string rel = relative;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  if (!rel.empty() && rel[0] != '/') rel = "/" + rel;
  return ResolvePath(ProgramFolder() + rel);
}

bool FileExists(const std::string& path) {
  std::string real = ResolvePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  FILE* f = std::fopen(real.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

static bool Failed(int* error, int number) {
  if (error) *error = number;
  return false;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, size_t maxBytes, int* error) {
  std::string real = ResolvePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) != 0) return Failed(error, errno);
  if (!S_ISREG(st.st_mode)) return Failed(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return Failed(error, EFBIG);
  FILE* f = std::fopen(real.c_str(), "rb");
  if (!f) return Failed(error, errno);
  bytes.clear();
  char buf[65536];
  size_t n;
  bool ok = true;
  while (ok && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes.append(buf, n);
    ok = bytes.size() <= maxBytes;  // it grew while being read
  }
  int number = EFBIG;
  if (ok && std::ferror(f)) {
    ok = false;
    number = errno ? errno : EIO;
  }
  std::fclose(f);
  if (!ok) bytes.clear();
  return ok || Failed(error, number);
}

bool FileLength(const std::string& path, uint64_t& length) {
  struct stat st;
  if (stat(ResolvePath(path).c_str(), &st) != 0) return false;
  length = static_cast<uint64_t>(st.st_size);
  return true;
}

namespace {

// ".name.tmp<pid>_<n>", the name cut where the whole would not fit the
// folder's file system.
std::string TemporaryName(const std::string& folder, const std::string& base, unsigned n) {
  std::string suffix = ".tmp" + std::to_string(getpid()) + "_" + std::to_string(n);
  std::string name = "." + base;
  size_t longest = MaxFileNameLength(folder);
  size_t room = longest > suffix.size() + 2 ? longest - suffix.size() : 2;
  name.resize(std::min(name.size(), room));
  return name + suffix;
}

SaveFailure& LastFailure() {
  static SaveFailure failure;
  return failure;
}

bool SaveFailed(SaveFault fault, int error) {
  SetLastSaveFailure(SaveFailure{fault, error});
  return false;
}

bool SaveFailed(int error) { return SaveFailed(SaveFaultOf(error), error); }

// A temporary that cannot be made in a missing folder: the folder cannot be
// written when its nearest existing parent is no folder or cannot be
// written (a folder that could have been made would have been), else it is
// only missing.
bool MissingFolderFailed(const std::string& folder, int error) {
  std::string above = folder;
  struct stat st;
  while (stat(above.c_str(), &st) != 0) {
    size_t slash = above.rfind('/');
    if (slash == std::string::npos) {
      above = ".";
      break;
    }
    above = slash == 0 ? std::string("/") : above.substr(0, slash);
  }
  bool writableFolder = stat(above.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(above.c_str(), W_OK) == 0;
  return SaveFailed(writableFolder ? SaveFault::kFolderMissing : SaveFault::kFolderNotWritable, error);
}

// The replaced file's permission bits go to its successor.
bool KeepPermissions(int fd, const std::string& target) {
  struct stat st;
  if (stat(target.c_str(), &st) != 0) return true;  // a new file
  return fchmod(fd, st.st_mode & 07777) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) return false;
    if (w == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

// Flush the folder too, so the rename itself survives a power cut.
void FlushFolder(const std::string& folder) {
  int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
}

}  // namespace

SaveFailure LastSaveFailure() { return LastFailure(); }

void SetLastSaveFailure(const SaveFailure& failure) { LastFailure() = failure; }

SaveFault SaveFaultOf(int error) {
  switch (error) {
    case 0: return SaveFault::kNone;
    case ENOSPC:
    case EDQUOT: return SaveFault::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return SaveFault::kFolderNotWritable;
    case ENOENT:
    case ENOTDIR: return SaveFault::kFolderMissing;
    default: return SaveFault::kOther;
  }
}

std::string SystemErrorText(int error) { return std::strerror(error); }

bool FileIsReadOnly(const std::string& path) {
  std::string real = ResolvePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0 || access(real.c_str(), W_OK) != 0;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
  static std::atomic<unsigned> counter{0};
  std::string real = ResolvePath(path);
  size_t slash = real.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : real.substr(0, slash);
  std::string base = slash == std::string::npos ? real : real.substr(slash + 1);
  if (FileIsReadOnly(real)) return SaveFailed(SaveFault::kFileReadOnly, EACCES);
  // A dot name keeps a temporary left by a killed save out of every listing.
  // The temporary must be a file of its own: an existing name (a leftover,
  // or a link planted to make the save write elsewhere) is passed over.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
    temp = (slash == std::string::npos ? std::string() : folder + "/") + TemporaryName(folder, base, counter++);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return MissingFolderFailed(folder, errno);
    if (fd < 0 && errno != EEXIST) return SaveFailed(errno);
  }
  if (fd < 0) return SaveFailed(SaveFault::kOther, EEXIST);
  bool ok = KeepPermissions(fd, real) && WriteAll(fd, bytes) && fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(temp.c_str(), real.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    return SaveFailed(error);
  }
  FlushFolder(folder);
  SetLastSaveFailure(SaveFailure{});
  return true;
}

size_t MaxFileNameLength(const std::string& folder) {
  long longest = pathconf(ResolvePath(folder).c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<size_t>(longest) : NAME_MAX;
}

// Component by component: a path may join the program's folder (UTF-8)
// and a name the player typed (code page 1252).
std::string PathForDisplay(const std::string& path) {
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    out += IsUtf8(part) ? Utf8ToCp1252(part) : part;
    if (slash == std::string::npos) return out;
    out += '/';
    start = slash + 1;
  }
}

namespace {

// The process id in a save's temporary name ".NAME.tmpPID_N", or 0 when the
// name is not one.
long TemporaryOwner(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return 0;
  size_t mark = name.rfind(".tmp");
  if (mark == std::string::npos || mark < 2) return 0;
  size_t underscore = name.find('_', mark);
  if (underscore == std::string::npos) return 0;
  std::string pid = name.substr(mark + 4, underscore - mark - 4);
  std::string number = name.substr(underscore + 1);
  auto digits = [](const std::string& s) {
    return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(pid) || !digits(number)) return 0;
  return std::stol(pid);
}

bool ProcessIsGone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveDeadSaveTemporaries(const std::string& folder) {
  std::string real = ResolvePath(folder);
  DIR* dir = opendir(real.c_str());
  if (!dir) return;
  std::vector<std::string> dead;
  while (dirent* e = readdir(dir)) {
    long pid = TemporaryOwner(e->d_name);
    if (pid <= 0 || pid == getpid() || !ProcessIsGone(pid)) continue;
    struct stat st;
    std::string path = real + "/" + e->d_name;
    if (lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) dead.push_back(path);
  }
  closedir(dir);
  for (const std::string& path : dead) unlink(path.c_str());
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' ||
                               UpperByte(pattern[p]) == UpperByte(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // "*.*" also matches names without a dot, as the old shells did.
  if (p < pattern.size() && pattern.substr(p) == ".*") return true;
  return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::string real = ResolvePath(folder);
  DIR* dir = opendir(real.c_str());
  if (!dir) return names;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name.empty() || name[0] == '.') continue;  // hidden: temporaries of saves, "." and ".."
    struct stat st;
    if (stat((real + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::string gameName;
    if (!GameName(name, gameName)) continue;  // no menu or list could show it
    if (WildcardMatch(pattern, gameName)) names.push_back(gameName);
  }
  closedir(dir);
  SortFileNames(names);
  return names;
}

void SortFileNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = ToUpperCp1252(a), ub = ToUpperCp1252(b);
    return ua != ub ? ua < ub : a < b;
  });
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c < 32 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperByte(a[i]) != UpperByte(b[i])) return false;
  return true;
}

std::string ToUpperCp1252(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(UpperByte(c));
  return out;
}

std::string ToLowerCp1252(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(LowerByte(c));
  return out;
}

}  // namespace plat
