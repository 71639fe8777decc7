/*
 * Looks up and edits INI text in memory and carries the result to and from files. SplitIniLines
 * cuts the text into lines that remember their offsets, FindSection picks a range of them, and
 * IniSetValue splices a new string at those offsets, so bytes outside the edit stay as they were.
 * The offsets hold only for the text they came from, which is why each edit splits again. The file
 * calls read the whole text, change it and save it whole; nothing is kept between calls except the
 * cause of a refused write.
 */
#include "platform/inifile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace plat {
namespace {

// Added lines end this way even in a text that uses a lone "\n"; line ends already there aren't
// converted.
const char kCrLf[] = "\r\n";

enum class LineKind { Blank, Comment, Section, Entry };

// One line of the text: its content [begin, end) and its line end [end, next).
struct Line {
  size_t begin = 0;
  size_t end = 0;
  // Equal to end only for a last line without a line end; IniSetValue relies on this. In
  // "a=1\r\nb" the first line has end 3 and next 5, the second has both at 6.
  size_t next = 0;
  LineKind kind = LineKind::Blank;
  std::string name;  // section name, or the key of an entry ("" when it has no "=")
  bool hasEquals = false;
  size_t equalsAt = 0;  // offset in the text of the first "=" of an entry
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool HasLineBreakOrNul(const std::string& s) {
  // The explicit length 3 keeps the NUL in the set; without it the string would stop before it.
  return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

void Classify(const std::string& text, Line& line) {
  std::string content = text.substr(line.begin, line.end - line.begin);
  std::string trimmed = Trim(content);
  if (trimmed.empty()) {
    line.kind = LineKind::Blank;
    return;
  }
  if (trimmed[0] == ';') {
    line.kind = LineKind::Comment;
    return;
  }
  if (trimmed[0] == '[') {
    // The last bracket closes the name, so "[a]b]" is section "a]b" and text after it is ignored.
    // A line with no closing bracket falls through and counts as an entry.
    size_t close = trimmed.rfind(']');
    if (close != std::string::npos && close > 0) {
      line.kind = LineKind::Section;
      line.name = Trim(trimmed.substr(1, close - 1));
      return;
    }
  }
  line.kind = LineKind::Entry;
  // Searched in the untrimmed content so that begin + eq is a true offset in the text. The first
  // "=" splits the line: "a=b=c" is key "a" with value "b=c".
  size_t eq = content.find('=');
  if (eq != std::string::npos) {
    line.hasEquals = true;
    line.equalsAt = line.begin + eq;
    line.name = Trim(content.substr(0, eq));
  } else {
    // A key without a value yet.
    line.name = trimmed;
  }
}

// A UTF-8 byte-order mark is not part of the first line.
size_t TextStart(const std::string& text) { return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; }

std::vector<Line> SplitIniLines(const std::string& text) {
  std::vector<Line> lines;
  size_t pos = TextStart(text);
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    size_t e = text.find_first_of("\r\n", pos);
    if (e == std::string::npos) e = text.size();
    line.end = e;
    if (e < text.size()) {
      // "\r\n" is one line end, and a lone "\r" or "\n" is one as well.
      e += (text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ? 2 : 1;
    }
    line.next = e;
    Classify(text, line);
    lines.push_back(line);
    pos = e;
  }
  return lines;
}

// Index range [first, last) of the lines inside the first section of that
// name (after its section line); first is the section line's index + 1.
// Returns false when there is no such section.
bool FindSection(const std::vector<Line>& lines, const std::string& section, size_t& first,
                 size_t& last) {
  std::string wanted = Trim(section);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Names match without regard to case or outer blanks. The first match wins, so a later section
    // of the same name is never reached.
    if (lines[i].kind != LineKind::Section || !EqualsNoCase(lines[i].name, wanted)) continue;
    first = i + 1;
    last = first;
    while (last < lines.size() && lines[last].kind != LineKind::Section) ++last;
    return true;
  }
  return false;
}

bool FileIsMissing(const std::string& real) {
  struct stat st;
  if (stat(real.c_str(), &st) == 0) return false;
  // Only these two causes mean there is no file. Any other failure, such as a denied folder, goes
  // on to the read so that it isn't taken for an empty file.
  return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace

bool IniHasSection(const std::string& text, const std::string& section) {
  size_t first, last;
  return FindSection(SplitIniLines(text), section, first, last);
}

std::optional<std::vector<std::string>> IniSectionEntries(const std::string& text,
                                                          const std::string& section) {
  std::vector<Line> lines = SplitIniLines(text);
  size_t first, last;
  // A missing section gives nullopt, while one without entries gives an empty list.
  if (!FindSection(lines, section, first, last)) return std::nullopt;
  std::vector<std::string> entries;
  for (size_t i = first; i < last; ++i) {
    const Line& line = lines[i];
    if (line.kind != LineKind::Entry) continue;
    if (!line.hasEquals) {
      entries.push_back(line.name);
      continue;
    }
    entries.push_back(line.name + "=" + Trim(text.substr(line.equalsAt + 1, line.end - line.equalsAt - 1)));
  }
  return entries;
}

bool IniSectionNameOk(const std::string& section) { return !HasLineBreakOrNul(section); }

bool IniKeyOk(const std::string& key) {
  if (HasLineBreakOrNul(key) || key.find('=') != std::string::npos) return false;
  std::string trimmed = Trim(key);
  // A key starting with "[" or ";" could be read back as a section or a comment, and one holding
  // "=" would be split too early.
  return !trimmed.empty() && trimmed[0] != '[' && trimmed[0] != ';';
}

bool IniValueOk(const std::string& value) { return !HasLineBreakOrNul(value); }

std::string IniAppend(const std::string& text, const std::string& block) {
  std::string out = text;
  if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += kCrLf;
  return out + block;
}

std::string IniSetValue(const std::string& text, const std::string& section,
                        const std::string& key, const std::string& value) {
  // Blanks around the key and the value are not part of them.
  const std::string wantedKey = Trim(key);
  const std::string stored = Trim(value);
  std::vector<Line> lines = SplitIniLines(text);
  size_t first, last;
  if (!FindSection(lines, section, first, last))
    return IniAppend(text, "[" + section + "]" + kCrLf + wantedKey + "=" + stored + kCrLf);

  size_t lastEntry = first - 1;  // the section line itself when it has no entry
  for (size_t i = first; i < last; ++i) {
    const Line& line = lines[i];
    if (line.kind != LineKind::Entry) continue;
    // Remembering the last entry puts a new key right after it, ahead of the blank lines and
    // comments that close the section.
    lastEntry = i;
    if (!EqualsNoCase(line.name, wantedKey)) continue;
    // Only the first matching key changes, and its spelling stays. Everything after "=" is
    // replaced, blanks included: setting 5 on "Vol = 3" gives "Vol =5".
    std::string out = text;
    if (line.hasEquals)
      out.replace(line.equalsAt + 1, line.end - line.equalsAt - 1, stored);
    else
      out.insert(line.end, "=" + stored);
    return out;
  }

  const Line& after = lines[lastEntry];
  std::string newLine = wantedKey + "=" + stored + kCrLf;
  std::string out = text;
  if (after.next == after.end)  // the last line of the text, without a line end
    out.insert(after.end, kCrLf + newLine);
  else
    out.insert(after.next, newLine);
  return out;
}

bool ReadProfileText(const std::string& fileName, std::string& text, int* error) {
  text.clear();
  std::string real = ResolvePath(fileName);
  // A missing file counts as empty text, so a first write can create it.
  if (FileIsMissing(real)) return true;
  return ReadFileBytes(real, text, kMaxReadFileBytes, error);
}

namespace {

// A write that never reached the file still tells its cause.
bool IniWriteRefused(int error) {
  SetLastSaveFailure(SaveFailure{SaveFault::kOther, error ? error : EIO});
  return false;
}

}  // namespace

bool WriteProfileText(const std::string& fileName, const std::string& text) {
  // A file marked read-only stays as it is: the save's own rule.
  return WriteFileAtomic(ResolvePath(fileName), text);
}

std::optional<std::vector<std::string>> ReadProfileSection(const std::string& fileName,
                                                           const std::string& section) {
  std::string text;
  if (!ReadProfileText(fileName, text)) return std::nullopt;
  return IniSectionEntries(text, section);
}

bool WriteProfileStrings(const std::string& fileName, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& values) {
  if (!IniSectionNameOk(section)) return IniWriteRefused(EINVAL);
  // All pairs are checked before the file is read, so one bad pair leaves the file untouched.
  for (const auto& [key, value] : values)
    if (!IniKeyOk(key) || !IniValueOk(value)) return IniWriteRefused(EINVAL);
  std::string text;
  int readError = 0;
  // Going on after a failed read would save a text holding only the new values over the old
  // contents.
  if (!ReadProfileText(fileName, text, &readError)) return IniWriteRefused(readError);
  std::string changed = text;
  // Each edit works on the result of the one before, so when a key is listed twice the last value
  // stays.
  for (const auto& [key, value] : values) changed = IniSetValue(changed, section, key, value);
  if (changed == text) return true;
  return WriteProfileText(fileName, changed);
}

bool WriteProfileString(const std::string& fileName, const std::string& section,
                        const std::string& key, const std::string& value) {
  return WriteProfileStrings(fileName, section, {{key, value}});
}

unsigned GetPrivateProfileSection(const char* section, char* buffer, unsigned size,
                                  const char* fileName) {
  if (!buffer || size == 0) return 0;
  // The buffer holds an empty, doubly ended list before anything can fail, as far as its size
  // allows.
  buffer[0] = 0;
  if (size > 1) buffer[1] = 0;
  if (!section || !fileName) return 0;
  auto entries = ReadProfileSection(fileName, section);
  if (!entries || entries->empty()) return 0;
  std::string packed;
  for (const std::string& entry : *entries) {
    packed += entry;
    packed += '\0';
  }
  packed += '\0';
  // Two entries "a=1" and "b=2" pack into 9 bytes and return 8, leaving out the final NUL. With
  // size 6 only 4 bytes are copied, two NULs follow and 4 is returned: size - 2 marks a cut list.
  if (packed.size() <= size) {
    std::memcpy(buffer, packed.data(), packed.size());
    return static_cast<unsigned>(packed.size() - 1);
  }
  if (size < 2) return 0;
  std::memcpy(buffer, packed.data(), size - 2);
  buffer[size - 2] = 0;
  buffer[size - 1] = 0;
  return size - 2;
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
  if (!section || !key || !value || !fileName) return false;
  return WriteProfileString(fileName, section, key, value);
}

}  // namespace plat
