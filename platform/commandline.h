// The program's command line as one text: the words after the program's
// name, joined by single blanks ("" when there are none).
#pragma once
#include <string>

namespace plat {

// Kept from main's arguments (argv[0], the program, is left out).
void SetCommandLine(int argc, const char* const* argv);
const std::string& CommandLine();

}  // namespace plat
