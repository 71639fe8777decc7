// The controls a form is built of. Geometry is in pixels of the container;
// colours are COLORREF (0x00BBGGRR) as the game writes them.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/ui_window.h"

namespace plat {

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;

// A picture loaded from a file, shared between controls that show it.
using Picture = std::shared_ptr<const Surface>;
// Loads a picture file (JPEG, GIF, BMP); nullptr and *error on failure.
Picture LoadPictureFile(const std::string& path, std::string* error = nullptr);

// ---------------------------------------------------------------- PictureBox

// A box with a kept image (its hDC draws on it at any time; the image is
// at least as large as the box and as its picture) and child controls.
// Hidden boxes serve as sprite sheets and buffers.
class PictureBox : public Control {
 public:
  PictureBox(Parent parent, std::string name);

  // Picture: the background that Cls returns to. Setting one resets the
  // image to it (top-left, unscaled); with AutoSize the box takes its size.
  const Picture& GetPicture() const { return props_.picture; }
  void SetPicture(Picture picture);
  // Loads a file into Picture; false (and *error) on failure, the box
  // unchanged.
  bool LoadPicture(const std::string& path, std::string* error = nullptr);

  bool AutoRedraw() const { return props_.autoRedraw; }
  void SetAutoRedraw(bool v) { props_.autoRedraw = v; }
  bool AutoSize() const { return props_.autoSize; }
  void SetAutoSize(bool v);
  // 0 none, 1 fixed single (a 2-pixel sunken edge).
  int BorderStyle() const { return props_.borderStyle; }
  void SetBorderStyle(int v);
  COLORREF BackColor() const { return props_.backColor; }
  void SetBackColor(COLORREF c);  // also clears the image, as VB does
  COLORREF ForeColor() const { return props_.foreColor; }
  void SetForeColor(COLORREF c) { props_.foreColor = c; }
  Font& GetFont() { return props_.font; }

  // Inner area (inside the border).
  int ScaleWidth() const;
  int ScaleHeight() const;
  // The kept image (named so as not to hide the Image control class in
  // forms) and a context drawing on it.
  // Until something draws on it, an image that its picture fills whole is
  // that picture: no copy of it is made (the board's clean background).
  Surface& Canvas();
  const Surface& Canvas() const { return lazy_ ? *props_.picture : image_; }
  HDC hDC();
  // Grows whenever the image may have changed (a context or the image
  // handed out, a picture set, a new size): an equal count, equal pixels.
  uint64_t Version() const { return version_; }
  // Where drawing through the context wrote since the last call.
  std::vector<RECT> TakeWritten() { return std::exchange(image_.written, {}); }
  // A copy of the kept image as a picture (VB's Image property).
  Picture Snapshot() const { return std::make_shared<const Surface>(image_); }
  // Back to the picture on the back colour.
  void Cls();
  // Shows what was drawn (and sends Paint when AutoRedraw is off).
  void Refresh();

  std::function<void()> Paint;

  void Move(int left, int top, int width, int height) override;
  // Shown, it gets a Paint, as a window that appears does.
  void SetVisible(bool visible) override;
  bool CanFocus() const override { return false; }
  void Draw(Dc& dc) override;
  void CopyFrom(const Control& other) override;
  void FirePaint();
  bool PaintPending() const { return paintPending_; }
  void RequestPaint() {
    paintPending_ = true;
    App::Get().NotePaintRequest();
  }
  int BorderWidth() const { return props_.borderStyle ? 2 : 0; }

