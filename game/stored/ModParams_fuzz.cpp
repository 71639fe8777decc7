// The parameter file as any program may leave it: reading it must give a
// usable record whose file-name settings stay inside their folders, and a
// save over it must keep what stands behind the record and read back the same.
#include <string>

#include "FuzzSupport.h"
#include "platform/files.h"
#include "stored/ModParams.h"

namespace {

std::string parameterPath;

ParameterRecord Garbage() {
  ParameterRecord r;
  r.language = r.backgroundName = r.tileSetName = r.savedLayoutFile = r.layoutFile = "../x";
  r.layoutName = r.musicName = r.dateFormat = "garbage";
  r.previewOnBackground = r.randomMusic = r.musicAtStart = 99;
  r.hardLevel = r.highlightStyle = -99;
  r.autoBitsPerPixel = r.autoFrequency = -12345;
  return r;
}

void CheckNamesArePlain(const ParameterRecord& r) {
  FUZZ_CHECK(plat::IsPlainFileName(r.language));
  FUZZ_CHECK(plat::IsPlainFileName(r.backgroundName));
  FUZZ_CHECK(plat::IsPlainFileName(r.tileSetName));
  FUZZ_CHECK(plat::IsPlainFileName(r.savedLayoutFile));
  FUZZ_CHECK(plat::IsPlainFileName(r.layoutFile));
  FUZZ_CHECK(plat::IsPlainFileName(r.musicName));
  // The layout's name is its ranking's section: never empty, one line.
  FUZZ_CHECK(!r.layoutName.empty() && r.layoutName.find_first_of("\r\n") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeProgramFolder();
  parameterFileName = kDefaultParameterFileName;
  parameterPath = ParameterFilePath();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PutFile(parameterPath, bytes);

  // A start with this file: the record is read, nothing is written.
  parameters = Garbage();
  InitParameters();
  CheckNamesArePlain(parameters);
  std::string stored;
  FUZZ_CHECK(plat::ReadFileBytes(parameterPath, stored) && stored == bytes);

  // Saved over the fuzzed file, the record replaces its front and keeps the
  // rest; read again, it is the same record.
  const std::string record = EncodeParameterRecord(parameters);
  FUZZ_CHECK(SaveParameters());
  FUZZ_CHECK(plat::ReadFileBytes(parameterPath, stored));
  FUZZ_CHECK(stored == record + (bytes.size() > record.size() ? bytes.substr(record.size()) : ""));
  parameters = Garbage();
  ReadParameters();
  FUZZ_CHECK(EncodeParameterRecord(parameters) == record);
  CheckNamesArePlain(parameters);
  return 0;
}
