// The launcher's text files: read whole, with a message box when that fails.
#pragma once
#include <string>

// The whole content of the file, or "" after a message: "Sorry" when the
// file is not there, "Error" with the system's number and description when
// it cannot be read.
std::string ReadTextFile(const std::string& path);
// True when the file's length can be read (an empty file too).
bool TextFileExists(const std::string& path);
