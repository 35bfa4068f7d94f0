// The privacy-policy link and the social pages.
#include "outreach/home_links.h"

#include "outreach/advertising_control.h"

namespace kv {

// Opens the web pages behind the home screen's links. The policy link asks the advertising
// controller for its address and does nothing without one; the social links read theirs straight
// from the settings.
void PrivacyPolicyButton::create() {
    StandardButton::create();
    frame = state().replay.wordLanguage();
}

void PrivacyPolicyButton::action() {
    if (const AdvertisingControl* pub = game().first<AdvertisingControl>())
        game().device().openAddress(pub->privacyAddress());
}

void SocialButton::action() {
    const OutreachSettings& s = game().settings;
    game().device().openAddress(page_ == kFacebook ? s.facebookUrl : s.instagramUrl);
}

}  // namespace kv
