/*
 * Gives the controls their behaviour: how they paint, answer mouse and keys, keep their values and
 * raise events. Input handlers and property setters change a control's state, call Changed to have
 * it shown, and fire the event last, so that a handler sees the finished state. Draw then paints
 * from that state in the control's own coordinates, with 0, 0 at its top left. List and combo
 * boxes share the ItemList rules for rows and selection, and the combo's open list is a separate
 * popup handed to the App. Picture boxes keep their own drawing surface, and timers register with
 * the App, which both rely on for redraws and time.
 */
#include "platform/ui_controls.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/picture_cache.h"
#include "platform/ui_paint.h"

namespace plat {

Picture LoadPictureFile(const std::string& path, std::string* error) { return LoadSharedPicture(path, error); }

namespace {

// A context for measuring text (no surface needed).
int CalcTextHeight(const HFONT& font, const std::string& text, RECT& r, UINT flags) {
  // DT_CALCRECT makes DrawText write the text's extent into r instead of drawing, which is why a
  // bare Dc with a font is enough.
  Dc dc;
  dc.font = font;
  return DrawText(&dc, text, &r, flags | DT_CALCRECT);
}

int LineHeight(const Font& font) { return GetFontMetrics(font.Handle()).tmHeight; }

// The fill comes first because the edge is drawn over its outer two pixels. Callers therefore keep
// their content at least 2 pixels in.
void SunkenBox(HDC dc, int w, int h, COLORREF back) {
  paint::Fill(dc, RECT{0, 0, w, h}, back);
  RECT r{0, 0, w, h};
  DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
}

}  // namespace

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::PictureBox) {
  dc_.font = GetDefaultFont();
  FitImage(true);
}

// The border takes its width from both sides. The floor of 0 keeps a box smaller than its borders
// from asking for a negative surface.
int PictureBox::ScaleWidth() const { return std::max(0, Width() - 2 * BorderWidth()); }
int PictureBox::ScaleHeight() const { return std::max(0, Height() - 2 * BorderWidth()); }

// Brings the drawing surface in line with the box and its picture. With reset, whatever was drawn
// is dropped and the surface starts again from the back colour and picture; without it, drawn
// pixels are kept and the surface can only grow. While lazy_ is set there is no surface of its
// own: the shared picture stands in for it, so lazy_ implies that props_.picture is set.
void PictureBox::FitImage(bool reset) {
  ++version_;
  int w = ScaleWidth();
  int h = ScaleHeight();
  if (props_.picture) {
    w = std::max(w, props_.picture->width);
    h = std::max(h, props_.picture->height);
  }
  uint32_t back = ColorToPixel(props_.backColor);
  // A picture that covers the area exactly needs no copy. A 64 x 78 picture in a borderless 64 x
  // 78 box stays lazy; in a box 65 wide it is copied, as one column must show the back colour.
  if (reset && props_.picture && props_.picture->width == w && props_.picture->height == h) {
    image_ = Surface();
    lazy_ = true;
  } else if (reset) {
    lazy_ = false;
    image_.Resize(w, h, back);
    if (props_.picture) {
      Dc dc(image_);
      BitBlt(&dc, 0, 0, props_.picture->width, props_.picture->height, *props_.picture, 0, 0, SRCCOPY);
    }
  } else if (lazy_ && (w > props_.picture->width || h > props_.picture->height)) {
    // The box has outgrown the picture, so the pixels must become its own first. This clears
    // lazy_, which lets the growing step below run in the same call.
    MakeImage();
  }
  if (!reset && !lazy_ && (w > image_.width || h > image_.height)) {
    // Neither side shrinks: a 100 x 50 image asked for 80 x 60 becomes 100 x 60. What was drawn
    // beyond the edge is thus still there if the box is widened again.
    Surface grown(std::max(w, image_.width), std::max(h, image_.height), back);
    for (int y = 0; y < image_.height; ++y) std::copy(image_.Row(y), image_.Row(y) + image_.width, grown.Row(y));
    image_ = std::move(grown);
  }
  // The surface may have been replaced or resized, so the context is bound again. In the lazy case
  // MakeImage does this later.
  if (!lazy_) dc_.Bind(&image_);
  App::Get().ImageDrawn(this);
}

// Copies the shared picture on the first need to write. Drawing without this step would have no
// surface to go to, and the picture itself may be in use by other controls.
void PictureBox::MakeImage() {
  if (!lazy_) return;
  image_ = *props_.picture;
  lazy_ = false;
  dc_.Bind(&image_);
}

void PictureBox::Move(int left, int top, int width, int height) {
  Control::Move(left, top, width, height);
  // Moving keeps the drawing; a larger box gets back colour in the new part.
  FitImage(false);
}

void PictureBox::SetPicture(Picture picture) {
  props_.picture = std::move(picture);
  if (props_.autoSize && props_.picture) {
    // The base Move is called on purpose: PictureBox::Move would run FitImage(false) with the new
    // picture but the old lazy_ state. The border is added on both sides so that the client area
    // equals the picture.
    Control::Move(Left(), Top(), props_.picture->width + 2 * BorderWidth(), props_.picture->height + 2 * BorderWidth());
  }
  FitImage(true);
}

bool PictureBox::LoadPicture(const std::string& path, std::string* error) {
  Picture p = LoadPictureFile(path, error);
  // A failed load leaves the present picture and drawing as they were.
  if (!p) return false;
  SetPicture(std::move(p));
  return true;
}

void PictureBox::SetAutoSize(bool v) {
  props_.autoSize = v;
  // Setting the same picture again does the resizing. It also resets the surface, so anything
  // drawn over the picture is lost.
  if (v && props_.picture) SetPicture(props_.picture);
}

void PictureBox::SetBorderStyle(int v) {
  props_.borderStyle = v ? 1 : 0;
  // The border changes the client size, so a box that loses it may need a larger surface.
  FitImage(false);
  Changed();
}

void PictureBox::SetBackColor(COLORREF c) {
  props_.backColor = c;
  // A new back colour wipes the drawing, since the surface is filled afresh.
  FitImage(true);
}

// The caller is expected to draw, so the picture is made writable and the version goes up before
// the handle is given out. The version counts these requests and not the strokes, so ask for the
// handle again for each round of drawing.
HDC PictureBox::hDC() {
  MakeImage();
  ++version_;
  App::Get().ImageDrawn(this, true);
  return &dc_;
}

