// The home screen's links: the privacy policy and the maker's two social pages.
#pragma once
#include "core/game.h"
#include "widgets/standard_button.h"

namespace kv {

// The privacy-policy image, in the player's language.
class PrivacyPolicyButton : public StandardButton {
public:
    KV_KIND("oPrivPolicy")
    PrivacyPolicyButton() {
        sprite = "oPrivPolicy";
        timerCount = 1;
    }
    void create() override;

protected:
    void action() override;
};

// A button to one of the maker's two social pages: its frame of the shared
// image and the setting that holds its address.
class SocialButton : public StandardButton {
public:
    SocialButton(int imageFrame, std::string OutreachSettings::*address) : address_(address) {
        sprite = "oRedS";
        frame = imageFrame;
        timerCount = 2;
    }

protected:
    void action() override { game().device().openAddress(game().settings.*address_); }

private:
    std::string OutreachSettings::*address_;
};

class oRedF : public SocialButton {
public:
    KV_KIND("oRedF")
    oRedF() : SocialButton(0, &OutreachSettings::facebookUrl) {}
};

class oRedI : public SocialButton {
public:
    KV_KIND("oRedI")
    oRedI() : SocialButton(1, &OutreachSettings::instagramUrl) {}
};

}  // namespace kv
