// The outward addresses and advertising identifiers. Every value is a
// setting with a placeholder on a reserved example domain, changeable from
// the command line (--setting name=value).
#pragma once
#include <string>

namespace kv {

struct OutreachSettings {
    std::string privurl = "https://kelvaro.example.org/privacy";
    std::string mailurl = "mailto:support@kelvaro.example.org?Subject=Kelvaro%201";
    std::string gurl = "market://details?id=org.example.kelvaro";
    std::string shareurl = "https://store.example.org/apps/details?id=org.example.kelvaro";
    std::string facebookUrl = "https://social.example.org/kelvaro";
    std::string instagramUrl = "https://photos.example.org/kelvaro";
    std::string publisherId = "pub-0000000000000000";
    std::string appId = "app-0000000000000000~0000000000";
    std::string rewardedUnitId;  // no rewarded unit by default
    // What the desktop advertising service answers when asked for consent.
    std::string desktopConsent = "non_personalized";
    // Where the feeds of the maker's other games come from: the more-games
    // feed at the root of the first server, the daily game in a folder of the second.
    std::string moreGamesServer = "https://games.example.org/";
    std::string dailyGameFolder = "https://daily.example.org/daygame/";
    // The system type the feeds are chosen for; empty: the device's own.
    std::string systemType;

    // Sets one value by its command-line name; false for an unknown name.
    bool set(const std::string& name, const std::string& value);
    static const char* const kNames;  // the names set() knows, for help texts
};

}  // namespace kv