Surface& PictureBox::Canvas() {
  MakeImage();
  ++version_;
  App::Get().ImageDrawn(this);
  return image_;
}

void PictureBox::Cls() { FitImage(true); }

void PictureBox::Refresh() {
  // With autoRedraw the surface already holds the drawing, so the Paint event is fired just for
  // boxes without it.
  if (!props_.autoRedraw) FirePaint();
  App::Get().ImageDrawn(this, true);
}

void PictureBox::SetVisible(bool visible) {
  // Visible() has to be read before the base call changes it. Showing a box that is already
  // visible asks for no paint.
  bool shown = visible && !Visible();
  Control::SetVisible(visible);
  if (shown) RequestPaint();
}

void PictureBox::FirePaint() {
  // Cleared before the handler runs, so that a paint requested from inside the handler is not
  // lost.
  paintPending_ = false;
  Form::BusyGuard guard(GetForm());
  // A member of a control array reports through the array with its index; its own Paint is then
  // not called, even if the array has no handler.
  if (Array()) {
    if (Array()->Paint) Array()->Paint(Index());
  } else if (Paint) {
    Paint();
  }
}

void PictureBox::Draw(Dc& dc) {
  int b = BorderWidth();
  if (b) {
    RECT r{0, 0, Width(), Height()};
    DrawEdge(&dc, &r, EDGE_SUNKEN, BF_RECT);
  }
  // as_const picks the read-only Canvas. The writable one would copy a lazy picture, raise the
  // version and report a new drawing each time the box is painted.
  BitBlt(&dc, b, b, ScaleWidth(), ScaleHeight(), std::as_const(*this).Canvas(), 0, 0, SRCCOPY);
}

void PictureBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() != Kind()) return;
  props_ = static_cast<const PictureBox&>(other).props_;
  // The copy starts from the other box's properties and picture; what was drawn on the other
  // surface is not carried over.
  FitImage(true);
}

// ---------------------------------------------------------------- Image

Image::Image(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::Image) {}

void Image::SetPicture(Picture picture) {
  props_.picture = std::move(picture);
  // Without stretching an image takes its picture's size.
  if (props_.picture) Control::Move(Left(), Top(), props_.picture->width, props_.picture->height);
  Changed();
}

bool Image::LoadPicture(const std::string& path, std::string* error) {
  Picture p = LoadPictureFile(path, error);
  if (!p) return false;
  SetPicture(std::move(p));
  return true;
}

void Image::Draw(Dc& dc) {
  const Picture& pic = props_.picture;
  if (!pic) return;
  // A negative value means no colour is see-through, and the whole picture can go out in one blit.
  if (props_.transparent < 0) {
    BitBlt(&dc, 0, 0, pic->width, pic->height, *pic, 0, 0, SRCCOPY);
    return;
  }
  RECT clip = dc.clip();
  POINT o = dc.origin();
  Surface* s = dc.surface();
  uint32_t key = static_cast<uint32_t>(props_.transparent);
  // The loop below writes straight to the surface, past the drawing calls, so the touched area is
  // reported by hand and the clip is applied in the loop bounds. With the origin at x 10 and the
  // clip starting at 30, drawing begins at picture column 20.
  s->MarkWritten(IntersectRects(clip, RECT{o.x, o.y, o.x + pic->width, o.y + pic->height}));
  for (int y = std::max(clip.top, o.y); y < std::min(clip.bottom, o.y + pic->height); ++y) {
    for (int x = std::max(clip.left, o.x); x < std::min(clip.right, o.x + pic->width); ++x) {
      uint32_t p = pic->At(x - o.x, y - o.y);
      // The match is exact on the whole pixel value; a pixel that is one shade off is drawn.
      if (p != key) s->At(x, y) = p;
    }
  }
}

void Image::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() == Kind()) props_ = static_cast<const Image&>(other).props_;
}

// ---------------------------------------------------------------- Label

Label::Label(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::Label) {}

UINT Label::TextFlags() const {
  UINT flags = 0;
  if (props_.alignment == Alignment::Center) flags |= DT_CENTER;
  if (props_.alignment == Alignment::Right) flags |= DT_RIGHT;
  // A label breaks its words at its width unless it grows sideways.
  if (!(props_.autoSize && !props_.wordWrap)) flags |= DT_WORDBREAK;
  if (props_.breakLongWords) flags |= DT_EDITCONTROL;
  if (!props_.useMnemonic) flags |= DT_NOPREFIX;
  return flags;
}

void Label::Fit() {
  if (!props_.autoSize) return;
  // Without wrapping the width is set so large that the text breaks at its own line ends alone.
  // With wrapping the present width is kept and the height follows; at least 1 keeps the measuring
  // width positive.
  RECT r{0, 0, props_.wordWrap ? std::max(1, Width()) : 100000, 0};
  // An empty caption is measured as a space, so the label keeps the height of one line. Alignment
  // is left out because r.right is read as the width, which needs text laid out from 0.
  CalcTextHeight(props_.font.Handle(), props_.caption.empty() ? std::string(" ") : props_.caption, r,
                 TextFlags() & ~(DT_CENTER | DT_RIGHT));
  int w = props_.wordWrap ? Width() : r.right;
  Control::Move(Left(), Top(), w, r.bottom);
}

void Label::SetCaption(const std::string& caption) {
  // The play tick sets its counts every 50 ms; the same text changes nothing.
  if (caption == props_.caption) return;
  props_.caption = caption;
  Fit();
  Changed();
}

void Label::SetAutoSize(bool v) {
  props_.autoSize = v;
  Fit();
}

void Label::SetWordWrap(bool v) {
  props_.wordWrap = v;
  Fit();
}

void Label::SetFont(const Font& font) {
  props_.font = font;
  Fit();
  Changed();
}

void DesignLabel(Label& label, int leftTw, int topTw, int widthTw, int heightTw, const Font& font,
                 COLORREF colour, const std::string& caption) {
  label.MoveTwips(leftTw, topTw, widthTw, heightTw);
  label.SetBackStyle(BackStyle::Transparent);
  label.SetForeColor(colour);
  label.SetFont(font);
  // Mnemonics go off before the caption is set, so that an auto-sized label measures an ampersand
  // as the visible character it will be.
  label.SetUseMnemonic(false);
  label.SetCaption(caption);
}

