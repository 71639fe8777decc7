#include "platform/display_xrandr.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace plat {

namespace {

// ---------------------------------------------------------------- X errors

// A request the server refuses (a screen size beyond its limit, a mode that
// went) is a refused switch; Xlib's own handler would end the program. Errors
// of other connections (SDL's) go on to the handler before ours.
class ErrorTrap {
 public:
  explicit ErrorTrap(::Display* x) : x_(x) {
    XSync(x_, False);
    trapped = x_;
    failed = false;
    previous = XSetErrorHandler(OnError);
  }
  ~ErrorTrap() {
    XSync(x_, False);
    XSetErrorHandler(previous);
    trapped = nullptr;
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  bool Failed() {
    XSync(x_, False);
    return failed;
  }

 private:
  static int OnError(::Display* x, XErrorEvent* error) {
    if (x == trapped) {
      failed = true;
      return 0;
    }
    return previous ? previous(x, error) : 0;
  }

  ::Display* x_;
  static inline ::Display* trapped = nullptr;
  static inline bool failed = false;
  static inline XErrorHandler previous = nullptr;
};

// ---------------------------------------------------------------- queries

struct FreeResources {
  void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct FreeCrtc {
  void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
struct FreeOutput {
  void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using Crtc = std::unique_ptr<XRRCrtcInfo, FreeCrtc>;
using Output = std::unique_ptr<XRROutputInfo, FreeOutput>;

// The refresh rate as the desktop's own tools round it.
int RefreshOf(const XRRModeInfo& m) {
  double lines = m.vTotal;
  if (m.modeFlags & RR_DoubleScan) lines *= 2;
  if (m.modeFlags & RR_Interlace) lines /= 2;
  if (m.hTotal == 0 || lines == 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(m.dotClock) / (m.hTotal * lines)));
}

const XRRModeInfo* FindModeInfo(const XRRScreenResources& res, RRMode id) {
  for (int i = 0; i < res.nmode; ++i) {
    if (res.modes[i].id == id) return &res.modes[i];
  }
  return nullptr;
}

bool Sideways(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

// The monitor's place and every output it drives.
struct Monitor {
  RRCrtc id = 0;
  Crtc info;
};

// ---------------------------------------------------------------- the source

class XrandrDisplay;
XrandrDisplay* armedDisplay = nullptr;
void RestoreArmedDisplay();

class XrandrDisplay : public DisplaySource {
 public:
  XrandrDisplay(::Display* x, std::function<POINT()> origin) : x_(x), origin_(std::move(origin)) {
    root_ = DefaultRootWindow(x_);
    depth_ = StoredBitsOfRootDepth();
    // One full probe of the outputs; later queries read what it found.
    Resources probed(XRRGetScreenResources(x_, root_));
  }

  ~XrandrDisplay() override {
    RestoreStartMode();
    XCloseDisplay(x_);
  }

  std::vector<DisplayMode> Modes() override {
    std::vector<DisplayMode> modes;
    Resources res = Query();
    Monitor monitor = GameMonitor(*res);
    if (!monitor.info || monitor.info->noutput == 0) return modes;
    Output output(XRRGetOutputInfo(x_, res.get(), monitor.info->outputs[0]));
    if (!output) return modes;
    for (int i = 0; i < output->nmode; ++i) {
      if (const XRRModeInfo* m = FindModeInfo(*res, output->modes[i])) modes.push_back(ModeOf(*m));
    }
    return modes;
  }

  DisplayMode Current() override {
    Resources res = Query();
    Monitor monitor = GameMonitor(*res);
    if (!monitor.info) return {};
    const XRRModeInfo* m = FindModeInfo(*res, monitor.info->mode);
    return m ? ModeOf(*m) : DisplayMode{};
  }

  bool Switch(const DisplayMode& mode) override {
    Resources res = Query();
    Monitor monitor = start_ ? MonitorOf(*res, start_->crtc) : GameMonitor(*res);
    if (!monitor.info || monitor.info->noutput == 0) return false;
    const RRMode id = ModeIdOf(*res, *monitor.info, mode);
    if (id == None) return false;
    const bool first = !start_;
    if (first) start_ = Start{monitor.id, monitor.info->mode, ScreenSize(), ScreenSizeMm()};
    const bool back = id == start_->mode;
    const SIZE screen = back ? start_->screen : ScreenFor(*res, monitor, *FindModeInfo(*res, id));
    if (!SetMode(*res, monitor, id, screen)) {
      if (first) start_.reset();
      return false;
    }
    if (back) {
      start_.reset();
      armedDisplay = nullptr;
      DisarmRestoreOnAbnormalEnd();
    } else {
      armedDisplay = this;
      ArmRestoreOnAbnormalEnd(RestoreArmedDisplay);
    }
    return true;
  }

  bool MonitorAt(POINT origin, RECT& area) override {
    Resources res = Query();
    Monitor monitor = MonitorAtPoint(*res, origin);
    if (!monitor.info) return false;
    const XRRCrtcInfo& c = *monitor.info;
    area = RECT{c.x, c.y, c.x + static_cast<int>(c.width), c.y + static_cast<int>(c.height)};
    return true;
  }

  // The monitor and the screen as they were before the first switch.
  void RestoreStartMode() {
    if (!start_) return;
    Resources res = Query();
    Monitor monitor = MonitorOf(*res, start_->crtc);
    if (monitor.info && FindModeInfo(*res, start_->mode)) SetMode(*res, monitor, start_->mode, start_->screen);
    start_.reset();
    if (armedDisplay == this) armedDisplay = nullptr;
  }

 private:
  struct Start {
    RRCrtc crtc;
    RRMode mode;
    SIZE screen;
    SIZE screenMm;
  };

  Resources Query() { return Resources(XRRGetScreenResourcesCurrent(x_, root_)); }

  DisplayMode ModeOf(const XRRModeInfo& m) const {
    return {static_cast<int>(m.width), static_cast<int>(m.height), depth_, RefreshOf(m)};
  }

  // The first of the monitor's modes that reads as asked; the start mode
  // itself when it does, so a switch back is exact.
  RRMode ModeIdOf(const XRRScreenResources& res, const XRRCrtcInfo& crtc, const DisplayMode& mode) {
    if (start_) {
      const XRRModeInfo* m = FindModeInfo(res, start_->mode);
      if (m && ModeOf(*m) == mode) return start_->mode;
    }
    Output output(XRRGetOutputInfo(x_, const_cast<XRRScreenResources*>(&res), crtc.outputs[0]));
    if (!output) return None;
    for (int i = 0; i < output->nmode; ++i) {
      const XRRModeInfo* m = FindModeInfo(res, output->modes[i]);
      if (m && ModeOf(*m) == mode) return m->id;
    }
    return None;
  }

  Monitor MonitorOf(const XRRScreenResources& res, RRCrtc id) {
    Monitor monitor;
    monitor.id = id;
    monitor.info.reset(XRRGetCrtcInfo(x_, const_cast<XRRScreenResources*>(&res), id));
    if (monitor.info && monitor.info->mode == None) monitor.info.reset();
    return monitor;
  }

  Monitor MonitorAtPoint(const XRRScreenResources& res, POINT origin) {
    for (int i = 0; i < res.ncrtc; ++i) {
      Monitor monitor = MonitorOf(res, res.crtcs[i]);
      if (monitor.info && monitor.info->x == origin.x && monitor.info->y == origin.y) return monitor;
    }
    return {};
  }

  Monitor GameMonitor(const XRRScreenResources& res) {
    Monitor monitor = MonitorAtPoint(res, origin_ ? origin_() : POINT{});
    if (monitor.info) return monitor;
    Output primary(XRRGetOutputInfo(x_, const_cast<XRRScreenResources*>(&res), XRRGetOutputPrimary(x_, root_)));
    if (primary && primary->crtc != None) {
      monitor = MonitorOf(res, primary->crtc);
      if (monitor.info) return monitor;
    }
    for (int i = 0; i < res.ncrtc; ++i) {
      monitor = MonitorOf(res, res.crtcs[i]);
      if (monitor.info) return monitor;
    }
    return {};
  }

  // Big enough for every monitor with this one in the new mode; never
  // smaller than now while switched away.
  SIZE ScreenFor(const XRRScreenResources& res, const Monitor& monitor, const XRRModeInfo& mode) {
    SIZE size = ScreenSize();
    for (int i = 0; i < res.ncrtc; ++i) {
      Monitor other = MonitorOf(res, res.crtcs[i]);
      if (!other.info) continue;
      int w = static_cast<int>(other.info->width);
      int h = static_cast<int>(other.info->height);
      if (other.id == monitor.id) {
        const bool sideways = Sideways(other.info->rotation);
        w = static_cast<int>(sideways ? mode.height : mode.width);
        h = static_cast<int>(sideways ? mode.width : mode.height);
      }
      size.cx = std::max(size.cx, other.info->x + w);
      size.cy = std::max(size.cy, other.info->y + h);
    }
    return size;
  }

  // The screen grows before the monitor takes a larger mode, and shrinks
  // after it took a smaller one: the server refuses a monitor outside it.
  bool SetMode(XRRScreenResources& res, const Monitor& monitor, RRMode id, SIZE screen) {
    ErrorTrap trap(x_);
    const SIZE before = ScreenSize();
    const bool grow = screen.cx > before.cx || screen.cy > before.cy;
    if (grow) SetScreenSize(screen);
    const XRRCrtcInfo& c = *monitor.info;
    const Status status =
        XRRSetCrtcConfig(x_, &res, monitor.id, CurrentTime, c.x, c.y, id, c.rotation, c.outputs, c.noutput);
    const bool switched = status == RRSetConfigSuccess && !trap.Failed();
    if (switched && !grow && (screen.cx != before.cx || screen.cy != before.cy)) SetScreenSize(screen);
    if (!switched && grow) SetScreenSize(before);
    return switched;
  }

  void SetScreenSize(SIZE size) {
    // The same dots per inch as at the start.
    const SIZE startPx = start_ ? start_->screen : ScreenSize();
    const SIZE startMm = start_ ? start_->screenMm : ScreenSizeMm();
    const int mmWidth = startPx.cx > 0 ? size.cx * startMm.cx / startPx.cx : 0;
    const int mmHeight = startPx.cy > 0 ? size.cy * startMm.cy / startPx.cy : 0;
    XRRSetScreenSize(x_, root_, size.cx, size.cy, std::max(1, mmWidth), std::max(1, mmHeight));
  }

  SIZE ScreenSize() {
    ::Window root;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(x_, root_, &root, &x, &y, &width, &height, &border, &depth);
    return SIZE{static_cast<int>(width), static_cast<int>(height)};
  }

  SIZE ScreenSizeMm() {
    const int screen = DefaultScreen(x_);
    return SIZE{DisplayWidthMM(x_, screen), DisplayHeightMM(x_, screen)};
  }

  // A mode has no depth of its own under X: every mode has the screen's,
  // counted as the bits a pixel takes in memory (24-bit colour in 32 bits).
  int StoredBitsOfRootDepth() {
    const int depth = DefaultDepth(x_, DefaultScreen(x_));
    int count = 0;
    int bits = depth;
    if (XPixmapFormatValues* formats = XListPixmapFormats(x_, &count)) {
      for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
      }
      XFree(formats);
    }
    return bits;
  }

  ::Display* x_;
  ::Window root_ = 0;
  std::function<POINT()> origin_;
  int depth_ = 32;
  std::optional<Start> start_;
};

void RestoreArmedDisplay() {
  if (armedDisplay) armedDisplay->RestoreStartMode();
}

}  // namespace

std::shared_ptr<DisplaySource> OpenXrandrDisplay(std::function<POINT()> gameMonitorOrigin) {
  ::Display* x = XOpenDisplay(nullptr);
  if (!x) return nullptr;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(x, &event, &error) || !XRRQueryVersion(x, &major, &minor) ||
      (major < 1 || (major == 1 && minor < 2))) {
    XCloseDisplay(x);
    return nullptr;
  }
  auto display = std::make_shared<XrandrDisplay>(x, std::move(gameMonitorOrigin));
  // A server that drives no monitor through RandR (some virtual ones) is
  // left to SDL.
  if (display->Current().width <= 0) return nullptr;
  return display;
}

}  // namespace plat
