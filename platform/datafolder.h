// Where a run keeps the files it writes (settings, records, the player's
// layouts): the program's folder when it can be written, else the player's
// data folder. Files the run reads come from the data folder when it has
// them there, else from the program's folder, so an install the player
// cannot write still starts from what it shipped.
#pragma once
#include <string>
#include <vector>

namespace plat {

// $XDG_DATA_HOME/korvane, or ~/.local/share/korvane (an unset or relative
// XDG_DATA_HOME counts as unset). Not created here.
std::string PlayerDataFolder();

// True when a new file can be made in the folder, found by making one (a
// test of permission bits would say yes to the superuser on any folder).
// The test file's name is taken whatever stands there, except a folder.
bool FolderTakesNewFiles(const std::string& folder);
// The name of that test file inside the folder.
extern const char kWriteTestName[];

// Decides, once at start, where this run writes: the program's folder when
// FolderTakesNewFiles says so, else the player's data folder, made then
// (mode 0700) with its Layouts. A later change of the program's folder
// (tests) writes there again until the next choice.
void ChooseWriteFolder();
bool WritesToPlayerFolder();
// The program's folder or the player's data folder, no trailing separator.
std::string WriteFolder();

// relative is written as for ProgramPath ("\Parametres.prm",
// "\Layouts\Temporary.lay").
// The file to read: the player's copy when this run writes to the data
// folder and it holds one, else the program's.
std::string StoredFilePath(const std::string& relative);
// The file to write, in the write folder. In the data folder its folders
// are made (mode 0700) and a file it does not hold yet starts as the
// program's copy, so a file changed in place keeps what the program's
// folder held.
std::string SaveFilePath(const std::string& relative);

// The files of a folder (given as relative) matching a pattern, as
// ListFiles: the program's, and when this run writes to the data folder
// also the player's; a name both hold is listed once.
std::vector<std::string> ListStoredFiles(const std::string& relativeFolder, const std::string& pattern);

}  // namespace plat
