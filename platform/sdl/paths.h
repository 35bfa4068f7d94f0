// Folders the desktop program reads from and writes to.
#pragma once
#include <string>

namespace kv::sdl {

// The per-user data folder for the game's files (created if missing), ending
// in '/'; "" if the system has none.
std::string preferencePath();
// The folder holding the running program, ending in '/'; "" if unknown.
std::string programPath();

}  // namespace kv::sdl
