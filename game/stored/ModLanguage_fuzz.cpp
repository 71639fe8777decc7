// Language files as translators and other programs leave them: applying one
// to a window with a few controls must never fail, must number the messages
// by their lines, and must never rename an item built from a folder (its
// caption is the file name the settings store).
#include <sys/stat.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"
#include "stored/ModLanguage.h"
#include "windows/ModLanguageApply.h"

namespace {

class FrmFuzzed : public plat::Form {
 public:
  plat::Label lblTime{this, "lblTime"};
  plat::CommandButton cmdOk{this, "cmdOk"};
  plat::CheckBox chkSound{this, "chkSound"};
  plat::Image imgTile{this, "imgTile"};
  plat::ControlArray<plat::Label> lblTool{this, "lblTool"};
  plat::MenuItem mnuConfig{this, "mnuConfig"};
  plat::ControlArray<plat::MenuItem> mnuMLanguageConfig{&mnuConfig, "mnuMLanguageConfig"};

  FrmFuzzed() {
    SetCaption("Built in");
    lblTime.SetCaption("00:00");
    cmdOk.SetCaption("OK");
    chkSound.SetCaption("Sound");
    for (int i = 0; i < 3; ++i) lblTool.Create(i).SetCaption("Tool");
    mnuMLanguageConfig.Create(0).SetCaption("xxxx");
    mnuMLanguageConfig.Load(1).SetCaption("English");
    mnuMLanguageConfig.Load(2).SetCaption("Espa\xF1ol");
  }
};

std::string languageFile;

// The messages the file holds, in file order, as its lines sort them.
std::vector<std::string> MessagesOf(const std::string& text) {
  std::vector<std::string> messages(1);
  for (const std::string& line : plat::SplitLines(text)) {
    LanguageLine entry = ParseLanguageLine(line);
    if (entry.kind == LanguageLineKind::Message) messages.push_back(entry.text);
  }
  return messages;
}

void CheckLines(const std::string& text) {
  for (const std::string& line : plat::SplitLines(text)) {
    LanguageLine entry = ParseLanguageLine(line);
    switch (entry.kind) {
      case LanguageLineKind::Message:
        FUZZ_CHECK(entry.text == (line.size() > 12 ? line.substr(12) : ""));
        break;
      case LanguageLineKind::WindowCaption:
        FUZZ_CHECK(entry.name.find(')') == std::string::npos);
        break;
      case LanguageLineKind::IndexedControl:
        FUZZ_CHECK(entry.name.find_first_of("()") == std::string::npos);
        break;
      case LanguageLineKind::Control:
        FUZZ_CHECK(entry.name.find('=') == std::string::npos && line.find(')') == std::string::npos);
        FUZZ_CHECK(entry.name + "=" + entry.text == line);
        break;
      case LanguageLineKind::Ignored:
      case LanguageLineKind::Malformed:
        FUZZ_CHECK(entry.name.empty() && entry.text.empty());
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static plat::Headless headless;  // windows without a screen, for the whole run
  std::string folder = fuzz::MakeProgramFolder();
  if (mkdir((folder + "/Languages").c_str(), 0755) != 0) std::abort();
  languageFile = folder + "/Languages/Fuzzed.txt";
  fuzz::PutFile(folder + "/Outside.txt", "FRMCAPTION(frmFuzzed)=Outside\r\nlblTime=Outside\r\nMSGINFO(01)=Outside\r\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PutFile(languageFile, bytes);
  CheckLines(bytes);

  // A file without a single entry is refused: the table applied before stays.
  messageTable = {"", "Before"};
  FrmFuzzed frm;
  ApplyLanguage(frm, "frmFuzzed", "FUZZED");  // found without regard to letter case
  if (HasLanguageEntries(bytes)) {
    FUZZ_CHECK(messageTable == MessagesOf(bytes));
  } else {
    FUZZ_CHECK(messageTable == std::vector<std::string>({"", "Before"}));
    FUZZ_CHECK(frm.Caption() == "Built in" && frm.lblTime.Caption() == "00:00");
  }
  FUZZ_CHECK(Message(0).empty() && Message(-1).empty());
  FUZZ_CHECK(Message(static_cast<int>(messageTable.size())).empty());
  FUZZ_CHECK(frm.imgTile.Caption().empty());
  // Items built from a folder keep their file names whatever a line says.
  FUZZ_CHECK(frm.mnuMLanguageConfig[1].Caption() == "English");
  FUZZ_CHECK(frm.mnuMLanguageConfig[2].Caption() == "Espa\xF1ol");

  // A language name that is not a plain file name reads nothing.
  const std::vector<std::string> before = messageTable;
  FrmFuzzed other;
  ApplyLanguage(other, "frmFuzzed", "../Outside");
  FUZZ_CHECK(messageTable == before);
  FUZZ_CHECK(other.Caption() == "Built in" && other.lblTime.Caption() == "00:00");
  return 0;
}
