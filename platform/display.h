// The display the game runs on: its list of modes, the current mode, and a
// switch between them, through calls shaped as the game expects them
// (EnumDisplaySettings, ChangeDisplaySettings, GetDeviceCaps).
//
// Sources behind one code path:
// - the real one under X: the monitor the game's window is on, through the
//   X server's RandR (display_xrandr.h). A switch changes the monitor
//   itself, whether a window of ours is shown or not, and lasts until it is
//   switched back; an abnormal end (SIGTERM, SIGINT, SIGHUP, a crash) gives
//   the monitor its start mode back first.
// - the real one elsewhere (Wayland), as SDL reports it. A switch to another
//   mode makes the game's window fullscreen in the mode; a switch back to
//   the desktop's mode leaves fullscreen. While fullscreen, an abnormal end
//   leaves it first, so the monitor gets its own mode back.
// - a simulated one: a mode list and a current mode given by a test (and
//   the headless backend's default: one mode, the composed screen's size).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi.h"

struct SDL_Window;

namespace plat {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int frequency = 0;  // Hz; 0 when the display does not tell
  bool operator==(const DisplayMode&) const = default;
};

// Where the modes come from.
class DisplaySource {
 public:
  virtual ~DisplaySource() = default;
  // Every mode, in the display's own order (duplicates as it gives them).
  virtual std::vector<DisplayMode> Modes() = 0;
  virtual DisplayMode Current() = 0;
  // Switches to one of Modes(); false when the display refuses it.
  virtual bool Switch(const DisplayMode& mode) = 0;
  // The area now of the monitor whose top-left corner is origin, where the
  // source knows it better than SDL; false where it does not.
  virtual bool MonitorAt(POINT origin, RECT& area) { return false; }
};

// A display that only a test changes: any mode list, any current mode, and
// modes that refuse to be switched to.
class SimulatedDisplay : public DisplaySource {
 public:
  SimulatedDisplay(std::vector<DisplayMode> modes, DisplayMode current);
  std::vector<DisplayMode> Modes() override { return modes_; }
  DisplayMode Current() override { return current_; }
  bool Switch(const DisplayMode& mode) override;
  // Switches to this mode fail from now on.
  void Refuse(const DisplayMode& mode) { refused_.push_back(mode); }
  // Every accepted switch, in order.
  const std::vector<DisplayMode>& Switches() const { return switches_; }

 private:
  std::vector<DisplayMode> modes_;
  DisplayMode current_;
  std::vector<DisplayMode> refused_;
  std::vector<DisplayMode> switches_;
};

// The display in use. Until one is set: the real monitor under the SDL
// backend, else a simulated display of one mode, the composed screen's size
// at 32 bits and 60 Hz.
DisplaySource& Display();
// nullptr goes back to that default.
void SetDisplaySource(std::shared_ptr<DisplaySource> source);

// The hook of the SDL backend: the window that is "the game's window" (the
// one made fullscreen; its monitor is the one listed). nullptr when it goes.
void SetDisplayWindow(SDL_Window* window);

// SDL display index's bounds and usable area as they are now. SDL keeps the
// size a monitor had when it started; after a switch through the X server
// these give the switched size (the usable area keeps SDL's margins).
RECT MonitorBoundsNow(int index);
RECT MonitorUsableNow(int index);

// ---------------------------------------------------------------- the calls

// The display-mode record, the fields the game reads and writes.
struct DEVMODE {
  uint16_t dmSize = 0;
  uint32_t dmFields = 0;
  uint32_t dmBitsPerPel = 0;
  uint32_t dmPelsWidth = 0;
  uint32_t dmPelsHeight = 0;
  uint32_t dmDisplayFrequency = 0;
};

constexpr uint32_t DM_BITSPERPEL = 0x00040000;
constexpr uint32_t DM_PELSWIDTH = 0x00080000;
constexpr uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr uint32_t DM_DISPLAYFREQUENCY = 0x00400000;

// The one flag ChangeDisplaySettings takes: the change lasts for this run
// only (nothing is stored for the next start of the desktop).
constexpr uint32_t CDS_FOR_THIS_RUN = 0x80000000;

constexpr int32_t DISP_CHANGE_SUCCESSFUL = 0;
constexpr int32_t DISP_CHANGE_FAILED = -1;
constexpr int32_t DISP_CHANGE_BADMODE = -2;
constexpr int32_t DISP_CHANGE_BADFLAGS = -4;
constexpr int32_t DISP_CHANGE_BADPARAM = -5;

// Mode number modeNum of the display (nullptr device: the game's display)
// into the record; false when there is no such mode.
bool EnumDisplaySettings(const char* deviceName, uint32_t modeNum, DEVMODE* mode);
// Switches to the listed mode with the record's width, height, depth (and
// frequency when dmFields has it). Flags other than CDS_FOR_THIS_RUN give
// DISP_CHANGE_BADFLAGS; a mode not in the list DISP_CHANGE_BADMODE; a
// refused switch DISP_CHANGE_FAILED.
int32_t ChangeDisplaySettings(const DEVMODE* mode, uint32_t flags);

// GetDeviceCaps (gdi.h) answers BITSPIXEL, HORZRES, VERTRES and VREFRESH of
// a window's context with the current mode of this display.

// ---------------------------------------------------------------- abnormal ends

// While armed, SIGTERM, SIGINT, SIGHUP, SIGQUIT and the crash signals call
// restore first, then go on as they would have (the previous handler, or
// the default action); one the program ignores stays ignored and restores
// nothing. Also at exit and on std::terminate. Arming again
// replaces the routine; restore runs at most once per arming.
void ArmRestoreOnAbnormalEnd(void (*restore)());
void DisarmRestoreOnAbnormalEnd();

}  // namespace plat
