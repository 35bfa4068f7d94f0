// A device whose answers tests choose and which records every request.
#pragma once
#include <string>
#include <vector>

#include "platform/device.h"

#pragma once
namespace kv {

// Answers queries from public fields a test sets beforehand, and appends requests to lists it
// reads afterwards. Nothing here clears the lists, so entries add up over the object's life, and
// order is kept within a list but not between lists.
class ScriptedDevice : public Device {
public:
    std::string languageCode() override { return language; }
    std::string systemType() override { return system; }
    bool networkAvailable() override { return online; }
    bool openAddress(const std::string& address) override {
        // Each address lands in exactly one list, opened or refused, matching the result returned.
        if (!isOpenableAddress(address)) {
            refused.push_back(address);
            return false;
        }
        opened.push_back(address);
        return true;
    }
    void shareText(const std::string& text) override { shared.push_back(text); }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    void notice(const std::string& text) override { notices.push_back(text); }
    void debugLog(const std::string& line) override { log.push_back(line); }
    // Only the latest setting is kept, so repeated calls leave no trace.
    void keepDisplayOn(bool on) override { displayKeptOn = on; }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void setDoubleTapIsSecondary(bool on) override { doubleTapIsSecondary = on; }

    std::string language = "en";
    std::string system = "Linux";
    bool online = true;
    std::vector<std::string> opened, refused, shared, messages, notices, log;
    std::vector<int> vibrations;
    bool displayKeptOn = false;
    // Starts true, so a first call passing true cannot be told from no call.
    bool doubleTapIsSecondary = true;
};

}  // namespace kv
