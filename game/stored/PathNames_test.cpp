// Every setting or caption that becomes part of a path (language,
// background, tile set, layout, music, a layout name typed for saving) must
// stay inside its folder, whatever the parameter file, a language line or the
// player says. A name is used only when it is a plain file name; a stored name
// that is not one reads as its default.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "rules/ModBoard.h"
#include "rules/ModLayout.h"
#include "stored/ModParams.h"

namespace {

namespace fs = std::filesystem;

// How the game turns each name into a path inside the program's folder.
struct NamedPath {
  const char* setting;
  std::string ParameterRecord::*field;
  const char* folder;
  const char* prefix;
  const char* extension;
};

const NamedPath kNamedPaths[] = {
    {"language", &ParameterRecord::language, "Languages", "", ".txt"},
    {"background", &ParameterRecord::backgroundName, "BackGrounds", "", ".jpg"},
    {"background preview", &ParameterRecord::backgroundName, "BackGrounds", "PREV", ".jpg"},
    {"tile set", &ParameterRecord::tileSetName, "Tilesets", "", ".jpg"},
    {"current layout", &ParameterRecord::layoutFile, "Layouts", "", ""},
    {"layout kept by the designer", &ParameterRecord::savedLayoutFile, "Layouts", "", ""},
    {"music", &ParameterRecord::musicName, "Musics", "", ".mid"},
};

// Names a file or a language line might hold. Plain names must be kept as
// they are; the others must never reach a path.
const std::string kPlainNames[] = {
    "Espa\xF1ol", "Night sky", " ", "...", "..Evil", "Evil..", "*", "?.lay", "PREV", "a=b(1)",
    std::string(250, 'n'),
};
const std::string kUnsafeNames[] = {
    "",           ".",          "..",          "../Evil",      "..\\Evil",      "Evil/..",
    "/etc/passwd", "\\Evil",    "C:Evil",      "a/../../Evil", "a\\..\\..\\Evil", "Evil\x01",
    "Evil\r\n",   std::string("Evil\0/../x", 10), "Layouts/../../Evil", "..\\..\\..\\tmp\\Evil",
};

class PathNames : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvane-names-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    for (const NamedPath& n : kNamedPaths) fs::create_directories(folder_ + "/" + n.folder);
    plat::SetProgramFolder(folder_);
    parameterFileName = kDefaultParameterFileName;
    parameters = ParameterRecord{};
    SetDefaultParameters();
    defaults_ = parameters;
  }
  void TearDown() override {
    plat::SetProgramFolder("");
    fs::remove_all(folder_);
    ResetBoard();
  }

  // The path the game opens for a name, and whether it lies directly in the folder.
  std::string PathOf(const NamedPath& n, const std::string& name) {
    return plat::ProgramPath("\\" + std::string(n.folder) + "\\" + n.prefix + name + n.extension);
  }
  bool Inside(const std::string& path, const char* folder) {
    return fs::path(path).lexically_normal().parent_path() ==
           fs::path(folder_ + "/" + folder).lexically_normal();
  }
  void WriteRecord(const ParameterRecord& r) {
    std::ofstream(ParameterFilePath(), std::ios::binary) << EncodeParameterRecord(r);
  }

  std::string folder_;
  ParameterRecord defaults_;
};

TEST_F(PathNames, StoredNamesStayInsideTheirFolders) {
  std::vector<std::string> names(std::begin(kPlainNames), std::end(kPlainNames));
  names.insert(names.end(), std::begin(kUnsafeNames), std::end(kUnsafeNames));
  for (const NamedPath& n : kNamedPaths) {
    for (const std::string& name : names) {
      ParameterRecord stored = defaults_;
      stored.*n.field = name;
      WriteRecord(stored);
      parameters = ParameterRecord{};
      ReadParameters();
      const std::string& read = parameters.*n.field;
      const bool plain = plat::IsPlainFileName(name);
      EXPECT_EQ(read, plain ? name : defaults_.*n.field) << n.setting << " \"" << name << "\"";
      EXPECT_TRUE(Inside(PathOf(n, read), n.folder)) << n.setting << " \"" << name << "\" -> " << PathOf(n, read);
    }
  }
}

// Names that come from a menu caption (a language file can rename any item),
// the save dialog or a layout list: the helper every window uses before
// building a path is plat::IsPlainFileName.
TEST_F(PathNames, GivenNamesAreRefusedOrStayInside) {
  for (const NamedPath& n : kNamedPaths) {
    for (const std::string& name : kPlainNames) {
      EXPECT_TRUE(plat::IsPlainFileName(name)) << "\"" << name << "\"";
      EXPECT_TRUE(Inside(PathOf(n, name), n.folder)) << n.setting << " \"" << name << "\"";
    }
    for (const std::string& name : kUnsafeNames) {
      EXPECT_FALSE(plat::IsPlainFileName(name)) << "\"" << name << "\"";
    }
  }
  // A name typed in the save dialog lands in the folder Layouts, with ".lay".
  for (const std::string& name : kPlainNames)
    EXPECT_TRUE(Inside(plat::ProgramPath("\\Layouts\\" + name + ".lay"), "Layouts")) << name;
}

TEST_F(PathNames, TheLayoutLoaderReadsNothingOutsideLayouts) {
  // Usable layout files wherever an unsafe name could lead.
  const std::string usable = LayoutFileText(boardGrid, "Outside");
  for (const char* place : {"/Evil", "/Evil.lay", "/x", "/passwd"})
    std::ofstream(folder_ + place, std::ios::binary) << usable;
  ResetBoard();
  boardGrid[5][5][1] = 1;
  tileCount = 99;
  for (const std::string& name : kUnsafeNames) {
    EXPECT_FALSE(LoadLayoutFile(name)) << "\"" << name << "\"";
    EXPECT_FALSE(LoadLayoutFile(name + ".lay")) << "\"" << name << ".lay\"";
    EXPECT_EQ(boardGrid[5][5][1], 1);
    EXPECT_EQ(tileCount, 99);
  }
  // The same file inside Layouts loads.
  std::ofstream(folder_ + "/Layouts/Inside.lay", std::ios::binary) << usable;
  EXPECT_TRUE(LoadLayoutFile("Inside.lay"));
  EXPECT_EQ(boardGrid[5][5][1], 0);
}

}  // namespace
