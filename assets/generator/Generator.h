// The asset generator: writes every picture, sound, tune and text the game
// and the launcher read into the run folder.
#pragma once
#include <string>

namespace gen {

// Each writer puts its files below root (the run folder).
void WriteTileSets(const std::string& root);
void WriteContactSheet(const std::string& pngPath);
void WriteSprites(const std::string& root);
void WritePictures(const std::string& root);
void WriteLauncherPictures(const std::string& root);
void WriteIcons(const std::string& root);
void WriteSounds(const std::string& root);
void WriteMusic(const std::string& root);
void WriteTexts(const std::string& root);

}  // namespace gen
