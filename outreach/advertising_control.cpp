// Advertising controller.
#include "outreach/advertising_control.h"

#include "core/draw_order.h"
#include "core/save_keys.h"
#include "outreach/review_prompt.h"
#include "widgets/effects.h"

namespace kv {

void AdvertisingControl::create() {
    // Persistent, so the minute timer and the addresses outlast a change of screen.
    persistent = true;
    Game& game = this->game();
    game.device().keepDisplayOn(true);
    const std::string system = game.device().systemType();
    const OutreachSettings& s = game.settings;
    // Only these two systems start the advertising service.
    if (system == "Android" || system == "Windows") {
        privacyUrl = s.privurl;
        mailUrl = s.mailurl;
        // The consent call goes out first, and the three after it do not wait for its answer,
        // which comes through adEvent.
        game.ads().call(ads::kStartConsent, s.publisherId + ",0");
        game.ads().call(ads::kInitialise, s.appId);
        game.ads().call(ads::kSetUpRewarded, s.rewardedUnitId);
        game.ads().call(ads::kRequestRewarded, "1,1");
    }
    storeUrl = s.gurl;
    shareUrl = s.shareurl;
    startTimer(kReviewMinute, seconds(60));
}

// Only consent events change the player's advert setting: a rewarded event just raises a notice,
// and a value that is neither of the two known ones is stored as non-personalised.
void AdvertisingControl::adEvent(const AdEvent& event) {
    if (event.type == ads::kRewarded) {
        game().device().notice("onRewarded");
        return;
    }
    if (event.type != ads::kConsentUpdated && event.type != ads::kConsentFormClosed) return;
    if (event.value == ads::kPersonalized) {
        state().player.setNonPersonalisedAds(false);
        game().device().debugLog("ConsentStatus.PERSONALIZED");
    } else if (event.value == ads::kNonPersonalized) {
        state().player.setNonPersonalisedAds(true);
        game().device().debugLog("ConsentStatus.NON_PERSONALIZED");
    } else {
        state().player.setNonPersonalisedAds(true);
        game().device().debugLog("ConsentStatus.UNKNOWN");
        // Ask once, when the information comes in; a closed form is not asked again.
        if (event.type == ads::kConsentUpdated) game().ads().call(ads::kShowConsentForm, privacyUrl + ",1,1,1");
    }
}

// The minute timer starts itself again, while kWinTime is a fork that leads to one of the two
// cases after it.
void AdvertisingControl::timer(int n) {
    GameState& g = state();
    switch (n) {
        case kReviewMinute:
            // A counter at 0 stays stopped for the rest of the run.
            if (g.progress.review() < 1) return;
            // Counted, then saved, then timed again: start-up reads this number back, so a run cut
            // short loses only the minute under way.
            g.progress.countReviewMinute();
            game().save().write(save_keys::kGlobals, save_keys::kReview, g.progress.review());
            startTimer(kReviewMinute, seconds(60));
            return;
        case kWinTime:
            // At a count of 9 the win panel comes next; at 10 the review prompt does, but only
            // with a network. Either follows after 1.5 seconds.
            if (g.progress.review() >= 10 && game().device().networkAvailable())
                startTimer(kReviewPrompt, seconds(1.5));
            else
                startTimer(kWinPanel, seconds(1.5));
            return;
        case kReviewPrompt:
            game().createAt<Backdrop>(0, 0, draw_order::kWinWord);
            game().createAt<ReviewPrompt>(kCentreX, 480, draw_order::kWinLetters);
            return;
        case kWinPanel:
            game().hooks.winPanelDue();
            return;
        default:
            return;
    }
}

// create fills privacyUrl only on Android and Windows, so on other systems the setting answers
// instead.
const std::string& AdvertisingControl::privacyAddress() const {
    return privacyUrl.empty() ? game().settings.privurl : privacyUrl;
}

const std::string& AdvertisingControl::mailAddress() const {
    return mailUrl.empty() ? game().settings.mailurl : mailUrl;
}

// review_timer is what is left of the current minute, not the saved count.
void AdvertisingControl::describe(FieldWriter& out) const {
    out.field("review_timer", timerLeft(kReviewMinute));
    out.field("gurl", storeUrl);
}

}  // namespace kv