 private:
  void FitImage(bool reset);
  // Copies the picture into the image, to be drawn on.
  void MakeImage();
  uint64_t version_ = 0;
  bool lazy_ = false;  // the image is the picture, not yet copied
  struct Props {
    Picture picture;
    bool autoRedraw = false;
    bool autoSize = false;
    int borderStyle = 1;
    COLORREF backColor = GetSysColor(COLOR_BTNFACE);
    COLORREF foreColor = RGB(0, 0, 0);
    Font font;
  } props_;
  Surface image_;
  Dc dc_;
  bool paintPending_ = false;
};

// ---------------------------------------------------------------- Image

// Shows a picture unscaled from its top-left; takes the pointer over its
// whole rectangle, drawn or not. Without a picture it shows nothing (a hit
// area). transparentColor, when set, is not drawn.
class Image : public Control {
 public:
  Image(Parent parent, std::string name);
  const Picture& GetPicture() const { return props_.picture; }
  void SetPicture(Picture picture);
  bool LoadPicture(const std::string& path, std::string* error = nullptr);
  // A pixel colour (0x00RRGGBB) left out when drawing, or -1 for none.
  void SetTransparentPixel(int64_t pixel) { props_.transparent = pixel; Changed(); }

  void Draw(Dc& dc) override;
  void CopyFrom(const Control& other) override;

 private:
  struct Props {
    Picture picture;
    int64_t transparent = -1;
  } props_;
};

// ---------------------------------------------------------------- Label

class Label : public Control {
 public:
  Label(Parent parent, std::string name);
  std::string Caption() const override { return props_.caption; }
  void SetCaption(const std::string& caption) override;
  Alignment GetAlignment() const { return props_.alignment; }
  void SetAlignment(Alignment a) { props_.alignment = a; Changed(); }
  BackStyle GetBackStyle() const { return props_.backStyle; }
  void SetBackStyle(BackStyle s) { props_.backStyle = s; Changed(); }
  COLORREF BackColor() const { return props_.backColor; }
  void SetBackColor(COLORREF c) { props_.backColor = c; Changed(); }
  COLORREF ForeColor() const { return props_.foreColor; }
  void SetForeColor(COLORREF c) { props_.foreColor = c; Changed(); }
  bool AutoSize() const { return props_.autoSize; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return props_.wordWrap; }
  void SetWordWrap(bool v);
  // "&" marks an access letter unless this is off.
  void SetUseMnemonic(bool v) { props_.useMnemonic = v; Changed(); }
  // A word longer than the label's width (a path) is broken where the line
  // ends instead of being cut off.
  void SetBreakLongWords(bool v) { props_.breakLongWords = v; Fit(); Changed(); }
  // 0 none, 1 fixed single.
  void SetBorderStyle(int v) { props_.borderStyle = v; Changed(); }
  const Font& GetFont() const { return props_.font; }
  void SetFont(const Font& font);

  void Draw(Dc& dc) override;
  void CopyFrom(const Control& other) override;

 private:
  void Fit();
  UINT TextFlags() const;
  struct Props {
    std::string caption;
    Alignment alignment = Alignment::Left;
    BackStyle backStyle = BackStyle::Opaque;
    COLORREF backColor = GetSysColor(COLOR_BTNFACE);
    COLORREF foreColor = RGB(0, 0, 0);
    bool autoSize = false;
    bool wordWrap = false;
    bool useMnemonic = true;
    bool breakLongWords = false;
    int borderStyle = 0;
    Font font;
  } props_;
};

// A label as the forms design theirs: placed in twips, transparent over
// what lies behind it, in its font and colour, "&" shown as it stands.
void DesignLabel(Label& label, int leftTw, int topTw, int widthTw, int heightTw, const Font& font,
                 COLORREF colour, const std::string& caption);

// ---------------------------------------------------------------- CommandButton

class CommandButton : public Control {
 public:
  CommandButton(Parent parent, std::string name);
  std::string Caption() const override { return props_.caption; }
  void SetCaption(const std::string& caption) override { props_.caption = caption; Changed(); }
  // Enter clicks the default button, Escape the cancel button.
  bool Default() const { return props_.isDefault; }
  void SetDefault(bool v) { props_.isDefault = v; Changed(); }
  bool Cancel() const { return props_.isCancel; }
  void SetCancel(bool v) { props_.isCancel = v; }
  Font& GetFont() { return props_.font; }
  void SetFont(const Font& f) { props_.font = f; Changed(); }
  // A face of its own colour instead of the system's button face.
  void SetBackColor(COLORREF c) {
    props_.backColor = c;
    props_.ownBackColor = true;
    Changed();
  }

