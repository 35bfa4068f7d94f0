// Where every text style of the game begins: the game's text defaults, in a
// font and an alignment of the caller's. Callers set colour, outline and
// scale on the copy they get.
#pragma once
#include <string>

#include "platform/engine.h"

namespace kv {

TextStyle captionStyle(const Engine& engine, const std::string& font, HAlign halign = HAlign::Center,
                       VAlign valign = VAlign::Middle);
// In the defaults' own font.
TextStyle captionStyle(const Engine& engine, HAlign halign = HAlign::Center, VAlign valign = VAlign::Middle);

// The dark blue of text on a dialog's pale plate (the clue, the credits
// question, a message box), the navy of the plate's rim.
inline constexpr Color kDialogInk{23, 58, 115, 255};

}  // namespace kv