void Label::Draw(Dc& dc) {
  RECT r{0, 0, Width(), Height()};
  // A transparent label fills nothing and leaves what was painted beneath it.
  if (props_.backStyle == BackStyle::Opaque) paint::Fill(&dc, r, props_.backColor);
  if (props_.borderStyle) {
    RECT e = r;
    DrawEdge(&dc, &e, BDR_SUNKENOUTER, BF_RECT);
    // The text area moves in by the one pixel that the edge takes.
    InflateRect(r, -1, -1);
  }
  HFONT font = props_.font.Handle();
  if (Enabled()) {
    paint::Text(&dc, props_.caption, r, TextFlags(), font, props_.foreColor);
  } else {
    paint::DisabledText(&dc, props_.caption, r, TextFlags(), font);
  }
}

void Label::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() == Kind()) props_ = static_cast<const Label&>(other).props_;
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Parent parent, std::string name)
    : Control(parent, std::move(name), ControlKind::CommandButton) {}

void CommandButton::Draw(Dc& dc) {
  int w = Width();
  int h = Height();
  RECT r{0, 0, w, h};
  if (props_.ownBackColor) {
    paint::Fill(&dc, r, props_.backColor);
  } else {
    paint::FillSys(&dc, r, COLOR_BTNFACE);
  }
  bool focused = HasFocus();
  // A held button gets two flat one-pixel frames in place of the raised edge, and its caption
  // shifts one pixel right and down below.
  if (pushed_) {
    paint::Frame(&dc, r, RGB(0, 0, 0));
    InflateRect(r, -1, -1);
    paint::Frame(&dc, r, GetSysColor(COLOR_BTNSHADOW));
  } else {
    // The black ring marks the focused or default button. The rectangle shrinks afterwards so that
    // the raised edge lies inside the ring and does not cover it.
    if (focused || props_.isDefault) {
      paint::Frame(&dc, r, RGB(0, 0, 0));
      InflateRect(r, -1, -1);
    }
    RECT e = r;
    DrawEdge(&dc, &e, EDGE_RAISED, BF_RECT);
  }
  RECT text{0, 0, w, h};
  if (pushed_) OffsetRect(text, 1, 1);
  UINT flags = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
  HFONT font = props_.font.Handle();
  if (Enabled()) {
    paint::Text(&dc, props_.caption, text, flags, font, GetSysColor(COLOR_BTNTEXT));
  } else {
    paint::DisabledText(&dc, props_.caption, text, flags, font);
  }
  if (focused && Enabled()) paint::FocusRect(&dc, RECT{4, 4, w - 4, h - 4});
}

// The three mouse methods steer the pushed look and fire no click themselves. Here button is a
// single button, while in OnMouseMove it is a set of bits.
void CommandButton::OnMouseDown(int button, int x, int y) {
  if (button != vbLeftButton) return;
  pushed_ = true;
  Changed();
}

void CommandButton::OnMouseMove(int button, int x, int y) {
  if (!(button & vbLeftButton)) return;
  // The far edges are outside: a button 80 wide takes x from 0 to 79. A redraw is asked for just
  // when the pointer crosses the border, not on every move.
  bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  if (inside != pushed_) {
    pushed_ = inside;
    Changed();
  }
}

void CommandButton::OnMouseUp(int button, int x, int y, bool inside) {
  pushed_ = false;
  Changed();
}

void CommandButton::OnKeyDown(int key, int shift) {
  if (key == VK_SPACE) FireClick();
}

void CommandButton::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() == Kind()) props_ = static_cast<const CommandButton&>(other).props_;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::CheckBox) {}

void CheckBox::SetValue(int value) {
  // Fires the click for changes made by code as well as by the user. Stopping at an equal value
  // lets a click handler set the same value again without an endless loop.
  if (value == props_.value) return;
  props_.value = value;
  Changed();
  FireClick();
}

void CheckBox::Draw(Dc& dc) {
  int w = Width();
  int h = Height();
  paint::Fill(&dc, RECT{0, 0, w, h}, props_.backColor);
  // The box is 13 pixels square and centred in height: at a height of 17 it starts at 2. The text
  // starts at 17, which leaves 4 pixels between them.
  int top = (h - 13) / 2;
  RECT box{0, top, 13, top + 13};
  paint::Fill(&dc, box, Enabled() ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
  RECT e = box;
  DrawEdge(&dc, &e, EDGE_SUNKEN, BF_RECT);
  if (props_.value == vbChecked) paint::CheckMark(&dc, 3, top + 6, Enabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT));
  RECT text{17, 0, w, h};
  UINT flags = DT_SINGLELINE | DT_VCENTER;
  HFONT font = props_.font.Handle();
  if (Enabled()) {
    paint::Text(&dc, props_.caption, text, flags, font, props_.foreColor);
  } else {
    paint::DisabledText(&dc, props_.caption, text, flags, font);
  }
  if (HasFocus() && !props_.caption.empty()) {
    // The prefix marks are stripped before measuring because they are not drawn as characters;
    // otherwise the focus rectangle would be wider than the visible caption.
    SIZE s = MeasureText(font, StripPrefix(props_.caption));
    int ty = (h - s.cy) / 2;
    paint::FocusRect(&dc, RECT{16, ty - 1, 16 + s.cx + 2, ty + s.cy + 1});
  }
}

