// What the game asks of the device it runs on.
#pragma once
#include <string>

namespace kv {

class Device {
public:
    virtual ~Device() = default;
    // Two-letter code of the user's preferred language, lower case ("" if unknown).
    virtual std::string languageCode() = 0;
    // "Android", "iOS", "Windows", "Linux", "Mac OS X", "Emscripten", ...
    virtual std::string systemType() = 0;
    virtual bool networkAvailable() = 0;
    // Opens an address with the system's opener. Only addresses that pass
    // isOpenableAddress are opened; returns whether it was handed over.
    virtual bool openAddress(const std::string& address) = 0;
    virtual void shareText(const std::string& text) = 0;
    // A message the player must dismiss; "#" breaks lines.
    virtual void messageBox(const std::string& text) = 0;
    // A message that does not hold up the game.
    virtual void notice(const std::string& text) = 0;
    virtual void debugLog(const std::string& line) = 0;
    virtual void keepDisplayOn(bool on) = 0;
    // A short buzz of the device, where it has one; nothing elsewhere.
    virtual void vibrate(int milliseconds) = 0;
    // Whether a double tap is reported as a secondary-button press.
    virtual void setDoubleTapIsSecondary(bool on) = 0;
};

// http, https, mailto and app-store addresses only, with no control characters.
bool isOpenableAddress(const std::string& address);

}  // namespace kv
