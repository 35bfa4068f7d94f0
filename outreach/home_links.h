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

// A button to one of the maker's two social pages, each its frame of the
// shared image and the setting that holds its address.
class SocialButton : public StandardButton {
public:
    enum Page { kFacebook, kInstagram };
    explicit SocialButton(Page page) : page_(page) {
        sprite = "oRedS";
        frame = page;
        timerCount = 2;
    }
    const char* kind() const override { return page_ == kFacebook ? "oRedF" : "oRedI"; }
    Page page() const { return page_; }

protected:
    void action() override;

private:
    Page page_;
};

}  // namespace kv
