// The advertising controller: its calls per system, the consent events, the
// review minute counter and the pause between a win and the win panel.
#include "outreach/advertising_control.h"

#include <gtest/gtest.h>

#include "core/draw_order.h"
#include "outreach/review_prompt.h"
#include "platform/desktop_ads.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "widgets/effects.h"

namespace kv {
namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// The harness starts the game as it is built, so the system is changed first and the game
// restarted. Comparing the whole list pins the order as well as the arguments: consent comes
// before the service is initialised, and the rewarded video is set up before one is requested.
TEST(ControlPub, StartsTheServiceOnAndroidAndWindowsOnly) {
    const Calls expected = {{ads::kStartConsent, "pub-0000000000000000,0"},
                            {ads::kInitialise, "app-0000000000000000~0000000000"},
                            {ads::kSetUpRewarded, ""},
                            {ads::kRequestRewarded, "1,1"}};
    for (const char* system : {"Android", "Windows", "iOS", "Linux"}) {
        test::Harness h;
        h.device.system = system;
        h.game().restartGame();  // start-up again on this system
        h.frames(3);
        const bool served = std::string(system) == "Android" || std::string(system) == "Windows";
        EXPECT_EQ(h.ads.calls, served ? expected : Calls{}) << system;
        auto* pub = h.find<AdvertisingControl>();
        ASSERT_NE(pub, nullptr);
        // Only the privacy address depends on the system. The store and share addresses and the
        // display setting must hold on all four, including those without the service.
        EXPECT_EQ(pub->privacyUrl.empty(), !served) << system;
        EXPECT_EQ(pub->storeUrl, h.game().settings.gurl);
        EXPECT_EQ(pub->shareUrl, h.game().settings.shareurl);
        EXPECT_TRUE(h.device.displayKeptOn);
    }
}

// A value that is neither personalised nor non-personalised is stored as non-personalised. It asks
// for the form after an update but not after the form has closed, so a player who leaves the form
// undecided is not sent straight back to it.
TEST(ControlPub, ConsentEventsSetTheOutcomeAndAskForTheFormOnlyOnce) {
    struct Case {
        const char* type;
        const char* value;
        int gdpr;
        const char* line;
        bool form;
    } cases[] = {
        {ads::kConsentUpdated, ads::kPersonalized, 0, "ConsentStatus.PERSONALIZED", false},
        {ads::kConsentUpdated, ads::kNonPersonalized, 1, "ConsentStatus.NON_PERSONALIZED", false},
        {ads::kConsentUpdated, "unknown", 1, "ConsentStatus.UNKNOWN", true},
        {ads::kConsentFormClosed, ads::kPersonalized, 0, "ConsentStatus.PERSONALIZED", false},
        {ads::kConsentFormClosed, ads::kNonPersonalized, 1, "ConsentStatus.NON_PERSONALIZED", false},
        {ads::kConsentFormClosed, "unknown", 1, "ConsentStatus.UNKNOWN", false},
    };
    for (const auto& c : cases) {
        test::Harness h;
        h.device.system = "Android";
        h.game().restartGame();
        h.frames(3);
        // Without this a handler that did nothing could pass, because the stored value might
        // already be the expected one.
        h.state().player.setNonPersonalisedAds(c.gdpr == 0);  // the opposite of what comes
        // Start-up has made its own calls by now. Clearing them lets the size check below count
        // the form request alone.
        h.ads.calls.clear();
        h.ads.pending.push_back({c.type, c.value});
        h.frames(1);
        EXPECT_EQ(h.state().player.nonPersonalisedAds(), c.gdpr == 1) << c.type << " " << c.value;
        EXPECT_EQ(h.device.log, std::vector<std::string>{c.line});
        EXPECT_EQ(h.ads.calls.size(), c.form ? 1u : 0u);
        if (c.form) {
            EXPECT_EQ(h.ads.calls[0].first, ads::kShowConsentForm);
            EXPECT_EQ(h.ads.calls[0].second, h.game().settings.privurl + ",1,1,1");
        }
    }
}

// All four events arrive in one frame, so the ignored ones must not stop the reward behind them
// from being handled. The notice does not carry the reward's value of 10.
TEST(ControlPub, RewardShowsANoticeAndOtherEventsAreIgnored) {
    test::Harness h;
    h.frames(3);
    h.ads.pending = {{"ad_loaded", ""}, {"ad_failed", "3"}, {ads::kRewarded, "10"}, {"video_closed", ""}};
    h.frames(1);
    EXPECT_EQ(h.device.notices, std::vector<std::string>{"onRewarded"});
    EXPECT_TRUE(h.device.log.empty());
    EXPECT_EQ(h.state().player.nonPersonalisedAds(), 0);
}

// Whether the minute timer runs is decided once, when the controller is set up, from the saved
// counter. A counter of 0 therefore stays at 0 for the whole run, however long it lasts.
TEST(ControlPub, ReviewCounterClimbsEachMinuteOnlyWhenItStartedAboveZero) {
    test::Harness zero;
    zero.frames(seconds(60) + 5);
    EXPECT_EQ(zero.state().progress.review(), 0);
    EXPECT_FALSE(zero.find<AdvertisingControl>()->timerRunning(AdvertisingControl::kReviewMinute));
    zero.state().progress.setReview(1);  // set later in the run: stays stopped
    zero.frames(seconds(60));
    EXPECT_EQ(zero.state().progress.review(), 1);

    test::Harness nine(test::HarnessOptions().saved("[GLOBALES]\nreview=9\n"));
    nine.frames(seconds(60) - 1);  // the controller was set up as the game started
    EXPECT_EQ(nine.state().progress.review(), 9);
    // The frame that completes the minute raises 9 to 10 and also writes it to the save file, so
    // the count survives a restart.
    nine.frames(1);
    EXPECT_EQ(nine.state().progress.review(), 10);
    EXPECT_NE(nine.saveFile().find("review=10"), std::string::npos);
    // A second full minute gives 11, which shows that the timer starts itself again after each
    // step.
    nine.frames(seconds(60));
    EXPECT_EQ(nine.state().progress.review(), 11);
}

// The prompt needs a counter of at least 10 and a connection: 9 online and 10 offline both go to
// the win panel, while 25 shows that a counter past 10 still counts as due.
TEST(ControlPub, WinTimeLeadsToThePromptOnlyWhenDueAndOnline) {
    struct Case {
        int review;
        bool online;
        bool prompt;
    } cases[] = {{0, true, false}, {9, true, false}, {10, false, false}, {10, true, true}, {25, true, true}};
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().saved("[GLOBALES]\nreview=" + std::to_string(c.review) + "\n"));
        h.device.online = c.online;
        h.toPuzzle();
        ASSERT_TRUE(h.solve());
        // For the whole pause neither the prompt nor the panel may exist. The next frame brings
        // exactly one of them, never both.
        h.frames(seconds(1.5));
        EXPECT_EQ(h.game().count<ReviewPrompt>() + h.game().count<NextButton>(), 0);
        h.frames(1);
        EXPECT_EQ(h.game().count<ReviewPrompt>(), c.prompt ? 1 : 0) << c.review << c.online;
        EXPECT_EQ(h.game().count<NextButton>(), c.prompt ? 0 : 1);
        if (c.prompt) {
            EXPECT_EQ(h.find<ReviewPrompt>()->depth, draw_order::kWinLetters);
            EXPECT_EQ(h.game().count<Backdrop>(), 2);
            EXPECT_EQ(h.state().back.state(), BackState::reviewPrompt);
        }
    }
}

// The third constructor argument names the call that triggers the answer, so kInitialise queues
// nothing and kStartConsent queues one event. Polling empties the queue, which is why the last
// poll finds nothing.
TEST(DesktopAds, AnswersConsentFromItsSettingAndShowsNothing) {
    DesktopAds service(ads::kConsentUpdated, ads::kPersonalized, ads::kStartConsent);
    service.call(ads::kInitialise, "app");
    EXPECT_TRUE(service.poll().empty());
    service.call(ads::kStartConsent, "pub,0");
    const auto events = service.poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, ads::kConsentUpdated);
    EXPECT_EQ(events[0].value, ads::kPersonalized);
    EXPECT_TRUE(service.poll().empty());
}

}  // namespace
}  // namespace kv
