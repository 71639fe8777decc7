/*
 * Builds the fixed lists of files that the run folder must hold, with picture sizes and sheet
 * layouts. Each list is a function-local static, filled on the first call and returned by const
 * reference, so it stays valid and unchanged for the rest of the run. The picture list takes its
 * tile sets from the name list here and its window icons from the program list, so a name added to
 * either also adds the pictures expected for it.
 */
#include "assets/generator/AssetTable.h"

#include "assets/generator/AppIcons.h"

namespace gen {

const std::vector<std::string>& TileSetNames() {
  static const std::vector<std::string> names = {"WoodT",   "brannoc", "dellwyn", "kestovar", "Mirabek",
                                                 "ulvenor", "tornabe", "quendril", "nimbrel"};
  return names;
}

const std::vector<PictureSpec>& PictureSpecs() {
  static const std::vector<PictureSpec> specs = [] {
    std::vector<PictureSpec> v;
    // Nine columns of 54 by five rows of 68 make 486 x 340.
    for (const std::string& t : TileSetNames()) v.push_back({"Tilesets/" + t + ".jpg", 486, 340, {}, {}, ""});

    // Six 64 x 78 sprites lie across the top; a single mask below the first serves them all.
    PictureSpec shadow{"MiscGFX/Shadow1.gif", 384, 156, {{0, 78, 64, 78}}, {}, ""};
    for (int layer = 0; layer < 6; ++layer) shadow.sprites.push_back({{layer * 64, 0, 64, 78}, {0, 78, 64, 78}});
    v.push_back(shadow);
    v.push_back({"MiscGFX/Backface1.gif", 54, 68, {}, {}, ""});
    // Five 14 x 16 sprites start at row 14 and their common mask at row 30, ending at the sheet's
    // height of 46.
    PictureSpec mini{"MiscGFX/BackfaceP1.gif", 70, 46, {{0, 30, 14, 16}}, {}, ""};
    for (int layer = 0; layer < 5; ++layer) mini.sprites.push_back({{layer * 14, 14, 14, 16}, {0, 30, 14, 16}});
    v.push_back(mini);
    v.push_back({"MiscGFX/Numbers.gif", 24 * 21 + 1, 10, {}, {}, ""});
    for (const char* h : {"RedHlight", "GreenHlight", "BlueHlight"})
      v.push_back({std::string("MiscGFX/") + h + ".gif", 54, 68, {}, {}, ""});
    v.push_back({"MiscGFX/BarFull.gif", 295, 13, {}, {}, ""});
    v.push_back({"MiscGFX/BarEmpty.gif", 295, 13, {}, {}, ""});
    // Row 52 is a one-pixel gap that belongs to neither the sprite (rows 0 to 51) nor its mask
    // (rows 53 to 104).
    v.push_back({"MiscGFX/Pause.gif", 360, 105, {{0, 53, 360, 52}}, {{{0, 0, 360, 52}, {0, 53, 360, 52}}}, ""});
    for (int i = 1; i <= 3; ++i)
      v.push_back({"MiscGFX/PicAnime" + std::to_string(i) + ".gif", 81, 313, {{0, 157, 81, 156}},
                   {{{0, 0, 81, 156}, {0, 157, 81, 156}}}, ""});

    v.push_back({"Skins/Wood.jpg", 256, 256, {}, {}, ""});
    v.push_back({"Skins/Splash.jpg", 81, 97, {}, {}, ""});
    for (std::string b : {"Classic", "Ocean", "Sunset", "Grove", "Night"}) {
      v.push_back({"BackGrounds/" + b + ".jpg", 933, 677, {}, {}, ""});
      v.push_back({"BackGrounds/PREV" + b + ".jpg", 213, 153, {}, {}, ""});
    }
    v.push_back({"BackGrounds/Blank.bmp", 213, 153, {}, {}, ""});

    v.push_back({"Launcher/Background.jpg", 640, 397, {}, {}, ""});
    for (const char* e : {"Tornabe", "Dellwyn", "Quendril", "Brannoc", "Ulvenor", "Nimbrel", "Kestovar", "Mirabek", "Oskelin"})
      v.push_back({std::string("Launcher/") + e + ".jpg", 165, 65, {}, {}, ""});

    const Rect icon{0, 0, 16, 16};
    // A mask file also gets an entry of its own, so that its pixels are checked for pure black and
    // white; this entry ties picture and mask together.
    v.push_back({"Resources/101.bmp", 16, 16, {}, {}, "Resources/102.bmp", MaskStyle::Menu});
    v.push_back({"Resources/102.bmp", 16, 16, {icon}, {}, ""});
    v.push_back({"Resources/103.bmp", 16, 16, {}, {}, "Resources/104.bmp", MaskStyle::Menu});
    v.push_back({"Resources/104.bmp", 16, 16, {icon}, {}, ""});
    // Unlike the other menu pictures, this one must itself be pure black and white with something
    // black in it.
    v.push_back({"check.bmp", 16, 16, {icon}, {}, "checkmask.bmp", MaskStyle::Menu});
    v.push_back({"checkmask.bmp", 16, 16, {icon}, {}, ""});
    for (const char* t : {"New", "Back", "Hint", "Pause", "Music", "Dessings", "HallFame", "Exit"}) {
      v.push_back({std::string("Toolbar/") + t + ".bmp", 16, 16, {}, {}, std::string("Toolbar/") + t + "Mask.bmp"});
      v.push_back({std::string("Toolbar/") + t + "Mask.bmp", 16, 16, {icon}, {}, ""});
    }
    const Rect windowIcon{0, 0, 64, 64};
    for (const ProgramIcon& p : ProgramIcons()) {
      // Must build the same paths as WriteWindowIcons.
      std::string name = std::string("Icons/") + p.executable;
      v.push_back({name + ".bmp", 64, 64, {}, {}, name + "Mask.bmp"});
      v.push_back({name + "Mask.bmp", 64, 64, {windowIcon}, {}, ""});
    }
    return v;
  }();
  return specs;
}

const std::vector<std::string>& SoundFiles() {
  static const std::vector<std::string> v = {"select.wav", "NoFree.wav", "Remove.wav"};
  return v;
}

const std::vector<std::string>& MusicFiles() {
  static const std::vector<std::string> v = {"Musics/lumbrae2.mid", "Musics/moonpond.mid", "Musics/teahouse.mid",
                                             "Musics/bamboowind.mid"};
  return v;
}

const std::vector<std::string>& LanguageFileNames() {
  static const std::vector<std::string> v = {"Languages/English.txt", "Languages/Spanish.txt"};
  return v;
}

}  // namespace gen
