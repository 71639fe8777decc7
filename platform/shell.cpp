/*
 * Starts programs without waiting for them and collects each one after it ends, so that no zombies
 * pile up. ShellExecute resolves the name, reserves a slot, spawns the program and stores its
 * process id in the slot. The SIGCHLD handler, ShellExecute and CollectEndedPrograms all sweep the
 * same slots. Only ids found there are waited for, so children started by other code keep their
 * exit status for that code.
 */
#include "platform/shell.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/files.h"

extern char** environ;

namespace plat {

namespace {

// Programs started and not yet collected. A slot holds a process id, 0 when
// free and -1 while a start is under way. Read by the signal handler, so
// plain atomics and no allocation.
constexpr int kStartedSlots = 256;
std::atomic<pid_t> startedPrograms[kStartedSlots];

struct sigaction previousChildAction;

void CollectSlots() {
  for (std::atomic<pid_t>& slot : startedPrograms) {
    pid_t pid = slot.load();
    // Skipping -1 is essential: waitpid would take it to mean any child. The slot is later cleared
    // only if it still holds this pid, because a handler may interrupt the sweep and free the slot
    // first.
    if (pid <= 0) continue;
    pid_t got = waitpid(pid, nullptr, WNOHANG);
    // ECHILD: someone else collected it; the slot is free all the same.
    if (got == pid || (got < 0 && errno == ECHILD)) slot.compare_exchange_strong(pid, 0);
  }
}

void OnChildEnded(int signal, siginfo_t* info, void* context) {
  // waitpid can change errno, which the interrupted code may be about to read.
  int savedErrno = errno;
  CollectSlots();
  if (previousChildAction.sa_flags & SA_SIGINFO) {
    if (previousChildAction.sa_sigaction) previousChildAction.sa_sigaction(signal, info, context);
  } else if (previousChildAction.sa_handler != SIG_DFL && previousChildAction.sa_handler != SIG_IGN) {
    previousChildAction.sa_handler(signal);
  }
  errno = savedErrno;
}

// Collects ended programs as soon as they end. A program that ignores
// SIGCHLD has its children collected by the system already.
void WatchChildren() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction current {};
    sigaction(SIGCHLD, nullptr, &current);
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) return;
    // Must be saved before the new handler is installed, since that handler reads it from its
    // first signal on.
    previousChildAction = current;
    struct sigaction action {};
    action.sa_sigaction = OnChildEnded;
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, nullptr);
  });
}

// The -1 claims the slot against other threads while sweeps pass over it; null means all 256 are
// taken.
std::atomic<pid_t>* ReserveSlot() {
  for (std::atomic<pid_t>& slot : startedPrograms) {
    pid_t free = 0;
    if (slot.compare_exchange_strong(free, -1)) return &slot;
  }
  return nullptr;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentFolder(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// ENOENT does not say which part of the path is missing, so the parent folder is looked up to tell
// file from path.
intptr_t ResultOfError(int error, const std::string& program) {
  switch (error) {
    case ENOENT:
      return IsFolder(ParentFolder(program)) ? SE_ERR_FNF : SE_ERR_PNF;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return SE_ERR_PNF;
    case ENOEXEC:
      return SE_ERR_BADFORMAT;
    case ENOMEM:
    case EAGAIN:
      return SE_ERR_OOM;
    default:
      return SE_ERR_ACCESSDENIED;
  }
}

// Runs of blanks count as one and quotes mean nothing special: "a b" in quotes still becomes two
// words.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The child changes folder before the program is looked up, so a relative path would be searched
// for in the wrong place.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::vector<char> here(4096);
  if (!getcwd(here.data(), here.size())) return path;
  return std::string(here.data()) + "/" + path;
}

// Starts the program in a session of its own with default signal handling;
// returns 0 or the error number.
int Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
          pid_t& pid) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // The caller blocks SIGCHLD around the spawn; without an empty mask the new program would
  // inherit that block.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

std::string ProgramFileOf(const std::string& file) {
  std::string name = file;
  size_t start = name.find_last_of("\\/");
  // Length of the last path part only: "tools/.exe" has 4 and stays whole, "a.exe" has 5 and
  // becomes "a".
  size_t length = name.size() - (start == std::string::npos ? 0 : start + 1);
  // ".exe" alone is a name, not an extension.
  if (length > 4 && EqualsNoCase(name.substr(name.size() - 4), ".exe")) name.resize(name.size() - 4);
  return ResolvePath(name);
}

intptr_t ShellExecute(HWND, const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& directory, int) {
  if (!verb.empty() && !EqualsNoCase(verb, "open")) return SE_ERR_NOASSOC;
  const std::string program = Absolute(ProgramFileOf(file));
  const std::string folder = directory.empty() ? std::string() : ResolvePath(directory);
  if (!folder.empty() && !IsFolder(folder)) return SE_ERR_PNF;

  WatchChildren();
  CollectSlots();
  std::atomic<pid_t>* slot = ReserveSlot();
  if (!slot) return SE_ERR_OOM;
  // A program that ends before its slot is filled is collected just below.
  sigset_t childSignal, before;
  sigemptyset(&childSignal);
  sigaddset(&childSignal, SIGCHLD);
  pthread_sigmask(SIG_BLOCK, &childSignal, &before);
  pid_t pid = 0;
  int error = Spawn(program, SplitAtBlanks(parameters), folder, pid);
  // On failure the zero gives the reserved slot back.
  slot->store(error == 0 ? pid : 0);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  CollectSlots();
  return error == 0 ? SE_SUCCESS : ResultOfError(error, program);
}

void CollectEndedPrograms() { CollectSlots(); }

}  // namespace plat
