// The desktop program's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::string lang;     // two-letter code replacing the device's language
    std::string saveDir;  // where save.ini lives, instead of the per-user data folder
    std::optional<std::uint32_t> seed;
    std::string script;
    std::string screenshot;  // PNG path
    bool dumpState = false;
    int quitAfterFrames = 0;  // in a window, quit once this many frames were presented; 0: never
    bool realtime = false;    // a headless script runs at the frame rate, not as fast as it can
    std::vector<std::pair<std::string, std::string>> settings;  // --setting name=value, in order
    bool headless() const { return !screenshot.empty() || dumpState; }
};

// Parses argv; on a bad option returns false with a message for the user.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);

extern const char* const kUsage;

}  // namespace kv
