// Initialisation files as other programs and hand edits leave them: the
// section reader, the key writer and the Win32-shaped calls must never read or
// write outside their buffers, and a key written must read back while every
// other section stays as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/files.h"
#include "platform/inifile.h"

namespace {

std::string iniPath;

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The value the reader finds for a key: the first entry with an "=" whose
// key matches (a key line without "=" gets one when the key is written).
std::optional<std::string> ValueOf(const std::vector<std::string>& entries, const std::string& key) {
  for (const std::string& entry : entries) {
    size_t eq = entry.find('=');
    if (eq != std::string::npos && plat::EqualsNoCase(Trim(entry.substr(0, eq)), Trim(key)))
      return entry.substr(eq + 1);
  }
  return std::nullopt;
}

void CheckEntries(const std::string& text, const std::string& section) {
  auto entries = plat::IniSectionEntries(text, section);
  FUZZ_CHECK(entries.has_value() == plat::IniHasSection(text, section));
  if (!entries) return;
  for (const std::string& entry : *entries) {
    FUZZ_CHECK(!entry.empty() && entry == Trim(entry));
    FUZZ_CHECK(entry.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(entry[0] != ';');
  }
}

// The Win32-shaped reader into a buffer of exactly the given size.
void CheckSectionBuffer(const std::string& text, const std::string& section, unsigned size) {
  fuzz::PutFile(iniPath, text);
  std::vector<char> buffer(size);
  unsigned count = plat::GetPrivateProfileSection(section.c_str(), buffer.data(), size, iniPath.c_str());
  if (size == 0) {
    FUZZ_CHECK(count == 0);
    return;
  }
  std::string packed;
  // The Win32-shaped call takes C strings: a NUL ends the section name.
  auto entries = plat::IniSectionEntries(text, section.c_str());
  if (entries)
    for (const std::string& e : *entries) packed += e + '\0';
  if (packed.empty()) {
    FUZZ_CHECK(count == 0 && buffer[0] == 0);
    return;
  }
  packed += '\0';
  if (packed.size() <= size) {
    FUZZ_CHECK(count == packed.size() - 1);
    FUZZ_CHECK(std::string(buffer.data(), packed.size()) == packed);
  } else if (size >= 2) {
    FUZZ_CHECK(count == size - 2);
    FUZZ_CHECK(std::string(buffer.data(), size - 2) == packed.substr(0, size - 2));
    FUZZ_CHECK(buffer[size - 2] == 0 && buffer[size - 1] == 0);
  } else {
    FUZZ_CHECK(count == 0 && buffer[0] == 0);
  }
}

void CheckSetValue(const std::string& text, const std::string& section, const std::string& key,
                   const std::string& value, const std::string& other) {
  if (!plat::IniSectionNameOk(section) || !plat::IniKeyOk(key) || !plat::IniValueOk(value)) return;
  const std::string changed = plat::IniSetValue(text, section, key, value);
  auto entries = plat::IniSectionEntries(changed, section);
  FUZZ_CHECK(entries.has_value());
  auto found = ValueOf(*entries, key);
  FUZZ_CHECK(found.has_value());
  // Blanks around a value are not part of it.
  FUZZ_CHECK(*found == Trim(value));
  // Setting it again changes nothing; another section keeps its entries.
  FUZZ_CHECK(plat::IniSetValue(changed, section, key, value) == changed);
  if (!plat::EqualsNoCase(Trim(other), Trim(section)))
    FUZZ_CHECK(plat::IniSectionEntries(changed, other) == plat::IniSectionEntries(text, other));
  CheckEntries(changed, section);
}

// The file writer: the new text when every name can be stored, else no change.
void CheckWriteProfileString(const std::string& text, const std::string& section,
                             const std::string& key, const std::string& value) {
  fuzz::PutFile(iniPath, text);
  bool storable = plat::IniSectionNameOk(section) && plat::IniKeyOk(key) && plat::IniValueOk(value);
  FUZZ_CHECK(plat::WriteProfileString(iniPath, section, key, value) == storable);
  std::string after;
  FUZZ_CHECK(plat::ReadProfileText(iniPath, after));
  FUZZ_CHECK(after == (storable ? plat::IniSetValue(text, section, key, value) : text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  iniPath = fuzz::MakeProgramFolder() + "/Fuzzed.ini";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string section = in.ConsumeRandomLengthString(40);
  const std::string key = in.ConsumeRandomLengthString(20);
  const std::string value = in.ConsumeRandomLengthString(40);
  const std::string other = in.ConsumeRandomLengthString(40);
  const unsigned bufferSize = in.ConsumeIntegralInRange<unsigned>(0, 300);
  const bool writeFile = in.ConsumeBool();
  const std::string text = in.ConsumeRemainingBytesAsString();

  CheckEntries(text, section);
  CheckEntries(text, other);
  CheckSetValue(text, section, key, value, other);
  const std::string appended = plat::IniAppend(text, value);
  FUZZ_CHECK(appended.compare(0, text.size(), text) == 0);
  CheckSectionBuffer(text, section, bufferSize);
  if (writeFile) CheckWriteProfileString(text, section, key, value);
  return 0;
}
