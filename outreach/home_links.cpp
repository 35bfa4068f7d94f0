// The privacy-policy link.
#include "outreach/home_links.h"

#include "outreach/control_pub.h"

namespace kv {

void PrivacyPolicyButton::create() {
    StandardButton::create();
    frame = G().replay.wordLanguage();
}

void PrivacyPolicyButton::action() {
    if (const AdvertisingControl* pub = game().first<AdvertisingControl>())
        game().device().openAddress(pub->privacyAddress());
}

}  // namespace kv
