// The device services of a desktop (and of SDL's other platforms): locale,
// opening addresses, the clipboard, message boxes, notices and the screen
// saver.
#pragma once
#include <string>
#include <vector>

#include "platform/device.h"

namespace kv::sdl {

class SystemDevice : public Device {
public:
    std::string languageCode() override;
    std::string systemType() override;
    // Always true: a desktop has no cheap, reliable way to know, and every
    // request that finds no network fails on its own and is handled then.
    bool networkAvailable() override;
    bool openAddress(const std::string& address) override;
    // Copies the text to the clipboard and says so in a notice.
    void shareText(const std::string& text) override;
    void messageBox(const std::string& text) override;
    // Logged, and shown over the game for two seconds by the window.
    void notice(const std::string& text) override;
    void debugLog(const std::string& line) override;
    void keepDisplayOn(bool on) override;
    void vibrate(int milliseconds) override;
    // Nothing to do: a desktop has a real secondary button, and touch screens
    // reach the game through SDL's mouse emulation, where a double tap stays
    // two taps.
    void setDoubleTapIsSecondary(bool on) override;

private:
    // Reaps the openers left without a thread to wait for them that have ended.
    void reapOpeners();
    std::vector<int> unreaped_;  // openers' process ids
};

}  // namespace kv::sdl
