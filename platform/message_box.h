// Message boxes drawn in the game itself: the look the game gives them and
// the drawing of one box over the game, dimmed.
#pragma once
#include <string>

#include "platform/canvas.h"

namespace kv {

// How a message box looks; the game sets it once. Left as it is, a box is a
// plain dark card with white text, so an engine without art still shows it.
struct MessageBoxLook {
    std::string panel;  // sprite drawn centred at (x, y); "" draws a plain card over the text area
    double x = kCanvasWidth / 2.0, y = kCanvasHeight / 2.0;
    Rect textArea{80, 380, 500, 640};  // the text is wrapped and, if need be, shrunk to stay inside
    TextStyle text;                    // font, colour and full size; wrapping and alignment are the box's
    bool shadow = true;                // a dark copy under the text, offset by 2
    std::string closeSign;             // sprite drawn at (x, closeSignY): what shows that a tap closes
    int closeSignFrame = 0;
    double closeSignY = 0;
    double dim = 0.55;  // neutral black over the game behind
    double minScale = 0.4;
};

// The text style that fits `text` into the look's text area: the look's
// style, wrapped to the area's width, its scale (and line spacing) lowered
// until the lines fit the area's height and no broken word is wider.
TextStyle fitMessageText(Canvas& canvas, const std::string& text, const MessageBoxLook& look);

// Dims the whole canvas and draws the box with its text on top.
void drawMessageBox(Canvas& canvas, const std::string& text, const MessageBoxLook& look);

}  // namespace kv