void CheckBox::OnMouseUp(int button, int x, int y, bool inside) {
  // Releasing outside the box changes nothing, so a press can be taken back by dragging away. A
  // value other than checked turns into checked.
  if (button == vbLeftButton && inside) SetValue(props_.value == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::OnChar(int ch) {
  if (ch == ' ') SetValue(props_.value == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  // The value is copied straight into the properties, so no click is fired for it.
  if (other.Kind() == Kind()) props_ = static_cast<const CheckBox&>(other).props_;
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::TextBox) {}

void TextBox::SetText(const std::string& text) {
  std::string t = text;
  // A maximum of 0 means no limit. Longer text is cut, so with a limit of 3 "abcde" becomes "abc",
  // with the caret after the c.
  if (props_.maxLength > 0 && static_cast<int>(t.size()) > props_.maxLength) t.resize(props_.maxLength);
  ReplaceText(t, static_cast<int>(t.size()));
}

// Text already in the box is not cut; the limit counts from the next SetText or typed character.
void TextBox::SetMaxLength(int n) { props_.maxLength = std::max(0, n); }

void TextBox::SetSelStart(int pos) {
  caret_ = std::clamp(pos, 0, static_cast<int>(props_.text.size()));
  Changed();
}

void TextBox::ReplaceText(std::string text, int caret) {
  // Compared before the text is moved in. The change event comes last and for a real difference
  // only, so its handler sees the new text and caret and can set the same text without firing
  // again.
  bool changed = text != props_.text;
  props_.text = std::move(text);
  caret_ = std::clamp(caret, 0, static_cast<int>(props_.text.size()));
  Changed();
  if (changed) FireChange();
}

// Walks from the first visible character, which is drawn at x 3, and stops at the one whose middle
// lies right of x. With a first character 8 wide, x 6 gives the place before it and x 7 the place
// after it.
int TextBox::CaretAt(int x) const {
  HFONT font = props_.font.Handle();
  int pos = scroll_;
  int px = 3;
  while (pos < static_cast<int>(props_.text.size())) {
    int cw = MeasureText(font, props_.text.substr(pos, 1)).cx;
    if (x < px + cw / 2) break;
    px += cw;
    ++pos;
  }
  return pos;
}

void TextBox::Draw(Dc& dc) {
  int w = Width();
  int h = Height();
  SunkenBox(&dc, w, h, Enabled() ? props_.backColor : GetSysColor(COLOR_BTNFACE));
  HFONT font = props_.font.Handle();
  // Keep the caret in sight.
  int innerW = w - 6;
  // Drawing also settles the scroll position. It moves back to the caret when the caret is left of
  // view, then forward one character at a time until the text up to the caret fits; it cannot pass
  // the caret, as the loop ends there.
  if (caret_ < scroll_) scroll_ = caret_;
  while (scroll_ < caret_ &&
         MeasureText(font, props_.text.substr(scroll_, caret_ - scroll_)).cx > innerW - 1) {
    ++scroll_;
  }
  // The clip is set after the box is drawn, so that long text cannot run over the edge.
  IntersectClipRect(&dc, 2, 2, w - 2, h - 2);
  int lineH = GetFontMetrics(font).tmHeight;
  int ty = (h - lineH) / 2;
  RECT text{3, ty, w - 3, ty + lineH};
  COLORREF ink = Enabled() ? props_.foreColor : GetSysColor(COLOR_GRAYTEXT);
  paint::Text(&dc, props_.text.substr(scroll_), text, DT_SINGLELINE | DT_NOPREFIX, font, ink);
  if (HasFocus() && Enabled()) {
    int cx = 3 + MeasureText(font, props_.text.substr(scroll_, caret_ - scroll_)).cx;
    paint::Fill(&dc, RECT{cx, ty, cx + 1, ty + lineH}, RGB(0, 0, 0));
  }
}

void TextBox::OnMouseDown(int button, int x, int y) {
  // CaretAt counts from the scroll position that the last Draw left, so the press matches the text
  // on screen.
  caret_ = CaretAt(x);
  Changed();
}

void TextBox::OnKeyDown(int key, int shift) {
  int n = static_cast<int>(props_.text.size());
  switch (key) {
    case VK_LEFT: caret_ = std::max(0, caret_ - 1); break;
    case VK_RIGHT: caret_ = std::min(n, caret_ + 1); break;
    case VK_HOME: caret_ = 0; break;
    case VK_END: caret_ = n; break;
    case VK_BACK:
      // A locked box still lets the caret move but refuses to delete. Both deleting keys return
      // early because ReplaceText has already asked for the redraw.
      if (!props_.locked && caret_ > 0) {
        std::string t = props_.text;
        t.erase(caret_ - 1, 1);
        ReplaceText(t, caret_ - 1);
      }
      return;
    case VK_DELETE:
      if (!props_.locked && caret_ < n) {
        std::string t = props_.text;
        t.erase(caret_, 1);
        ReplaceText(t, caret_);
      }
      return;
    default:
      return;
  }
  Changed();
}

void TextBox::OnChar(int ch) {
  if (props_.locked) return;
  // Control characters never become text; editing keys come as key downs.
  if (ch < 32 || ch == 127 || ch > 255) return;
  if (props_.refuse.find(static_cast<char>(ch)) != std::string::npos) return;
  // A full box drops the character; nothing is overwritten to make room.
  if (props_.maxLength > 0 && static_cast<int>(props_.text.size()) >= props_.maxLength) return;
  std::string t = props_.text;
  t.insert(t.begin() + caret_, static_cast<char>(ch));
  ReplaceText(t, caret_ + 1);
}

// The caret is drawn just while the box has the focus, so gaining or losing it needs a redraw.
void TextBox::OnFocusChanged() { Changed(); }

void TextBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() == Kind()) props_ = static_cast<const TextBox&>(other).props_;
}

// ---------------------------------------------------------------- ListBox

namespace {
constexpr int kScrollBarWidth = 16;
// ItemList::At returns a reference, so its answer for a row out of range must be a string that
// outlives the call.
const std::string kEmpty;

// A vertical scroll bar at x from top to bottom, for count rows of which
// shown are seen from first on.
void DrawScrollBar(Dc* dc, int x, int top, int bottom, int first, int shown, int count) {
  int trackTop = top + kScrollBarWidth;
  int trackBottom = bottom - kScrollBarWidth;
  paint::FillSys(dc, RECT{x, top, x + kScrollBarWidth, bottom}, COLOR_3DLIGHT);
  RECT up{x, top, x + kScrollBarWidth, trackTop};
  RECT down{x, trackBottom, x + kScrollBarWidth, bottom};
  for (RECT b : {up, down}) {
    paint::FillSys(dc, b, COLOR_BTNFACE);
    RECT e = b;
    DrawEdge(dc, &e, EDGE_RAISED, BF_RECT);
  }
  paint::ArrowUp(dc, x + 7, top + 8, RGB(0, 0, 0));
  paint::ArrowDown(dc, x + 8, bottom - 7, RGB(0, 0, 0));
  int track = trackBottom - trackTop;
  // At least 1, as it is divided by below even when all rows fit.
  int maxFirst = std::max(1, count - shown);
  // The thumb takes the share of the track that the shown rows take of the list, but at least 8
  // pixels. With a track of 100 and 10 of 50 rows shown it is 20 high; at first row 40 it starts
  // 80 down and ends exactly at the track's end.
  int thumb = std::max(8, track * shown / std::max(1, count));
  int ty = trackTop + (track - thumb) * first / maxFirst;
  RECT t{x, ty, x + kScrollBarWidth, ty + thumb};
  paint::FillSys(dc, t, COLOR_BTNFACE);
  DrawEdge(dc, &t, EDGE_RAISED, BF_RECT);
}

// The first row to show after a press at y on that bar: a row up or down
// on the arrows, a page on the track. The caller keeps it in range.
int ScrolledFirstRow(int y, int top, int bottom, int first, int shown, int count) {
  if (y < top + kScrollBarWidth) return first - 1;
  if (y >= bottom - kScrollBarWidth) return first + 1;
  int trackTop = top + kScrollBarWidth;
  int track = bottom - top - 2 * kScrollBarWidth;
  int maxFirst = std::max(1, count - shown);
  // Finds the top of the thumb from the row share: track 100, first row 20 of 50, so 40 down. A
  // press above that goes back a page; one on the thumb or below it goes forward, as the thumb
  // cannot be dragged.
  int thumbY = trackTop + track * first / (maxFirst + shown);
  return first + (y < thumbY ? -shown : shown);
}

// Expects the items to be in order already, ignoring case. An equal item goes behind those
// present: adding "BETO" to "Ana", "beto", "Carla" gives position 2.
int SortedPosition(const std::vector<std::string>& items, const std::string& item) {
  std::string key = ToLowerCp1252(item);
  auto it = std::upper_bound(items.begin(), items.end(), key, [](const std::string& k, const std::string& e) {
    return k < ToLowerCp1252(e);
  });
  return static_cast<int>(it - items.begin());
}
}  // namespace

ListBox::ListBox(Parent parent, std::string name) : ListBox(parent, std::move(name), ControlKind::ListBox) {}

// Lets a derived list pass its own kind, which CopyFrom compares before it casts.
ListBox::ListBox(Parent parent, std::string name, ControlKind kind) : Control(parent, std::move(name), kind) {}

int ItemList::Insert(const std::string& item, int at, bool sorted) {
  int pos = at;
  // A valid position is used as given, even in a sorted list. Any other, such as -1, means the
  // sorted place or the end.
  if (pos < 0 || pos > Count()) pos = sorted ? SortedPosition(items, item) : Count();
  items.insert(items.begin() + pos, item);
  // Keeps the selection on the same item: with row 2 selected, an insert at 1 makes it 3. No
  // selection, -1, is below any position and stays.
  if (index >= pos) ++index;
  return pos;
}

bool ItemList::Remove(int at) {
  if (at < 0 || at >= Count()) return false;
  items.erase(items.begin() + at);
  // Removing the selected row leaves nothing selected; removing one above it moves the index down
  // with its item.
  if (index == at) {
    index = -1;
  } else if (index > at) {
    --index;
  }
  return true;
}

void ItemList::Clear() {
  items.clear();
  index = -1;
}

const std::string& ItemList::At(int at) const {
  if (at < 0 || at >= Count()) return kEmpty;
  return items[at];
}

bool ItemList::Select(int i) {
  // -1 is allowed and clears the selection. An unchanged or impossible row returns false, which
  // the callers use to skip the redraw and the click.
  if (i < -1 || i >= Count() || i == index) return false;
  index = i;
  return true;
}

int ListBox::AddItem(const std::string& item, int index) {
  int pos = list_.Insert(item, index, props_.sorted);
  Changed();
  return pos;
}

void ListBox::RemoveItem(int index) {
  if (!list_.Remove(index)) return;
  // Fewer rows may leave the old top too far down, so it is put through the range check again.
  SetTopIndex(topIndex_);
  Changed();
}

void ListBox::Clear() {
  list_.Clear();
  topIndex_ = 0;
  Changed();
}

std::string ListBox::Text() const { return List(list_.index); }

void ListBox::SetListIndex(int index) {
  if (!list_.Select(index)) return;
  // The row is scrolled into view before the click, whose handler may change the list. Code that
  // selects a row fires the click just as the user does.
  EnsureVisible(index);
  Changed();
  FireClick();
}

// At least 1, since the row height is used as a divisor.
int ListBox::ItemHeight() const { return std::max(1, LineHeight(props_.font)); }

// The 4 is the edge of 2 pixels above and below. A height of 100 with rows of 13 gives 96 / 13 = 7
// whole rows; a very low list still counts one.
int ListBox::VisibleRows() const { return std::max(1, (Height() - 4) / ItemHeight()); }

bool ListBox::HasScrollBar() const { return ListCount() > VisibleRows(); }

void ListBox::SetTopIndex(int v) {
  // Callers may pass a row out of range, as the wheel and the scroll bar do. With 20 items and 7
  // visible rows the top ends at 13, which leaves no blank rows under the last item.
  int maxTop = std::max(0, ListCount() - VisibleRows());
  topIndex_ = std::clamp(v, 0, maxTop);
  Changed();
}

void ListBox::EnsureVisible(int index) {
  if (index < 0) return;
  if (index < topIndex_) SetTopIndex(index);
  // Scrolls no further than needed: from top 0 with 7 rows, item 9 gives top 3 and becomes the
  // last visible row.
  if (index >= topIndex_ + VisibleRows()) SetTopIndex(index - VisibleRows() + 1);
}

void ListBox::Draw(Dc& dc) {
  int w = Width();
  int h = Height();
  SunkenBox(&dc, w, h, props_.backColor);
  bool bar = HasScrollBar();
  int right = w - 2 - (bar ? kScrollBarWidth : 0);
  HFONT font = props_.font.Handle();
  int ih = ItemHeight();
  // The rows get a context of their own, because the narrower clip set on it would cut off the
  // scroll bar drawn through dc at the end.
  Dc inner(*dc.surface(), dc.origin(), dc.clip());
  inner.font = font;
  IntersectClipRect(&inner, 2, 2, right, h - 2);
  // One row more than fits is drawn, so a part row shows at the bottom; the clip cuts it.
  for (int row = 0; row < VisibleRows() + 1; ++row) {
    int i = topIndex_ + row;
    if (i >= ListCount()) break;
    RECT r{2, 2 + row * ih, right, 2 + (row + 1) * ih};
    COLORREF ink = Enabled() ? props_.foreColor : GetSysColor(COLOR_GRAYTEXT);
    if (i == list_.index) {
      paint::FillSys(&inner, r, COLOR_HIGHLIGHT);
      ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    RECT t = r;
    t.left += 2;
    paint::Text(&inner, list_.items[i], t, DT_SINGLELINE | DT_NOPREFIX, font, ink);
    if (i == list_.index && HasFocus()) paint::FocusRect(&inner, r);
  }
  if (bar) DrawScrollBar(&dc, right, 2, h - 2, topIndex_, VisibleRows(), ListCount());
}

void ListBox::OnMouseDown(int button, int x, int y) {
  // The bar is tested before the button, so any button scrolls but just the left one selects.
  if (HasScrollBar() && x >= Width() - 2 - kScrollBarWidth) {
    SetTopIndex(ScrolledFirstRow(y, 2, Height() - 2, topIndex_, VisibleRows(), ListCount()));
    return;
  }
  if (button != vbLeftButton) return;
  int i = topIndex_ + (y - 2) / ItemHeight();
  // The test on y is needed because integer division rounds towards zero: y 1 gives -1 / 13 = 0
  // and would select the top row.
  if (y >= 2 && i < ListCount()) SetListIndex(i);
}

void ListBox::OnMouseMove(int button, int x, int y) {
  if (!(button & vbLeftButton)) return;
  if (HasScrollBar() && x >= Width() - 2 - kScrollBarWidth) return;
  // Dragging selects rows under the pointer but stops at the edges; it does not scroll the list.
  if (y < 2 || y >= Height() - 2) return;
  int i = topIndex_ + (y - 2) / ItemHeight();
  if (i < ListCount()) SetListIndex(i);
}

void ListBox::OnKeyDown(int key, int shift) {
  int n = ListCount();
  if (n == 0) return;
  // With nothing selected this is -1, and both up and down then lead to row 0.
  int i = list_.index;
  switch (key) {
    case VK_UP: i = std::max(0, i - 1); break;
    case VK_DOWN: i = std::min(n - 1, i + 1); break;
    case VK_HOME: i = 0; break;
    case VK_END: i = n - 1; break;
    case VK_PRIOR: i = std::max(0, i - VisibleRows() + 1); break;
    // A page moves one row less than is visible, so one row stays in sight: with 7 rows, row 3
    // goes to 9.
    case VK_NEXT: i = std::min(n - 1, std::max(0, i) + VisibleRows() - 1); break;
    default: return;
  }
  SetListIndex(i);
}

// Three rows a step, with a positive delta going towards the top. SetTopIndex stops it at the
// ends.
void ListBox::OnWheel(int delta) { SetTopIndex(topIndex_ - delta * 3); }

void ListBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() != Kind()) return;
  const auto& o = static_cast<const ListBox&>(other);
  // The properties are taken over, but the items, selection and scroll position stay as they are.
  props_ = o.props_;
}

