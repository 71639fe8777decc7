// The desktop's open-document service, shaped as the game's callers expect
// it: "Open" of a program starts it as a process of its own.
//
// The program is started directly from an argument vector (no shell ever
// reads a name), in a new session so it outlives its starter, and finished
// programs are collected at once so none lingers as a zombie; nothing ever
// waits for one to end.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui_window.h"

namespace plat {

constexpr int SW_SHOWNORMAL = 1;

// Results below 33 are errors, as the desktop numbers them.
enum ShellExecuteResult : intptr_t {
  SE_ERR_OOM = 8,             // out of resources
  SE_ERR_FNF = 2,             // file not found
  SE_ERR_PNF = 3,             // path (or working folder) not found
  SE_ERR_ACCESSDENIED = 5,    // not allowed to run it
  SE_ERR_BADFORMAT = 11,      // not a program
  SE_ERR_NOASSOC = 31,        // nothing opens it (a verb other than "Open")
  SE_SUCCESS = 42,            // any value above 32 means started
};

// The file of a program as the caller names it: "\" separates folders,
// and a name ending in ".exe" means our executable without that extension;
// every component is matched without regard to letter case.
std::string ProgramFileOf(const std::string& file);

// Opens file with verb ("Open", or "" for the same) and the parameters
// (words split at blanks, each handed over as one argument, no quoting)
// in the working folder directory ("\" and case resolved; "" keeps ours).
// Returns SE_SUCCESS when the program started, else one of the errors.
// owner and showCommand are accepted for the callers' sake: the started
// program opens its own windows as it likes.
intptr_t ShellExecute(HWND owner, const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& directory, int showCommand);

// Collects every program started here that has ended. Runs by itself when
// one ends; callers need not call it.
void CollectEndedPrograms();

}  // namespace plat
