// The device as the desktop program presents it to the game: the system's
// own, with the language the command line asked for, and, when running
// headless for tools, nothing opened or shown but a line on stderr.
#pragma once
#include <iostream>
#include <string>

#include "platform/device.h"

namespace kv {

class ProgramDevice : public Device {
public:
    ProgramDevice(Device& system, std::string language, bool headless)
        : system_(system), language_(std::move(language)), headless_(headless) {}

    std::string languageCode() override { return language_.empty() ? system_.languageCode() : language_; }
    std::string systemType() override { return system_.systemType(); }
    bool networkAvailable() override { return system_.networkAvailable(); }
    bool openAddress(const std::string& address) override {
        if (!headless_) return system_.openAddress(address);
        std::cerr << "kelvaro: would open " << address << '\n';
        return isOpenableAddress(address);
    }
    void shareText(const std::string& text) override {
        if (headless_)
            std::cerr << "kelvaro: would share \"" << text << "\"\n";
        else
            system_.shareText(text);
    }
    void messageBox(const std::string& text) override {
        if (headless_)
            std::cerr << "kelvaro: message \"" << text << "\"\n";
        else
            system_.messageBox(text);
    }
    void notice(const std::string& text) override { system_.notice(text); }
    void debugLog(const std::string& line) override { system_.debugLog(line); }
    void keepDisplayOn(bool on) override { system_.keepDisplayOn(on); }
    void vibrate(int milliseconds) override {
        if (!headless_) system_.vibrate(milliseconds);
    }
    void setDoubleTapIsSecondary(bool on) override { system_.setDoubleTapIsSecondary(on); }

private:
    Device& system_;
    std::string language_;
    bool headless_;
};

}  // namespace kv
