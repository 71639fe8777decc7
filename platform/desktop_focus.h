// The keyboard focus between the program's desktop windows. Under X it is
// asked for once a window is on screen: from the window manager where one
// runs (it also raises the window and marks it active), else from the X
// server itself. Elsewhere SDL raises the window.
#pragma once

struct SDL_Window;

namespace plat {

// Asks that window get the keyboard focus. False while it is not viewable
// yet (not mapped, or still being framed by the window manager): ask again.
bool RequestFocus(SDL_Window* window);

// From now on an X error of a focus request on a window that is not (or no
// longer) viewable is dropped: SDL asks for the focus of a window it shows
// when it saw no window manager at start, and one that starts in between
// answers with BadMatch. Every other X error goes on to the handler that
// was there before (SDL's, which restores the display and ends the program).
// Call once SDL's video is up.
void KeepFocusErrorsHarmless();

}  // namespace plat
