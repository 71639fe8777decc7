// Small helpers of the windows' form designs (defined with the main
// window's design, which used them first).
#pragma once
#include <string>

#include "platform/ui.h"

// The default face, bold, at that size in points.
plat::Font BoldFont(double size);
// A transparent label of one line in the given colour and font, placed in
// twips; its text wraps at its width.
void DesignLabel(plat::Label& label, int leftTw, int topTw, int widthTw, int heightTw, const std::string& caption,
                 plat::COLORREF color, const plat::Font& font);
