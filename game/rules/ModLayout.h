// Layout files: three lines ended by CR LF, single-byte text.
//   1  the format mark "Korvane 2.1"
//   2  the layout's description
//   3  3400 "0"/"1" characters, layer 1 to 5, row 1 to 20, column 1 to 34;
//      cell (c, r, l) is character (l-1)*680 + (r-1)*34 + c, counting from 1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/ModBoard.h"

constexpr const char* kLayoutFormatMark = "Korvane 2.1";
constexpr int kLayoutCellCount = 3400;

// Reads the tile cells of a layout file into layers 1-5 of grid and counts the
// tiles. Anchors outside columns 1-33 / rows 1-19 are dropped and not counted.
// A file that is missing, has fewer than three lines, a shorter third line or
// any character other than "0"/"1" in it is refused: false, grid untouched.
// Characters after the 3400th are ignored; LF line ends are accepted too.
bool ReadLayoutFile(const std::string& path, BoardGrid& grid, int16_t& tiles,
                    std::string* description);
// Reads a layout file for the chooser's preview: as ReadLayoutFile, but any
// digit is stored as its value (only 1 is a tile). A file of fewer than three
// lines, a shorter third line or a character other than a digit in it is
// refused: false.
bool ReadLayoutPreview(const std::string& path, BoardGrid& grid);
// True when ReadLayoutFile takes the file.
bool IsLayoutFileReadable(const std::string& path);
// Line 2 of a layout file; false when the file has fewer than two lines.
bool ReadLayoutDescription(const std::string& path, std::string& description);

// The folder Layouts is the program's, and in an install the player cannot
// write also the player's own (in the data folder), whose file of a name
// comes first. The file of that name to read, and the one to write.
std::string LayoutFilePath(const std::string& fileName);
std::string LayoutSavePath(const std::string& fileName);
// The names of both folders' files matching a pattern ("*.lay"), each name
// once, sorted without regard to case.
std::vector<std::string> LayoutFileNames(const std::string& pattern = "*.lay");

// Loads fileName of the folder Layouts into boardGrid: tileCount := the tiles,
// neededTiles := 0. Returns false, with the board unchanged, when the name is
// not a plain file name or the file cannot be used.
bool LoadLayoutFile(const std::string& fileName);
// A description fits on line 2: it holds no CR or LF.
bool IsLayoutDescriptionOk(const std::string& description);
// Writes boardGrid as a layout file at path (a full path). Returns false when
// the description does not fit on its line or the file could not be written;
// an existing file is then left as it was.
bool SaveLayoutFile(const std::string& path, const std::string& description);
// The text of a layout file for a grid, as SaveLayoutFile writes it.
std::string LayoutFileText(const BoardGrid& grid, const std::string& description);
