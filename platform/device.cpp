// Which addresses the game may hand to the system's opener.
#include "platform/device.h"

#include <algorithm>
#include <cctype>

namespace kv {

bool isOpenableAddress(const std::string& address) {
    if (address.empty() || address.size() > 2048) return false;
    for (unsigned char c : address)
        if (c < 0x21 || c == 0x7F) return false;  // no spaces, no control characters
    std::string lower = address;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* scheme : {"http://", "https://", "mailto:", "market://", "itms-apps://"})
        if (lower.rfind(scheme, 0) == 0 && lower.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

}  // namespace kv
