// The game's fonts and sounds, by the names the game uses.
#pragma once
#include <string>
#include <vector>

#include "platform/sdl/video.h"

namespace kv {

std::vector<sdl::FontSpec> gameFonts(const std::string& root);
std::vector<std::string> gameSounds();
inline constexpr const char* kMusicTrack = "sound_background";

// The folder holding assets/ and content/data/: next to the program, one
// level up (a build folder inside the source tree), or the source tree.
std::string findDataRoot();

}  // namespace kv
