// The advertising controller: long-lived, it starts the advertising
// service and its consent, counts the minutes towards the review prompt and
// runs the pause between a solved level and the win panel.
#pragma once
#include <string>

#include "core/game.h"

namespace kv {

class AdvertisingControl : public Obj {
public:
    KV_KIND("obj_control_pub")
    void create() override;
    void timer(int n) override;
    void adEvent(const AdEvent& event) override;
    void describe(FieldWriter& out) const override;

    // Where the privacy-policy and support-mail links lead. Systems without the
    // advertising service leave the controller's own addresses unset; the
    // pages are the same, so the settings stand in.
    const std::string& privacyAddress() const;
    const std::string& mailAddress() const;

    // Copied from the settings at creation; the privacy and mail addresses
    // only where the advertising service runs.
    std::string privacyUrl, mailUrl, storeUrl, shareUrl;

    static constexpr int kWinTime = 0;       // the pause after a win
    static constexpr int kWinPanel = 1;      // builds the win panel
    static constexpr int kReviewPrompt = 6;  // shows the review prompt
    static constexpr int kReviewMinute = 7;  // the review counter's minute
};

// Advertising service calls and events, by the names the service uses.
namespace ads {
inline constexpr const char* kStartConsent = "consent_start";
inline constexpr const char* kInitialise = "initialise";
inline constexpr const char* kSetUpRewarded = "rewarded_setup";
inline constexpr const char* kRequestRewarded = "rewarded_request";
inline constexpr const char* kShowConsentForm = "consent_form";
inline constexpr const char* kConsentUpdated = "consent_info_updated";
inline constexpr const char* kConsentFormClosed = "consent_form_closed";
inline constexpr const char* kRewarded = "rewarded";
inline constexpr const char* kPersonalized = "personalized";
inline constexpr const char* kNonPersonalized = "non_personalized";
}  // namespace ads

}  // namespace kv
