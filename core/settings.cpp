// Settings by name.
#include "core/settings.h"

namespace kv {

// Lets settings be changed by name: a name is matched to a field's address, and the value is then
// written through it. This list serves help texts only and is not consulted by the lookup, so a
// new setting has to be added both here and in the chain below. The space that ends the first
// literal keeps two names apart when the literals join.
const char* const OutreachSettings::kNames =
    "privurl mailurl gurl shareurl facebook_url instagram_url publisher_id app_id rewarded_unit desktop_consent "
    "more_games_server daily_game_folder system_type";

bool OutreachSettings::set(const std::string& name, const std::string& value) {
    // Names match exactly, case included; the value is stored unchecked.
    std::string* field = name == "privurl"             ? &privurl
                         : name == "mailurl"           ? &mailurl
                         : name == "gurl"              ? &gurl
                         : name == "shareurl"          ? &shareurl
                         : name == "facebook_url"      ? &facebookUrl
                         : name == "instagram_url"     ? &instagramUrl
                         : name == "publisher_id"      ? &publisherId
                         : name == "app_id"            ? &appId
                         : name == "rewarded_unit"     ? &rewardedUnitId
                         : name == "desktop_consent"   ? &desktopConsent
                         : name == "more_games_server" ? &moreGamesServer
                         : name == "daily_game_folder" ? &dailyGameFolder
                         : name == "system_type"       ? &systemType
                                                       : nullptr;
    // An unknown name changes nothing.
    if (!field) return false;
    *field = value;
    return true;
}

}  // namespace kv
