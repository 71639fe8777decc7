/*
 * Puts small changed rectangles of a window straight into X11 requests, keeping one cached target
 * for each window. Send gets the target from TargetOf, which on first use checks the visual and
 * makes a graphics context; later calls reuse that answer, a refusal included. When Send returns
 * false it has drawn nothing, so the caller can draw the same rectangles another way.
 */
#include "platform/ui_sdl_send.h"

#include <algorithm>

#include "platform/x11_window.h"

#include <X11/Xutil.h>

namespace plat {

// The X fields are filled in only after the visual has passed. usable can turn false later while
// gc is still owned, so Forget tests gc instead.
struct WindowSend::Target {
  SDL_Window* window = nullptr;
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  GC gc = nullptr;
  ::Visual* visual = nullptr;
  int depth = 0;
  bool usable = false;
};

namespace {

// Our surfaces hold 0x00RRGGBB in host order: the visual must take those
// bits as they are, in the same byte order.
bool TakesOurPixels(::Display* display, const XWindowAttributes& attributes) {
  const ::Visual* v = attributes.visual;
  bool littleEndianHost = SDL_BYTEORDER == SDL_LIL_ENDIAN;
  return v && v->red_mask == 0xFF0000 && v->green_mask == 0xFF00 && v->blue_mask == 0xFF &&
         (attributes.depth == 24 || attributes.depth == 32) &&
         (ImageByteOrder(display) == LSBFirst) == littleEndianHost;
}

}  // namespace

WindowSend::WindowSend() = default;

WindowSend::~WindowSend() {
  while (!targets_.empty()) Forget(targets_.back()->window);
}

WindowSend::Target* WindowSend::TargetOf(SDL_Window* window) {
  for (const std::unique_ptr<Target>& t : targets_) {
    if (t->window == window) return t.get();
  }
  // Stored before the checks, so a refused window stays listed as unusable and the server isn't
  // asked again. Targets live on the heap, so the pointer survives growth of the vector.
  Target* t = targets_.emplace_back(std::make_unique<Target>()).get();
  t->window = window;
  const X11Window x11 = X11WindowOf(window);
  XWindowAttributes attributes{};
  if (!x11.display || !XGetWindowAttributes(x11.display, x11.window, &attributes) ||
      !TakesOurPixels(x11.display, attributes))
    return t;
  t->display = x11.display;
  t->xwindow = x11.window;
  t->visual = attributes.visual;
  t->depth = attributes.depth;
  t->gc = XCreateGC(x11.display, x11.window, 0, nullptr);
  t->usable = t->gc != nullptr;
  return t;
}

bool WindowSend::Send(SDL_Window* window, const uint32_t* pixels, int width, int height, const SDL_Rect* rects,
                      int count) {
  long long area = 0;
  for (int i = 0; i < count; ++i) area += static_cast<long long>(rects[i].w) * rects[i].h;
  // The sum is taken before clipping and counts overlaps twice. 512 x 256 is exactly 131072 pixels
  // and is still sent; 512 x 257 is not.
  if (area > kMostPixelsSent || width <= 0 || height <= 0) return false;
  Target* t = TargetOf(window);
  if (!t->usable) return false;
  // Xlib only reads the pixels here.
  XImage* image = XCreateImage(t->display, t->visual, static_cast<unsigned>(t->depth), ZPixmap, 0,
                               reinterpret_cast<char*>(const_cast<uint32_t*>(pixels)), static_cast<unsigned>(width),
                               static_cast<unsigned>(height), 32, width * 4);
  if (!image) return false;
  // The rows are laid out as width * 4 bytes, so any other pixel size would misread them; the
  // target is then given up for good.
  const bool fits = image->bits_per_pixel == 32;
  for (int i = 0; fits && i < count; ++i) {
    // Clipped to the pixels: XPutImage would read past them otherwise.
    int left = std::max(0, rects[i].x), top = std::max(0, rects[i].y);
    int right = std::min(width, rects[i].x + rects[i].w);
    int bottom = std::min(height, rects[i].y + rects[i].h);
    if (right <= left || bottom <= top) continue;
    // Source and destination share one corner, which is right only for unscaled content without an
    // offset.
    XPutImage(t->display, t->xwindow, t->gc, image, left, top, left, top, static_cast<unsigned>(right - left),
              static_cast<unsigned>(bottom - top));
  }
  // The pixels are the window's: only the image's header is ours to free.
  image->data = nullptr;
  XDestroyImage(image);
  if (!fits) {
    t->usable = false;
    return false;
  }
  // Written out now, not at the next wait.
  XFlush(t->display);
  return true;
}

// Lookup compares only pointers, so an entry left behind could be matched by a new window at the
// same address.
void WindowSend::Forget(SDL_Window* window) {
  auto at = std::find_if(targets_.begin(), targets_.end(),
                         [&](const std::unique_ptr<Target>& t) { return t->window == window; });
  if (at == targets_.end()) return;
  if ((*at)->gc) XFreeGC((*at)->display, (*at)->gc);
  targets_.erase(at);
}

}  // namespace plat