// ---------------------------------------------------------------- FileListBox

FileListBox::FileListBox(Parent parent, std::string name) : ListBox(parent, std::move(name), ControlKind::FileListBox) {}

void FileListBox::SetPath(const std::string& path) {
  path_ = path;
  Refresh();
}

void FileListBox::SetPattern(const std::string& pattern) {
  pattern_ = pattern.empty() ? std::string("*.*") : pattern;
  // Before a path is set there is nothing to list, so the pattern is just kept for the first
  // SetPath.
  if (!path_.empty()) Refresh();
}

void FileListBox::Refresh() {
  std::vector<std::string> files;
  std::string folder = ResolvePath(path_);
  size_t start = 0;
  // Several patterns may be given, separated by ";".
  while (start <= pattern_.size()) {
    size_t end = pattern_.find(';', start);
    std::string one = pattern_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Skips the empty piece that a doubled or trailing ";" produces.
    if (!one.empty()) {
      for (auto& f : ListFiles(folder, one)) {
        // A file that fits more than one pattern is listed once.
        if (std::none_of(files.begin(), files.end(), [&](const std::string& e) { return e == f; })) files.push_back(f);
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::stable_sort(files.begin(), files.end(),
                   [](const std::string& a, const std::string& b) { return ToLowerCp1252(a) < ToLowerCp1252(b); });
  // The list is replaced directly, so the selection is dropped without a click event.
  list_.items = std::move(files);
  list_.index = -1;
  topIndex_ = 0;
  Changed();
}

// ---------------------------------------------------------------- ComboBox

namespace {

class ComboPopup;
// Points to the popup made last without owning it; the App holds the popup itself. It lets a combo
// tell whether the open popup is its own.
ComboPopup* g_comboPopup = nullptr;

// The dropped list of a combo box. It works in screen coordinates, reads the items from the combo
// instead of copying them, and keeps its own highlighted row, so the combo's selection changes
// only when a row is chosen.
class ComboPopup : public Popup {
 public:
  explicit ComboPopup(ComboBox* combo) : combo_(combo) {
    g_comboPopup = this;
    POINT o = combo->ScreenOrigin();
    rows_ = std::min(8, std::max(1, combo->ListCount()));
    int ih = combo->ItemHeight();
    // The extra 2 pixels are the frame's top and bottom lines.
    box_ = RECT{o.x, o.y + combo->Height(), o.x + combo->Width(), o.y + combo->Height() + rows_ * ih + 2};
    App& app = App::Get();
    // A list that would pass the screen's bottom goes above the combo. For a combo at y 700, 20
    // high, with a list 106 high, the top moves from 720 to 594 and the list ends at 700.
    if (box_.bottom > app.ScreenHeight()) OffsetRect(box_, 0, -(combo->Height() + box_.Height()));
    hot_ = combo->ListIndex();
    // Puts a selected row that lies far down at the bottom of the list: row 10 of 20 with 8 shown
    // gives top 3. No selection starts at 0.
    top_ = std::clamp(hot_ - rows_ + 1, 0, std::max(0, combo->ListCount() - rows_));
  }
  ~ComboPopup() override {
    // A new popup is built before it is given to the App, so it may already have taken this
    // pointer; clearing it then would lose the new one.
    if (g_comboPopup == this) g_comboPopup = nullptr;
  }
  Form* Owner() const override { return combo_->GetForm(); }
  ComboBox* Combo() const { return combo_; }
  RECT Bounds() const override { return box_; }

  void Draw(Surface& screen) override {
    Dc dc(screen);
    HFONT font = combo_->GetFont().Handle();
    paint::Fill(&dc, box_, RGB(255, 255, 255));
    paint::Frame(&dc, box_, RGB(0, 0, 0));
    int ih = combo_->ItemHeight();
    int right = box_.right - 1 - (HasScrollBar() ? kScrollBarWidth : 0);
    if (HasScrollBar()) DrawScrollBar(&dc, right, box_.top + 1, box_.bottom - 1, top_, rows_, combo_->ListCount());
    for (int row = 0; row < rows_; ++row) {
      int i = top_ + row;
      if (i >= combo_->ListCount()) break;
      RECT r{box_.left + 1, box_.top + 1 + row * ih, right, box_.top + 1 + (row + 1) * ih};
      COLORREF ink = RGB(0, 0, 0);
      if (i == hot_) {
        paint::FillSys(&dc, r, COLOR_HIGHLIGHT);
        ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
      }
      RECT t = r;
      t.left += 2;
      paint::Text(&dc, combo_->List(i), t, DT_SINGLELINE | DT_NOPREFIX, font, ink);
    }
  }

  // Returns whether the popup used the event. A press outside the box is the one case that answers
  // false.
  bool OnMouse(const InputEvent& e) override {
    POINT p{e.x, e.y};
    if (e.kind == InputKind::Wheel) {
      top_ = std::clamp(top_ - e.wheel, 0, std::max(0, combo_->ListCount() - rows_));
      App::Get().Invalidate();
      return true;
    }
    if (!PtInRect(box_, p)) {
      if (e.kind == InputKind::MouseDown) return false;
      return e.kind != InputKind::MouseUp || !PtInRect(ComboRect(), p) ? true : true;
    }
    // More items than rows: the bar scrolls the list and chooses nothing.
    if (HasScrollBar() && p.x >= box_.right - 1 - kScrollBarWidth) {
      if (e.kind == InputKind::MouseDown) {
        int first = ScrolledFirstRow(p.y, box_.top + 1, box_.bottom - 1, top_, rows_, combo_->ListCount());
        top_ = std::clamp(first, 0, std::max(0, combo_->ListCount() - rows_));
        App::Get().Invalidate();
      }
      return true;
    }
    int row = (p.y - box_.top - 1) / combo_->ItemHeight();
    int i = top_ + row;
    if (i >= combo_->ListCount()) return true;
    // The highlight follows the pointer with no button held, and the release chooses. Pressing,
    // sliding to another row and letting go therefore picks the last row.
    hot_ = i;
    App::Get().Invalidate();
    if (e.kind == InputKind::MouseUp) Choose(i);
    return true;
  }

  void OnKey(const InputEvent& e) override {
    if (e.kind != InputKind::KeyDown) return;
    int n = combo_->ListCount();
    switch (e.key) {
      case VK_ESCAPE: App::Get().ClosePopup(); return;
      case VK_RETURN: if (hot_ >= 0) Choose(hot_); else App::Get().ClosePopup(); return;
      case VK_UP: hot_ = std::max(0, hot_ - 1); break;
      case VK_DOWN: hot_ = std::min(n - 1, hot_ + 1); break;
      default: return;
    }
    // After a key step the list scrolls just far enough to keep the highlighted row in view.
    if (hot_ < top_) top_ = hot_;
    if (hot_ >= top_ + rows_) top_ = hot_ - rows_ + 1;
    App::Get().Invalidate();
  }

 private:
  bool HasScrollBar() const { return combo_->ListCount() > rows_; }
  RECT ComboRect() const {
    POINT o = combo_->ScreenOrigin();
    return RECT{o.x, o.y, o.x + combo_->Width(), o.y + combo_->Height()};
  }
  void Choose(int i) {
    // Closing may destroy this popup, so the combo is kept in a local and no member is used
    // afterwards. The click fired by SetListIndex then finds the list already closed.
    ComboBox* combo = combo_;
    App::Get().ClosePopup();
    combo->SetListIndex(i);
  }
  ComboBox* combo_;
  RECT box_;
  int rows_ = 1;
  int hot_ = -1;
  int top_ = 0;
};

}  // namespace

ComboBox::ComboBox(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::ComboBox) {}

// An open popup holds a plain pointer to this combo, so it must be closed before the combo goes.
ComboBox::~ComboBox() { CloseDropDown(); }

int ComboBox::AddItem(const std::string& item, int index) {
  int pos = list_.Insert(item, index, sorted_);
  Changed();
  return pos;
}

void ComboBox::RemoveItem(int index) {
  if (list_.Remove(index)) Changed();
}

void ComboBox::Clear() {
  list_.Clear();
  Changed();
}

void ComboBox::SetListIndex(int index) {
  if (!list_.Select(index)) return;
  Changed();
  FireClick();
}

std::string ComboBox::Text() const { return List(list_.index); }

int ComboBox::ItemHeight() const { return std::max(1, LineHeight(font_)); }

bool ComboBox::DroppedDown() const {
  // The pointer alone is not enough: the popup must belong to this combo and still be the one the
  // App shows.
  return g_comboPopup && g_comboPopup->Combo() == this && App::Get().ActivePopup() == g_comboPopup;
}

void ComboBox::OpenDropDown() {
  if (ListCount() == 0) return;
  App::Get().OpenPopup(std::make_unique<ComboPopup>(this));
}

void ComboBox::CloseDropDown() {
  if (DroppedDown()) App::Get().ClosePopup();
  // Drops the pointer also when the popup is no longer the active one, so that it cannot lead back
  // to this combo.
  if (g_comboPopup && g_comboPopup->Combo() == this) g_comboPopup = nullptr;
}

void ComboBox::Draw(Dc& dc) {
  int w = Width();
  int h = Height();
  SunkenBox(&dc, w, h, Enabled() ? backColor_ : GetSysColor(COLOR_BTNFACE));
  RECT button{w - 2 - 16, 2, w - 2, h - 2};
  paint::FillSys(&dc, button, COLOR_BTNFACE);
  RECT e = button;
  DrawEdge(&dc, &e, DroppedDown() ? BDR_SUNKENOUTER : EDGE_RAISED, BF_RECT);
  paint::ArrowDown(&dc, button.left + 8, (h + 1) / 2, Enabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT));
  RECT text{3, 3, button.left - 1, h - 3};
  COLORREF ink = Enabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
  // While the list is open the highlight belongs to its row, so the field is painted plain.
  if (HasFocus() && !DroppedDown() && Enabled()) {
    paint::FillSys(&dc, text, COLOR_HIGHLIGHT);
    ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  RECT t = text;
  t.left += 1;
  paint::Text(&dc, Text(), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, font_.Handle(), ink);
}

void ComboBox::OnMouseDown(int button, int x, int y) {
  if (button != vbLeftButton) return;
  if (DroppedDown()) {
    CloseDropDown();
  } else {
    OpenDropDown();
  }
}

void ComboBox::OnKeyDown(int key, int shift) {
  int n = ListCount();
  if (n == 0) return;
  switch (key) {
    // The arrow keys change the selection and fire the click without opening the list. From -1,
    // both lead to item 0.
    case VK_UP: SetListIndex(std::max(0, list_.index - 1)); break;
    case VK_DOWN:
      if (shift & vbAltMask) {
        OpenDropDown();
      } else {
        SetListIndex(std::min(n - 1, list_.index + 1));
      }
      break;
    case VK_HOME: SetListIndex(0); break;
    case VK_END: SetListIndex(n - 1); break;
    default: break;
  }
}

void ComboBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() != Kind()) return;
  const auto& o = static_cast<const ComboBox&>(other);
  // The settings are copied, but the items and the selection are not.
  sorted_ = o.sorted_;
  backColor_ = o.backColor_;
  font_ = o.font_;
}

// ---------------------------------------------------------------- Line

Line::Line(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::Line) {}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The ends stay as given, and the control covers the box around them plus the line's width. From
  // 10, 40 to 50, 20 with width 1 it sits at 10, 20 and measures 41 x 21.
  Control::Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + width_, std::abs(y2 - y1) + width_);
}