  bool CanFocus() const override { return true; }
  void Draw(Dc& dc) override;
  void OnMouseDown(int button, int x, int y) override;
  void OnMouseMove(int button, int x, int y) override;
  void OnMouseUp(int button, int x, int y, bool inside) override;
  void OnKeyDown(int key, int shift) override;
  void CopyFrom(const Control& other) override;

 private:
  struct Props {
    std::string caption;
    bool isDefault = false;
    bool isCancel = false;
    Font font;
    bool ownBackColor = false;
    COLORREF backColor = 0;
  } props_;
  bool pushed_ = false;
};

// ---------------------------------------------------------------- CheckBox

class CheckBox : public Control {
 public:
  CheckBox(Parent parent, std::string name);
  std::string Caption() const override { return props_.caption; }
  void SetCaption(const std::string& caption) override { props_.caption = caption; Changed(); }
  int Value() const { return props_.value; }
  // A change runs Click, also when made by the program.
  void SetValue(int value);
  COLORREF BackColor() const { return props_.backColor; }
  void SetBackColor(COLORREF c) { props_.backColor = c; Changed(); }
  void SetForeColor(COLORREF c) { props_.foreColor = c; Changed(); }
  Font& GetFont() { return props_.font; }

  bool CanFocus() const override { return true; }
  bool ClicksOnRelease() const override { return false; }
  void Draw(Dc& dc) override;
  void OnMouseUp(int button, int x, int y, bool inside) override;
  void OnChar(int ch) override;
  void CopyFrom(const Control& other) override;

 private:
  struct Props {
    std::string caption;
    int value = vbUnchecked;
    COLORREF backColor = GetSysColor(COLOR_BTNFACE);
    COLORREF foreColor = RGB(0, 0, 0);
    Font font;
  } props_;
};

// ---------------------------------------------------------------- TextBox

// Single-line text entry. Typed control characters are refused; so are the
// characters of RefuseChars and anything a KeyPress handler sets to 0;
// MaxLength (0: none) caps typed and set text alike.
class TextBox : public Control {
 public:
  TextBox(Parent parent, std::string name);
  const std::string& Text() const { return props_.text; }
  // Runs Change when the text differs.
  void SetText(const std::string& text);
  std::string Caption() const override { return props_.text; }
  void SetCaption(const std::string& c) override { SetText(c); }
  int MaxLength() const { return props_.maxLength; }
  void SetMaxLength(int n);
  void SetRefuseChars(const std::string& chars) { props_.refuse = chars; }
  int SelStart() const { return caret_; }
  void SetSelStart(int pos);
  bool Locked() const { return props_.locked; }
  void SetLocked(bool v) { props_.locked = v; }
  COLORREF BackColor() const { return props_.backColor; }
  void SetBackColor(COLORREF c) { props_.backColor = c; Changed(); }
  void SetForeColor(COLORREF c) { props_.foreColor = c; Changed(); }
  Font& GetFont() { return props_.font; }

  bool CanFocus() const override { return true; }
  void Draw(Dc& dc) override;
  void OnMouseDown(int button, int x, int y) override;
  void OnKeyDown(int key, int shift) override;
  void OnChar(int ch) override;
  void OnFocusChanged() override;
  void CopyFrom(const Control& other) override;

 private:
  void ReplaceText(std::string text, int caret);
  int CaretAt(int x) const;
  struct Props {
    std::string text;
    int maxLength = 0;
    std::string refuse;
    bool locked = false;
    COLORREF backColor = RGB(255, 255, 255);
    COLORREF foreColor = RGB(0, 0, 0);
    Font font;
  } props_;
  int caret_ = 0;
  int scroll_ = 0;  // first shown character
};

// ---------------------------------------------------------------- ListBox

// The lines of a list or combo box and the selected one (-1 for none), kept
// in step as lines come and go; the control adds drawing and Click.
struct ItemList {
  std::vector<std::string> items;
  int index = -1;

