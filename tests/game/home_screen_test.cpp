// The home screen's links.
#include <gtest/gtest.h>

#include "outreach/home_links.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "widgets/back_button.h"

namespace kv {
namespace {

// Taps the home screen's links and the back button, then reads the outcome from the device's list
// of opened addresses, the current screen and the back state. The addresses must come in the order
// of the taps, with the game still on the map. The back button leaves the puzzle only while play's
// gate is open, and the gate counts twice: at the tap, and again when the button acts some frames
// later.
TEST(HomeScreen, LinkButtonsOpenTheirAddressesAndTheGameStays) {
    test::Harness h(test::HarnessOptions().lang("it"));
    h.frames(3);
    EXPECT_EQ(h.find<PrivacyPolicyButton>()->frame, kItalian);
    h.tapAt(*h.find<PrivacyPolicyButton>());
    h.frames(1);
    h.tapAt(*findSocialButton(h.game(), SocialButton::kFacebook));
    h.frames(2);
    h.tapAt(*findSocialButton(h.game(), SocialButton::kInstagram));
    h.frames(2);
    const OutreachSettings& s = h.game().settings;
    EXPECT_EQ(h.device.opened, (std::vector<std::string>{s.privurl, s.facebookUrl, s.instagramUrl}));
    EXPECT_EQ(h.game().screen(), "lvlMap");
}

TEST(HomeScreen, BackButtonShowsItsSecondImageAndLeavesThePuzzleForHome) {
    test::Harness h;
    h.frames(3);
    EXPECT_EQ(h.state().back.state(), BackState::none);
    EXPECT_EQ(h.find<BackButton>()->frame, 1);
    h.tapAt(*h.find<BackButton>());
    h.frames(5);
    EXPECT_EQ(h.game().screen(), "lvlMap");  // state 0: nothing
    h.toPuzzle();
    h.tapAt(*h.find<BackButton>());
    h.frames(3);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    EXPECT_EQ(h.audio.music, "");
    EXPECT_EQ(h.state().back.state(), BackState::none);
}

TEST(HomeScreen, BackButtonDoesNothingWhilePlayIsClosed) {
    test::Harness h;
    h.toPuzzle();
    BackButton& back = *h.find<BackButton>();
    h.state().play.closeGate();  // as under a dialog
    h.tapAt(back);
    h.frames(5);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_FALSE(back.pressed);
    // Released while open, but play closes before the button acts.
    h.state().play.openGate();
    h.tapAt(back);
    h.state().play.closeGate();
    h.frames(5);
    EXPECT_EQ(h.game().screen(), "lvl0");
    // A last tap with the gate left open shows that it was the gate that held the button back, and
    // that the refused taps left it usable.
    h.state().play.openGate();
    h.tapAt(back);
    h.frames(4);
    EXPECT_EQ(h.game().screen(), "lvlMap");
}

}  // namespace
}  // namespace kv
