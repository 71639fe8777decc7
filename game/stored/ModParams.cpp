/*
 * Turns the settings record into bytes and back, and keeps it in the parameter file. Nothing in
 * the file names a field, so EncodeParameterRecord and DecodeParameterRecord must go through the
 * fields in exactly the same order. Decoding starts from the defaults and overwrites what the file
 * holds, then checks the file names, and only after that the layout's name. InitParameters is the
 * entry at start: it fills the shared record, which SaveParameters later writes out.
 */
#include "stored/ModParams.h"

#include "platform/datafolder.h"
#include "platform/files.h"
#include "rules/ModHooks.h"
#include "rules/ModLayout.h"

// Holds empty strings and zeros, not the defaults, until InitParameters, ReadParameters or
// SetDefaultParameters has run.
ParameterRecord parameters;
// Both paths are built from this at each call, so an edition has to set its own name before
// InitParameters.
std::string parameterFileName = kDefaultParameterFileName;

namespace {

constexpr size_t kMaxStringLength = 0xFFFF;

// Going through the unsigned type makes the shift plain: -1 is stored as FF FF, 3 as 03 00.
void PutInt16(std::string& out, int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void PutInt32(std::string& out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutString(std::string& out, const std::string& text) {
  // The length prefix has 16 bits; a longer text is cut rather than
  // written with a length that does not match.
  std::string stored = text.substr(0, kMaxStringLength);
  // The cut above keeps the size within 65535, so this cast loses nothing.
  uint16_t n = static_cast<uint16_t>(stored.size());
  out += static_cast<char>(n & 0xFF);
  out += static_cast<char>(n >> 8);
  out += stored;
}

// Reads fields from the front of the file; every read fails once the bytes
// run out, and then leaves its field as it was.
struct RecordReader {
  // Only a reference: the byte string has to outlive the reader.
  const std::string& bytes;
  size_t pos = 0;
  // Once false it stays false. Otherwise a short field later on could be filled with bytes that
  // belong to the one that failed.
  bool ok = true;
};

// Does no bounds check itself; callers ask Available first. The lowest byte comes first, so 34 12
// gives 0x1234.
uint32_t TakeBytes(RecordReader& in, int count) {
  uint32_t v = 0;
  for (int i = 0; i < count; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(in.bytes[in.pos + i])) << (8 * i);
  in.pos += count;
  return v;
}

bool Available(RecordReader& in, size_t count) {
  // Comparing with what is left, instead of adding count to pos, cannot overflow, and pos never
  // passes the size, so the difference cannot wrap.
  if (in.ok && in.bytes.size() - in.pos >= count) return true;
  in.ok = false;
  return false;
}

void GetInt16(RecordReader& in, int16_t& field) {
  if (Available(in, 2)) field = static_cast<int16_t>(TakeBytes(in, 2));
}

void GetInt32(RecordReader& in, int32_t& field) {
  if (Available(in, 4)) field = static_cast<int32_t>(TakeBytes(in, 4));
}

// False when the field was not there whole.
bool GetString(RecordReader& in, std::string& field) {
  if (!Available(in, 2)) return false;
  size_t start = in.pos;
  size_t n = TakeBytes(in, 2);
  // A length larger than the rest of the file ends the reading: ok is now false, and this field
  // and the following ones keep their defaults. A length of 0 is whole and gives an empty string.
  if (!Available(in, n)) {
    in.pos = start;
    return false;
  }
  field = in.bytes.substr(in.pos, n);
  in.pos += n;
  return true;
}

// The display mode fields are not set here and keep the 0 of their declaration.
ParameterRecord DefaultRecord() {
  ParameterRecord record;
  record.language = "English";
  record.backgroundName = "Classic";
  record.previewOnBackground = kTrue;
  record.tileSetName = "WoodT";
  record.hardLevel = 0;
  record.savedLayoutFile = "Traditional.lay";
  record.layoutFile = "Traditional.lay";
  record.layoutName = "Traditional";
  record.randomMusic = kTrue;
  record.musicName = "lumbrae2";
  record.dateFormat = "DD/MM/YYYY";
  record.highlightStyle = 3;
  record.musicAtStart = kTrue;
  record.soundEffects = kTrue;
  record.musicEnabled = kTrue;
  record.autoVideo = kFalse;
  record.showNumbers = kFalse;
  return record;
}

// Each name is judged by itself, so one bad name does not reset the others.
void DefaultUnsafeFileNames(ParameterRecord& record, const ParameterRecord& defaults) {
  auto check = [](std::string& field, const std::string& fallback) {
    if (!plat::IsPlainFileName(field)) field = fallback;
  };
  check(record.language, defaults.language);
  check(record.backgroundName, defaults.backgroundName);
  check(record.tileSetName, defaults.tileSetName);
  check(record.savedLayoutFile, defaults.savedLayoutFile);
  check(record.musicName, defaults.musicName);
  if (!plat::IsPlainFileName(record.layoutFile)) {
    // The description names the layout's ranking, so it goes back with the file.
    record.layoutFile = defaults.layoutFile;
    record.layoutName = defaults.layoutName;
  }
}

// The layout's description names its ranking, so a name that could not be
// read whole, is empty (a ranking "[]") or holds a line break is taken from
// the layout file itself; when that gives no name either, file and name go
// back together.
bool LayoutNameUsable(const std::string& name) { return !name.empty() && IsLayoutDescriptionOk(name); }

// Expects a layoutFile that has already passed the plain name check, because it is made into a
// path here.
void TakeLayoutNameFromFile(ParameterRecord& record, const ParameterRecord& defaults) {
  std::string description;
  if (ReadLayoutDescription(LayoutFilePath(record.layoutFile), description) &&
      LayoutNameUsable(description)) {
    record.layoutName = description;
    return;
  }
  record.layoutFile = defaults.layoutFile;
  record.layoutName = defaults.layoutName;
}

ParameterRecord DecodeParameterRecord(const std::string& bytes) {
  // Kept apart from the record, which is overwritten field by field, so that the later checks
  // still have values to fall back on.
  const ParameterRecord defaults = DefaultRecord();
  ParameterRecord record = defaults;
  RecordReader in{bytes};
  GetString(in, record.language);
  GetString(in, record.backgroundName);
  GetInt16(in, record.previewOnBackground);
  GetString(in, record.tileSetName);
  GetInt16(in, record.hardLevel);
  GetString(in, record.savedLayoutFile);
  GetString(in, record.layoutFile);
  // Remembered because a failed read leaves the default name in place, which looks valid. A file
  // that ends right after the layout file "Other.lay" would otherwise pair it with "Traditional".
  bool layoutNameWhole = GetString(in, record.layoutName);
  GetInt16(in, record.randomMusic);
  GetString(in, record.musicName);
  GetString(in, record.dateFormat);
  GetInt16(in, record.highlightStyle);
  GetInt16(in, record.musicAtStart);
  GetInt16(in, record.soundEffects);
  GetInt16(in, record.musicEnabled);
  GetInt16(in, record.autoVideo);
  GetInt32(in, record.autoBitsPerPixel);
  GetInt32(in, record.autoFrequency);
  GetInt16(in, record.showNumbers);
  // Must run before the next step, which opens the layout file by its name.
  DefaultUnsafeFileNames(record, defaults);
  if (!layoutNameWhole || !LayoutNameUsable(record.layoutName)) TakeLayoutNameFromFile(record, defaults);
  return record;
}

}  // namespace

// A field added or moved here needs the same change in DecodeParameterRecord, or every field
// behind it is read from the wrong bytes.
std::string EncodeParameterRecord(const ParameterRecord& record) {
  std::string out;
  PutString(out, record.language);
  PutString(out, record.backgroundName);
  PutInt16(out, record.previewOnBackground);
  PutString(out, record.tileSetName);
  PutInt16(out, record.hardLevel);
  PutString(out, record.savedLayoutFile);
  PutString(out, record.layoutFile);
  PutString(out, record.layoutName);
  PutInt16(out, record.randomMusic);
  PutString(out, record.musicName);
  PutString(out, record.dateFormat);
  PutInt16(out, record.highlightStyle);
  PutInt16(out, record.musicAtStart);
  PutInt16(out, record.soundEffects);
  PutInt16(out, record.musicEnabled);
  PutInt16(out, record.autoVideo);
  PutInt32(out, record.autoBitsPerPixel);
  PutInt32(out, record.autoFrequency);
  PutInt16(out, record.showNumbers);
  return out;
}

ParameterRecord DefaultParameterRecord() { return DefaultRecord(); }

void SetDefaultParameters() {
  // The saved display mode is not a default: it survives a reset.
  int32_t bitsPerPixel = parameters.autoBitsPerPixel;
  int32_t frequency = parameters.autoFrequency;
  parameters = DefaultRecord();
  parameters.autoBitsPerPixel = bitsPerPixel;
  parameters.autoFrequency = frequency;
}

std::string ParameterFilePath() { return plat::StoredFilePath("\\" + parameterFileName); }

std::string ParameterSavePath() { return plat::SaveFilePath("\\" + parameterFileName); }

bool SaveParameters() {
  std::string path = ParameterSavePath();
  std::string record = EncodeParameterRecord(parameters);
  std::string old;
  // The write replaces the whole file, so the bytes behind the record have to be carried over.
  // With an old file of 120 bytes and a record of 100, the last 20 are appended. Decoding stops
  // after showNumbers and never looks at them.
  if (plat::ReadFileBytes(path, old) && old.size() > record.size())
    record += old.substr(record.size());
  return plat::WriteFileAtomic(path, record);
}

void ReadParameters() {
  std::string bytes;
  // No bytes decode to a record of defaults, so a file that cannot be read needs no case of its
  // own. Unlike SetDefaultParameters, this also resets the display mode to 0.
  if (!plat::ReadFileBytes(ParameterFilePath(), bytes)) bytes.clear();
  parameters = DecodeParameterRecord(bytes);
}

bool InitParameters() {
  // An existing file is only read; fields that fell back to defaults are not written until the
  // next save.
  if (FileExists(ParameterFilePath())) {
    ReadParameters();
    return true;
  }
  SetDefaultParameters();
  return SaveParameters();
}

// The plat:: prefix is essential: without it the function would call itself.
Flag FileExists(const std::string& path) { return ToFlag(plat::FileExists(path)); }

void InstallParameterHooks() {
  // Both hooks look at the shared record when called, so changed settings count without installing
  // them again.
  gameHooks.hardLevelOn = [] { return parameters.hardLevel != 0; };
  // True only with music enabled and not started at once: musicEnabled -1 with musicAtStart 0
  // waits for the deal.
  gameHooks.musicWaitsForDeal = [] { return parameters.musicEnabled && !parameters.musicAtStart; };
}