  int Count() const { return static_cast<int>(items.size()); }
  // Inserts at `at`, or, when that is out of range, at the end (in sorted
  // place when sorted); returns where.
  int Insert(const std::string& item, int at, bool sorted);
  // False (nothing changes) when `at` is out of range.
  bool Remove(int at);
  void Clear();
  // The line, or "" out of range.
  const std::string& At(int at) const;
  // False when i is out of range or already selected.
  bool Select(int i);
};

// A list of lines with one selection. Click runs whenever the selection
// changes: by mouse, by keys or by the program (SetListIndex).
class ListBox : public Control {
 public:
  ListBox(Parent parent, std::string name);
  ~ListBox() override = default;
  // Adds a line (in sorted place when Sorted); returns its index.
  int AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return list_.Count(); }
  const std::string& List(int index) const { return list_.At(index); }
  const std::vector<std::string>& Items() const { return list_.items; }
  int ListIndex() const { return list_.index; }
  void SetListIndex(int index);
  // The selected line's text, or "" when none.
  std::string Text() const;
  bool Sorted() const { return props_.sorted; }
  void SetSorted(bool v) { props_.sorted = v; }
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int v);
  COLORREF BackColor() const { return props_.backColor; }
  void SetBackColor(COLORREF c) { props_.backColor = c; Changed(); }
  void SetForeColor(COLORREF c) { props_.foreColor = c; Changed(); }
  Font& GetFont() { return props_.font; }

  bool CanFocus() const override { return true; }
  void Draw(Dc& dc) override;
  void OnMouseDown(int button, int x, int y) override;
  void OnMouseMove(int button, int x, int y) override;
  void OnKeyDown(int key, int shift) override;
  void OnWheel(int delta) override;
  bool ClicksOnRelease() const override { return false; }
  void CopyFrom(const Control& other) override;
  int ItemHeight() const;
  int VisibleRows() const;

 protected:
  ListBox(Parent parent, std::string name, ControlKind kind);
  void EnsureVisible(int index);
  bool HasScrollBar() const;
  ItemList list_;
  int topIndex_ = 0;
  struct Props {
    bool sorted = false;
    COLORREF backColor = RGB(255, 255, 255);
    COLORREF foreColor = RGB(0, 0, 0);
    Font font;
  } props_;
};

// A list box showing the files of a folder that match a pattern, sorted.
class FileListBox : public ListBox {
 public:
  FileListBox(Parent parent, std::string name);
  const std::string& Path() const { return path_; }
  // Resolved as every program path is ("\" and case); lists at once.
  void SetPath(const std::string& path);
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  // Lists the folder again.
  void Refresh();
  std::string FileName() const { return Text(); }

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

// A drop-down list: the chosen line and a button that opens the list.
// Click runs when the selection changes, also by the program.
class ComboBox : public Control {
 public:
  ComboBox(Parent parent, std::string name);
  ~ComboBox() override;
  int AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return list_.Count(); }
  const std::string& List(int index) const { return list_.At(index); }
  int ListIndex() const { return list_.index; }
  void SetListIndex(int index);
  std::string Text() const;
  std::string Caption() const override { return Text(); }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v) { sorted_ = v; }
  bool DroppedDown() const;
  Font& GetFont() { return font_; }
  void SetBackColor(COLORREF c) { backColor_ = c; Changed(); }

  bool CanFocus() const override { return true; }
  bool ClicksOnRelease() const override { return false; }
  void Draw(Dc& dc) override;
  void OnMouseDown(int button, int x, int y) override;
  void OnKeyDown(int key, int shift) override;
  void CopyFrom(const Control& other) override;
  const std::vector<std::string>& Items() const { return list_.items; }
  int ItemHeight() const;
  void CloseDropDown();

 private:
  void OpenDropDown();
  ItemList list_;
  bool sorted_ = false;
  COLORREF backColor_ = RGB(255, 255, 255);
  Font font_;
};