void Line::Draw(Dc& dc) {
  HPEN pen = CreatePen(PS_SOLID, width_, color_);
  HPEN old = SelectObject(&dc, pen);
  // Turns the ends into the control's own coordinates while keeping the slope. The same line runs
  // from 0, 20 to 40, 0.
  int ox = std::min(x1_, x2_);
  int oy = std::min(y1_, y2_);
  MoveToEx(&dc, x1_ - ox, y1_ - oy);
  LineTo(&dc, x2_ - ox, y2_ - oy);
  // VB draws the end point too.
  paint::Fill(&dc, RECT{x2_ - ox, y2_ - oy, x2_ - ox + width_, y2_ - oy + width_}, color_);
  SelectObject(&dc, old);
}

void Line::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() != Kind()) return;
  const auto& o = static_cast<const Line&>(other);
  x1_ = o.x1_;
  y1_ = o.y1_;
  x2_ = o.x2_;
  y2_ = o.y2_;
  color_ = o.color_;
  width_ = o.width_;
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::Shape) {}

void Shape::Draw(Dc& dc) {
  RECT r{0, 0, Width(), Height()};
  if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare) {
    // These kinds use the largest square that fits, centred: in 100 x 60 the side is 60 and x runs
    // from 20 to 80.
    int side = std::min(r.right, r.bottom);
    r = RECT{(Width() - side) / 2, (Height() - side) / 2, (Width() - side) / 2 + side, (Height() - side) / 2 + side};
  }
  bool opaque = backStyle_ == BackStyle::Opaque;
  if (kind_ == ShapeKind::Oval || kind_ == ShapeKind::Circle) {
    // The back colour goes down first, so that it shows wherever the second call leaves the inside
    // unfilled.
    if (opaque) paint::Ellipse(&dc, r, backColor_, true, borderColor_, borderWidth_, false);
    paint::Ellipse(&dc, r, fillColor_, filled_, borderColor_, borderWidth_, true);
    return;
  }
  if (opaque) paint::Fill(&dc, r, backColor_);
  if (filled_) paint::Fill(&dc, r, fillColor_);
  // The border is built from one-pixel frames going inwards, so a thick one stays within the
  // control.
  for (int i = 0; i < borderWidth_; ++i) {
    paint::Frame(&dc, r, borderColor_);
    InflateRect(r, -1, -1);
  }
}

