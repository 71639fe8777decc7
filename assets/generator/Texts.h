// Texts written by us: the language files and the launcher's credits, kept
// here in UTF-8 and written out in Windows-1252 with CR LF line ends.
#pragma once
#include <string>
#include <vector>

namespace gen {

// Converts UTF-8 to Windows-1252; throws on a character the code page lacks,
// so a typo cannot slip into a file the game reads.
std::string ToCp1252(const std::string& utf8);
// Joins lines with CR LF after each one.
std::string CrLfLines(const std::vector<std::string>& lines);

struct LanguageFile {
  std::string name;                   // file name without ".txt"
  std::vector<std::string> lines;     // UTF-8
};
const std::vector<LanguageFile>& LanguageFiles();
const std::vector<std::string>& CreditLines();

}  // namespace gen
