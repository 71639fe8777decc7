/*
 * Builds two modal forms, one that shows a message and one that asks for a file name, and runs
 * them behind MsgBox and ShowSaveDialog. Each of those functions creates its form, waits in
 * ShowModal() and then reads Result(), so an answer has to be stored before the form unloads. The
 * constructors do the layout and attach the handlers, while the icon is drawn in Form_Load. The
 * save form calls MsgBox itself to refuse a name, which puts a second modal box above the dialog.
 * It only returns a path; nothing here writes the file.
 */
#include "platform/ui_dialogs.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/ui_controls.h"
#include "platform/ui_paint.h"
#include "platform/ui_window.h"

namespace plat {

namespace {

// ---------------------------------------------------------------- icons

void FillTriangle(HDC dc, int left, int top, int size, COLORREF fill, COLORREF border) {
  // Row y gets 2 * (y / 2) + 2 pixels of border colour, then the fill is laid over them one pixel
  // in from either side: row 10 has 12 border pixels, 10 of them covered. The first two rows and
  // the last keep the border colour alone.
  for (int y = 0; y < size; ++y) {
    int half = y / 2;
    int cx = left + size / 2;
    paint::Fill(dc, RECT{cx - half - 1, top + y, cx + half + 1, top + y + 1}, border);
    if (y > 1 && y < size - 1) paint::Fill(dc, RECT{cx - half, top + y, cx + half, top + y + 1}, fill);
  }
  paint::Fill(dc, RECT{left, top + size - 1, left + size, top + size}, border);
}

void DrawGlyph(HDC dc, const char* glyph, RECT r, COLORREF color) {
  HFONT font = CreateFont("Times New Roman", 24, FW_BOLD);
  paint::Text(dc, glyph, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX, font, color);
}

// A 32 x 32 icon with its top-left at (x, y).
void DrawIcon(HDC dc, int icon, int x, int y) {
  RECT r{x, y, x + 32, y + 32};
  switch (icon) {
    case vbCritical:
      paint::Ellipse(dc, r, RGB(255, 0, 0), true, RGB(128, 0, 0), 1, true);
      for (int i = 0; i < 12; ++i) {
        paint::Fill(dc, RECT{x + 10 + i, y + 10 + i, x + 12 + i, y + 12 + i}, RGB(255, 255, 255));
        paint::Fill(dc, RECT{x + 20 - i, y + 10 + i, x + 22 - i, y + 12 + i}, RGB(255, 255, 255));
      }
      break;
    case vbQuestion:
      paint::Ellipse(dc, r, RGB(255, 255, 255), true, RGB(0, 0, 0), 1, true);
      DrawGlyph(dc, "?", r, RGB(0, 0, 255));
      break;
    case vbExclamation: {
      FillTriangle(dc, x, y + 1, 31, RGB(255, 255, 0), RGB(0, 0, 0));
      // Starting 7 pixels lower centres the mark in the wide part of the triangle.
      RECT g{x, y + 7, x + 31, y + 32};
      DrawGlyph(dc, "!", g, RGB(0, 0, 0));
      break;
    }
    case vbInformation:
      paint::Ellipse(dc, r, RGB(255, 255, 255), true, RGB(0, 0, 0), 1, true);
      DrawGlyph(dc, "i", r, RGB(0, 0, 255));
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- message box

constexpr int kButtonW = 75;
constexpr int kButtonH = 23;
constexpr int kMargin = 12;
constexpr int kTitleBarRoom = 160;

class MsgBoxForm : public Form {
 public:
  struct Choice {
    const char* caption;
    int result;
  };

  // The caption, icon_, choices_ and escape_ must be set before Layout(), which measures the title
  // and counts the buttons.
  MsgBoxForm(const std::string& text, int style, const std::string& title) : text_(text) {
    SetCaption(title.empty() ? ProgramName() : title);
    // Icon and buttons share one number: vbYesNo | vbQuestion is 4 + 32 = 36, so the masks give 32
    // for the icon and 4 for the buttons. A button value other than the two tested below gets a
    // lone OK.
    icon_ = style & 0x70;
    int buttons = style & 0x0F;
    if (buttons == vbYesNo) {
      choices_ = {{"&Yes", vbYes}, {"&No", vbNo}};
      escape_ = vbNo;
      // Windows gives a Yes/No box no working close box.
      RemoveMenu(GetSystemMenu(this, false), SC_CLOSE, MF_BYCOMMAND);
    } else if (buttons == vbOKCancel) {
      choices_ = {{"OK", vbOK}, {"Cancel", vbCancel}};
      escape_ = vbCancel;
    } else {
      choices_ = {{"OK", vbOK}};
      escape_ = vbOK;
    }
    // A box that goes away without a button click answers as Escape would.
    result_ = escape_;
    Layout();
  }

  int Result() const { return result_; }

  void Form_Load() override {
    if (icon_) DrawIcon(hDC(), icon_, kMargin - 1, kMargin - 1);
  }

  // Only a close through the window's own menu sets the answer here. A button has stored its
  // result before it calls Unload(), and overwriting that would turn a Yes into a No.
  void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
    if (mode == UnloadMode::FormControlMenu) result_ = escape_;
  }

 private:
  void Layout() {
    App& app = App::Get();
    HFONT font = GetDefaultFont();
    // On a screen 800 pixels wide, text may take 800 * 5 / 8 - 60 = 440 of them; the floor of 200
    // is for narrow screens.
    int maxText = std::max(200, app.ScreenWidth() * 5 / 8 - 60);
    RECT calc{0, 0, maxText, 0};
    Dc measure;
    measure.font = font;
    // A word longer than a line (a path) is broken too, or it alone would
    // widen the box past the screen.
    DrawText(&measure, text_.empty() ? std::string(" ") : text_, &calc,
             DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_CALCRECT);
    int textW = calc.right;
    int textH = calc.bottom;
    int textX = icon_ ? kMargin + 32 + 14 : kMargin + 6;
    int top = kMargin;
    // Text lower than the icon is centred against it: 16 pixels of text beside the 32-pixel icon
    // start 8 pixels further down.
    int bodyH = std::max(icon_ ? 32 : 0, textH);
    int textY = top + (bodyH - textH) / 2;
    int n = static_cast<int>(choices_.size());
    int buttonsW = n * kButtonW + (n - 1) * 6;
    Font bold;
    bold.bold = true;
    // A desktop title bar sets the window's icon and its three buttons
    // beside the title, often in a wider font than ours; a narrower box
    // would cut the title short.
    int titleW = std::min(MeasureText(bold.Handle(), Caption()).cx + kTitleBarRoom, maxText);
    // The widest of text, button row and title decides, with 120 as the least. Two buttons need 2
    // * 75 + 6 = 156 pixels, plus 24 for the margins.
    int clientW = std::max({textX + textW + kMargin + 6, buttonsW + 2 * kMargin, titleW, 120});
    int buttonsY = top + bodyH + kMargin + 6;
    int clientH = buttonsY + kButtonH + kMargin;
    SetSize(clientW + 2 * kFrame, clientH + 2 * kFrame + kTitleHeight);
    label_.Move(textX, textY, textW + 2, textH);
    // The label has to draw the way the text was measured: no mnemonics, as with DT_NOPREFIX, and
    // long words broken, as with DT_EDITCONTROL. Otherwise the text could need more room than was
    // computed for it.
    label_.SetUseMnemonic(false);
    label_.SetBreakLongWords(true);
    label_.SetCaption(text_);
    int x = (clientW - buttonsW) / 2;
    // A button's index is also its index in choices_, which the click handler relies on.
    for (int i = 0; i < n; ++i) {
      auto& b = buttons_.Create(i);
      b.Move(x + i * (kButtonW + 6), buttonsY, kButtonW, kButtonH);
      b.SetCaption(choices_[i].caption);
      b.SetDefault(i == 0);
      b.SetCancel(choices_[i].result == escape_);
    }
    buttons_.Click = [this](int index) {
      result_ = choices_[index].result;
      Unload();
    };
  }

  std::string text_;
  int icon_ = 0;
  int escape_ = vbOK;
  int result_ = vbOK;
  std::vector<Choice> choices_;
  Label label_{this, "lblMessage"};
  ControlArray<CommandButton> buttons_{this, "cmdAnswer"};
};

// ---------------------------------------------------------------- save dialog

struct FilterEntry {
  std::string name;
  std::string pattern;
};

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<FilterEntry> out;
  // Parts are taken in pairs, so "A|*.a|B" yields one entry and the unpaired B is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
  // A bare pattern such as "*.lay" forms no pair and becomes the pattern of a single entry. The
  // list is therefore never empty, which the dialog needs for filters_[0].
  if (out.empty()) out.push_back({"All Files (*.*)", filter.empty() ? std::string("*.*") : filter});
  return out;
}

// ".lay" for "*.lay"; "" for patterns without one plain extension.
std::string ExtensionOf(const std::string& pattern) {
  // Only the first of several patterns counts: "*.bmp;*.jpg" gives ".bmp".
  std::string first = pattern.substr(0, pattern.find(';'));
  size_t dot = first.rfind('.');
  if (dot == std::string::npos) return {};
  std::string ext = first.substr(dot);
  // "*.*" gets here as ".*", which is no extension to append to a name.
  if (ext.find_first_of("*?") != std::string::npos) return {};
  return ext;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

class SaveDialogForm : public Form {
 public:
  explicit SaveDialogForm(const SaveFileRequest& request)
      : folder_(ResolvePath(request.folder)), filters_(ParseFilter(request.filter)) {
    SetCaption(request.title);
    const int w = 430;
    const int h = 236;
    SetSize(w + 2 * kFrame, h + 2 * kFrame + kTitleHeight);
    lblSaveIn.Move(8, 10, 60, 16);
    lblSaveIn.SetCaption("Save &in:");
    lblFolder.Move(70, 10, w - 78, 16);
    lblFolder.SetUseMnemonic(false);
    lblFolder.SetCaption(PathForDisplay(folder_));
    fileList.Move(8, 30, w - 16, 126);
    fileList.SetPattern(filters_[0].pattern);
    fileList.SetPath(folder_);
    lblName.Move(8, 172, 80, 16);
    lblName.SetCaption("File &name:");
    txtName.Move(90, 168, w - 188, 21);
    txtName.SetRefuseChars("\\/:*?\"<>|");
    txtName.SetMaxLength(255);
    txtName.SetText(request.fileName);
    lblType.Move(8, 204, 80, 16);
    lblType.SetCaption("Save as &type:");
    cboType.Move(90, 200, w - 188, 21);
    for (auto& f : filters_) cboType.AddItem(f.name);
    cboType.SetListIndex(0);
    cmdSave.Move(w - 83, 167, 75, 23);
    cmdSave.SetCaption("&Save");
    cmdSave.SetDefault(true);
    cmdCancel.Move(w - 83, 199, 75, 23);
    cmdCancel.SetCaption("Cancel");
    cmdCancel.SetCancel(true);
    txtName.SetTabIndex(0);
    cmdSave.SetTabIndex(1);
    cmdCancel.SetTabIndex(2);
    fileList.SetTabIndex(3);
    cboType.SetTabIndex(4);

    fileList.Click = [this] { txtName.SetText(fileList.FileName()); };
    cboType.Click = [this] {
      int i = cboType.ListIndex();
      if (i >= 0) fileList.SetPattern(filters_[i].pattern);
    };
    cmdSave.Click = [this] { Save(); };
    cmdCancel.Click = [this] { Unload(); };
  }

  const std::string& Result() const { return result_; }

  Label lblSaveIn{this, "lblSaveIn"};
  Label lblFolder{this, "lblFolder"};
  FileListBox fileList{this, "filList"};
  Label lblName{this, "lblFileName"};
  TextBox txtName{this, "txtFileName"};
  Label lblType{this, "lblFileType"};
  ComboBox cboType{this, "cboFileType"};
  CommandButton cmdSave{this, "cmdSave"};
  CommandButton cmdCancel{this, "cmdCancel"};

 private:
  // Each refusal returns before result_ is set and before Unload(), so the dialog stays open for
  // another try. After a cancel result_ is still empty, which is how callers recognise one.
  void Save() {
    std::string name = Trim(txtName.Text());
    if (name.empty()) return;
    // A name of a dot file would be saved where no listing shows it.
    if (!IsPlainFileName(name) || name[0] == '.') {
      MsgBox("The file name is not valid.", vbExclamation, Caption());
      return;
    }
    // A dot inside the name ("v1.5") is part of it; the file still gets the
    // type's extension, or no listing of that type would show it.
    int i = std::max(0, cboType.ListIndex());
    const std::string ext = ExtensionOf(filters_[i].pattern);
    // The length is tested first because the unsigned subtraction would wrap for a name shorter
    // than the extension. An empty ext equals the empty tail of the name, so nothing is added.
    if (name.size() < ext.size() || !EqualsNoCase(name.substr(name.size() - ext.size()), ext)) name += ext;
    // Refused here, or the save that follows would fail on it unseen.
    // The disk holds the name in UTF-8, where an accented letter takes two bytes.
    const size_t longest = MaxFileNameLength(folder_);
    if (DiskName(name).size() > longest) {
      std::string counted = ext.empty() ? std::string() : ", \"" + ext + "\" included";
      MsgBox("The file name is too long: a name in this folder holds at most " + std::to_string(longest) +
                 " characters" + counted + " (a letter with an accent counts as two).",
             vbExclamation, Caption());
      return;
    }
    std::string folder = folder_;
    // The root folder already ends in a slash and gets no second one.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    result_ = folder + name;
    Unload();
  }

  std::string folder_;
  std::vector<FilterEntry> filters_;
  std::string result_;
};

}  // namespace

// The pointer keeps the form alive after ShowModal() returns, so the stored answer can still be
// read once the window has closed.
int MsgBox(const std::string& text, int style, const std::string& title) {
  auto box = std::make_unique<MsgBoxForm>(text, style, title);
  box->ShowModal();
  return box->Result();
}

std::string ShowSaveDialog(const SaveFileRequest& request) {
  auto dialog = std::make_unique<SaveDialogForm>(request);
  dialog->ShowModal();
  return dialog->Result();
}

}  // namespace plat