// ---------------------------------------------------------------- Line, Shape

// A line from (X1, Y1) to (X2, Y2) in container pixels; takes no input.
class Line : public Control {
 public:
  Line(Parent parent, std::string name);
  void SetPoints(int x1, int y1, int x2, int y2);
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetBorderColor(COLORREF c) { color_ = c; Changed(); }
  void SetBorderWidth(int w) { width_ = w < 1 ? 1 : w; Changed(); }
  bool TakesMouse() const override { return false; }
  void Draw(Dc& dc) override;
  void CopyFrom(const Control& other) override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  COLORREF color_ = RGB(0, 0, 0);
  int width_ = 1;
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// A rectangle (or oval) outline, optionally filled; takes no input.
class Shape : public Control {
 public:
  Shape(Parent parent, std::string name);
  void SetShape(ShapeKind k) { kind_ = k; Changed(); }
  void SetBorderColor(COLORREF c) { borderColor_ = c; Changed(); }
  void SetBorderWidth(int w) { borderWidth_ = w < 1 ? 1 : w; Changed(); }
  // Filled with the fill colour unless the fill is transparent (default).
  void SetFillColor(COLORREF c) { fillColor_ = c; Changed(); }
  void SetFilled(bool v) { filled_ = v; Changed(); }
  void SetBackColor(COLORREF c) { backColor_ = c; Changed(); }
  void SetBackStyle(BackStyle s) { backStyle_ = s; Changed(); }
  bool TakesMouse() const override { return false; }
  void Draw(Dc& dc) override;
  void CopyFrom(const Control& other) override;

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  COLORREF borderColor_ = RGB(0, 0, 0);
  int borderWidth_ = 1;
  COLORREF fillColor_ = RGB(0, 0, 0);
  bool filled_ = false;
  COLORREF backColor_ = RGB(255, 255, 255);
  BackStyle backStyle_ = BackStyle::Transparent;
};

// ---------------------------------------------------------------- Timer

// Ticks every Interval milliseconds while Enabled and its form is loaded.
// Enabling it or setting the interval starts the period again. A stalled
// loop gives one tick, not a burst. The handler may be entered again while
// it waits in a message box or a modal window, as VB does.
class Timer : public Control {
 public:
  Timer(Parent parent, std::string name);
  ~Timer() override;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  void SetEnabled(bool enabled) override;

  std::function<void()> Tick;  // VB's Timer event
  // Inside its Tick: true when the loop ran nothing else (no input, other
  // timer, paint or task) since its last Tick returned, so what that tick
  // left stands. False at the first tick after enabling, and outside a
  // tick.
  bool NothingElseRanSinceLastTick() const { return firing_ && quietTick_; }
  // Between ticks: true while the loop ran nothing (not even this timer)
  // since its last Tick returned. False before the first tick.
  bool NothingRanSinceLastTick() const;

  // While this answers true, a tick changes nothing anyone can see yet (a
  // hidden box's scroll, a tick that would find what the last one left):
  // a loop on a real clock need not wake for it. It runs each such tick in
  // its turn, one period after the last, when it wakes anyway and before it
  // handles anything else, so every handler finds what on-time ticks leave.
  std::function<bool()> MayTickLate;

  bool TakesMouse() const override { return false; }
  void CopyFrom(const Control& other) override;
  // Used by the loop.
  uint64_t Due() const { return due_; }
  bool Armed() const;
  // Fires with the next tick due one period after `now`.
  void Fire(uint64_t now);

 private:
  int interval_ = 0;
  uint64_t due_ = 0;
  uint64_t afterLastTick_ = 0;  // the loop's dispatch count when the last Tick returned; 0: none since enabled
  bool firing_ = false;
  bool quietTick_ = false;
};

}  // namespace plat