void Shape::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() != Kind()) return;
  const auto& o = static_cast<const Shape&>(other);
  kind_ = o.kind_;
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
  fillColor_ = o.fillColor_;
  filled_ = o.filled_;
  backColor_ = o.backColor_;
  backStyle_ = o.backStyle_;
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Parent parent, std::string name) : Control(parent, std::move(name), ControlKind::Timer) {
  App::Get().AddTimer(this);
}

// The App was given a plain pointer in the constructor, so it has to be taken back before the
// timer is gone.
Timer::~Timer() { App::Get().RemoveTimer(this); }

void Timer::SetInterval(int ms) {
  // A negative interval becomes 0, which Armed treats as off. Setting the interval also starts a
  // new full period from now.
  interval_ = std::max(0, ms);
  due_ = App::Get().NowMs() + interval_;
}

void Timer::SetEnabled(bool enabled) {
  base_.enabled = enabled;
  // Forgets the last tick, so the first one after a switch is not taken for a quiet one. Enabling
  // a timer that already runs starts its period again.
  afterLastTick_ = 0;
  if (enabled) due_ = App::Get().NowMs() + interval_;
}

bool Timer::Armed() const { return base_.enabled && interval_ > 0 && GetForm() && GetForm()->IsLoaded(); }

// 0 stands for no finished tick. Otherwise an unchanged dispatch count means that nothing counted
// has run since.
bool Timer::NothingRanSinceLastTick() const { return afterLastTick_ != 0 && App::Get().Dispatches() == afterLastTick_; }

