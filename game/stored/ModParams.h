// The player's settings: one record, read from the parameter file at start
// and written back whole after every change.
//
// File layout (little-endian, packed, in field order): a string is a 16-bit
// length N then N single-byte characters; a flag or 16-bit integer takes 2
// bytes (flags -1 / 0); a 32-bit integer 4 bytes. The record is written over
// the start of the file; bytes behind it are kept.
#pragma once
#include <cstdint>
#include <string>

#include "rules/Flag.h"

struct ParameterRecord {
  std::string language;
  std::string backgroundName;
  Flag previewOnBackground = 0;
  std::string tileSetName;
  int16_t hardLevel = 0;
  std::string savedLayoutFile;
  std::string layoutFile;
  std::string layoutName;
  Flag randomMusic = 0;
  std::string musicName;
  std::string dateFormat;
  int16_t highlightStyle = 0;
  Flag musicAtStart = 0;
  Flag soundEffects = 0;
  Flag musicEnabled = 0;
  Flag autoVideo = 0;
  int32_t autoBitsPerPixel = 0;
  int32_t autoFrequency = 0;
  Flag showNumbers = 0;
};

extern ParameterRecord parameters;
// Name of the parameter file, read and written where ParameterFilePath and
// ParameterSavePath say; each edition sets its own.
extern std::string parameterFileName;

constexpr const char* kDefaultParameterFileName = "Parametres.prm";

// The settings of a first start (autoBitsPerPixel and autoFrequency 0).
ParameterRecord DefaultParameterRecord();
// Fields 1-16 and 19 to their defaults; autoBitsPerPixel and autoFrequency stay.
void SetDefaultParameters();
// Writes the record over the start of the parameter file (created when
// missing) through a temporary file and a rename. False when it failed; the
// old file then stays as it was.
bool SaveParameters();
// Reads the record from the parameter file. Fields the file does not hold
// whole take their defaults; a file name setting that is not a plain name
// (path separators, "..") takes its default.
void ReadParameters();
// Reads the parameter file, or on a first start writes the defaults to it;
// false when they could not be written (the defaults stand all the same).
bool InitParameters();

// Hands the deal the settings it reads (the hard level, music waiting for
// the first deal).
void InstallParameterHooks();
// kTrue when the path can be opened for reading.
Flag FileExists(const std::string& path);

// Full path of the parameter file read: the player's copy in the data
// folder when the program's folder cannot be written and it holds one,
// else the program's.
std::string ParameterFilePath();
// Full path of the parameter file written (the program's folder, or the
// player's data folder when that cannot be written).
std::string ParameterSavePath();
// The record as the file stores it.
std::string EncodeParameterRecord(const ParameterRecord& record);
