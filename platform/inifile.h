// Initialisation files: "[Section]" lines, each followed by its "key=value"
// entries, single-byte text with CR LF line ends.
//
// Matching rules shared by the reader and the writer:
// - a section line is a line whose first non-blank character is "["; the
//   name is the text up to the last "]" of the line, blanks around it
//   dropped (so every name without a line break reads back as written);
//   a line with "[" but no "]" is an ordinary line;
// - section names and keys are compared without regard to letter case
//   (Windows-1252), blanks around them not counted; the first match wins;
// - lines before the first section belong to no section;
// - blank lines and comments (first non-blank character ";") are no entries;
//   every other line of a section is an entry, with or without "=";
// - the key of an entry is the text before its first "=" (the whole line
//   when it has none), its value the text after it; blanks around either
//   are not part of them;
// - a UTF-8 byte-order mark at the start of the text is not part of it.
//
// Writing changes only the bytes it must: the rest of the file stays as it
// was, whatever its line ends, comments or odd lines.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// ---- Pure text functions (no files) ------------------------------------

// True when the text holds a section of that name (even one without entries).
bool IniHasSection(const std::string& text, const std::string& section);

// The entries of the first section of that name as "key=value" (a line
// without "=" as its key alone), blanks around key and value dropped, in
// file order; no value when the section is missing.
std::optional<std::vector<std::string>> IniSectionEntries(const std::string& text,
                                                          const std::string& section);

// True when a name can be stored as a section name or key and found again:
// no CR, LF or NUL; a key also holds no "=", is not blank and does not begin
// (after blanks) with "[" or ";".
bool IniSectionNameOk(const std::string& section);
bool IniKeyOk(const std::string& key);
// A value holds no CR, LF or NUL.
bool IniValueOk(const std::string& value);

// The text with the key of that section set to the value, blanks around
// both dropped: an existing key's value is replaced in place (its key
// spelling kept; a key line without "=" gets one); a missing key is
// inserted after the section's last entry (right after the section line when
// it has none); a missing section is appended at the end of the text with
// the key. New lines end with CR LF; a last line without a line end gets one
// before anything is added behind it. Names and value must pass the checks
// above.
std::string IniSetValue(const std::string& text, const std::string& section,
                        const std::string& key, const std::string& value);

// The text with a block appended at its end, a CR LF first when the text
// does not end with a line end.
std::string IniAppend(const std::string& text, const std::string& block);

// ---- Files -------------------------------------------------------------

// Reads the whole file; a missing file reads as the empty text. False when
// the file exists but cannot be read (or is not a plain file).
bool ReadProfileText(const std::string& fileName, std::string& text, int* error = nullptr);
// Replaces the whole file atomically (temporary file, flush, rename). False
// when the file or its folder cannot be written; the old file then stays,
// and LastSaveFailure() tells why.
bool WriteProfileText(const std::string& fileName, const std::string& text);

// The entry lines of a section, or no value when the file or the section is
// missing (or the file cannot be read).
std::optional<std::vector<std::string>> ReadProfileSection(const std::string& fileName,
                                                           const std::string& section);
// Sets one key; false when a name or the value cannot be stored, or the file
// cannot be read or written. An unchanged value leaves the file alone.
bool WriteProfileString(const std::string& fileName, const std::string& section,
                        const std::string& key, const std::string& value);
// Sets several keys of one section in one atomic write: either all of them
// reach the file or none.
bool WriteProfileStrings(const std::string& fileName, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& values);

// ---- Shaped like the Win32 calls ---------------------------------------

// Copies the section's entry lines into buffer, each followed by a NUL, the
// whole followed by one more NUL, and returns the number of characters
// before that last NUL; 0 when the section is missing or holds no entry.
// A section that does not fit is cut: the buffer then ends with two NULs and
// the result is size - 2.
unsigned GetPrivateProfileSection(const char* section, char* buffer, unsigned size,
                                  const char* fileName);
// Sets one key (see WriteProfileString). Null arguments fail.
bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

}  // namespace plat