void Timer::Fire(uint64_t now) {
  // The next tick is one period after this one, however late this one is.
  due_ = now + interval_;
  App& app = App::Get();
  // The tick counts itself, so a quiet one finds the count one higher than the last tick left it.
  // If that was 40, 41 means nothing came between, and 42 means something did.
  app.CountDispatch();
  // A tick entered again from a box its own handler shows keeps the outer
  // tick's answer when it returns.
  struct Firing {
    Timer& t;
    bool wasFiring, wasQuiet;
    Firing(Timer& timer, bool quiet) : t(timer), wasFiring(timer.firing_), wasQuiet(timer.quietTick_) {
      t.firing_ = true;
      t.quietTick_ = quiet;
    }
    // Runs however the handler ends. The count is taken after the handler, so whatever was
    // dispatched during the tick is not held against the next one.
    ~Firing() {
      t.firing_ = wasFiring;
      t.quietTick_ = wasQuiet;
      t.afterLastTick_ = App::Get().Dispatches();
    }
  } firing(*this, afterLastTick_ != 0 && app.Dispatches() == afterLastTick_ + 1);
  Form::BusyGuard guard(GetForm());
  if (Array()) {
    if (Array()->Tick) Array()->Tick(Index());
  } else if (Tick) {
    Tick();
  }
}

void Timer::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  // The period is copied without touching the registration, which each timer made in its own
  // constructor.
  if (other.Kind() == Kind()) interval_ = static_cast<const Timer&>(other).interval_;
}

}  // namespace plat
