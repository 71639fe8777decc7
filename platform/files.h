// Files as the game sees them: paths written with "\" inside the program's
// folder, names matched without regard to letter case, single-byte text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Folder of the running executable (from its real path, never the working
// directory), without a trailing separator. Tests may point it elsewhere.
std::string ProgramFolder();
// File name of the running executable, without its folder.
std::string ProgramName();
void SetProgramFolder(const std::string& folder);

// Maps "\" to "/" and resolves every component that does not exist as
// written against the entries of its folder without regard to case.
// Components that match nothing are kept as written. The result is the
// system's path: names in code page 1252 become UTF-8, the names of the
// disk; one already UTF-8 stays as it is, so a resolved path resolves to
// itself.
std::string ResolvePath(const std::string& path);
// A system path as the game shows it: UTF-8 names in code page 1252.
std::string PathForDisplay(const std::string& path);
// ProgramFolder() + relative, resolved ("\Layouts\Traditional.lay").
std::string ProgramPath(const std::string& relative);

// True when the path can be opened for reading.
bool FileExists(const std::string& path);
// The game's own files (layouts, languages, settings, hall of fame) are a
// few kilobytes; anything far larger was not written by it and is refused
// rather than loaded whole.
constexpr size_t kMaxReadFileBytes = 4u << 20;
// Reads a whole regular file; false when it cannot be read or holds more
// than maxBytes. On failure *error (when given) gets the system's error
// number (EFBIG for a file beyond the limit).
bool ReadFileBytes(const std::string& path, std::string& bytes, size_t maxBytes = kMaxReadFileBytes,
                   int* error = nullptr);
// The size of a file or folder; false when the path cannot be looked at.
bool FileLength(const std::string& path, uint64_t& length);
// Writes a temporary file beside the target, flushes it to disk and renames
// it over the target, so the target always holds either its old or its new
// content. Returns false (leaving the old file) on any failure. The
// temporary is a hidden name, so a save killed midway leaves nothing that a
// folder listing shows. The temporary is always a new file: a link or file
// planted under its name is never followed or overwritten.
// A file the player made read-only is not replaced, and a replaced file
// keeps its permission bits.
// A name as long as the folder's file system allows is written too: the
// temporary's name is cut to fit.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
// The longest name, in bytes, that a folder's file system takes for one of
// its files (255 on the usual ones).
size_t MaxFileNameLength(const std::string& folder);
// A name as the disk holds it: code page 1252 inside the game, UTF-8 on
// disk; a name that is UTF-8 already (a path this layer gave out, the
// program's own folder) stays as it is.
std::string DiskName(const std::string& name);

// Why a save failed, in the words the player is told.
enum class SaveFault { kNone, kDiskFull, kFolderNotWritable, kFileReadOnly, kFolderMissing, kOther };
struct SaveFailure {
  SaveFault fault = SaveFault::kNone;
  int error = 0;  // the system's error number
};
// The cause of the last save of this program that failed (as the system's
// last error): set by every WriteFileAtomic that returns false.
SaveFailure LastSaveFailure();
void SetLastSaveFailure(const SaveFailure& failure);
SaveFault SaveFaultOf(int error);
// The system's own wording of an error number, for causes without one of ours.
std::string SystemErrorText(int error);
// Read-only as the player sees it: no write permission bit at all (the
// superuser may write anyway, so the bits decide), or not writable for
// this user. A missing file is not read-only.
bool FileIsReadOnly(const std::string& path);
// Removes the temporaries of saves in folder (".NAME.tmpPID_N") whose
// process is gone; those of a running program, and every other file, stay.
void RemoveDeadSaveTemporaries(const std::string& folder);

// Plain file names in folder matching a pattern such as "*.txt" or "*.*"
// ("*" and "?" wildcards, case-insensitive), sorted without regard to case,
// in code page 1252. Hidden names (a leading ".") are left out: a save's
// temporary is one; so is a name with a character the code page cannot
// hold, which the game could neither show nor open.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
bool WildcardMatch(const std::string& pattern, const std::string& name);
// Sorts as ListFiles does: without regard to case.
void SortFileNames(std::vector<std::string>& names);

// Splits text into lines at CR LF, LF or a lone CR; a final line end adds no
// empty line.
std::vector<std::string> SplitLines(const std::string& text);

// A name that may be used as one file name inside a folder: not empty, no
// path separator, no drive colon, not "." or "..", no control characters.
bool IsPlainFileName(const std::string& name);

// Case-insensitive comparison of single-byte (Windows-1252) text, ASCII
// letters and the accented letters of the code page alike.
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string ToUpperCp1252(const std::string& s);
std::string ToLowerCp1252(const std::string& s);

}  // namespace plat
