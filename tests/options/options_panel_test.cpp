// The options panel: its area, the home screen's buttons while it is open,
// the switches and what they save, the share text and Win Credits.
#include "options/options_panel.h"

#include <gtest/gtest.h>

#include "outreach/home_links.h"
#include "puzzle/chapter_card.h"
#include "puzzle/credits_dialog.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// Drives the options panel by taps, holds and the back key, over the home screen and over the
// puzzle, and checks what it closes, saves and hands to the device. Opening it moves the gear away
// to y -200 and shuts off what lies below: over the puzzle by closing play's gate, over the home
// screen by making its buttons inactive. Closing it has to undo both. A switch acts at once on the
// player's settings, the sound and the save file. A failed ASSERT here ends only this helper, so
// the calling test still goes on.
void openOptions(test::Harness& h) {
    h.tapAt(*h.find<OptionsGear>());
    h.frames(2);
    ASSERT_NE(h.find<OptionsPanelPlate>(), nullptr);
}

// The edges belong to the area: x from 69 to 511 and y from 36 to 980 keep the panel open, and one
// unit further closes it, so a hold at x 511 does nothing and one at 512 closes. Each hold gets
// its own game, since one that closes the panel would leave none for the next.
TEST(OptionsPanel, HoldingOutsideItsAreaClosesItOneFrameLater) {
    const struct {
        double x, y;
        bool closes;
    } holds[] = {{69, 500, false}, {68, 500, true}, {511, 500, false}, {512, 500, true},
                 {290, 36, false}, {290, 35, true}, {290, 980, false}, {290, 981, true}};
    for (const auto& hold : holds) {
        test::Harness h;
        h.frames(3);
        openOptions(h);
        EXPECT_EQ(h.find<OptionsGear>()->y, -200);
        // The press is not released: holding is enough to close the panel within the one frame
        // that follows.
        h.press(hold.x, hold.y);
        h.frames(1);
        EXPECT_EQ(h.find<OptionsPanelPlate>() == nullptr, hold.closes) << hold.x << "," << hold.y;
        if (hold.closes) {
            EXPECT_EQ(h.find<OptionsGear>()->y, 64);
            EXPECT_EQ(h.find<Backdrop>(), nullptr);
        }
    }
}

// A player who knows neither the back key nor a hold outside closes it with its button,
// from the switches or from the language grid, over either screen.
TEST(OptionsPanel, ItsCloseButtonClosesTheWholePanelAndGivesBackTheScreen) {
    for (const bool puzzle : {false, true})
        for (const bool grid : {false, true}) {
            test::Harness h;
            if (puzzle)
                h.toPuzzle();
            else
                h.frames(3);
            openOptions(h);
            if (grid) {
                h.tapAt(*h.find<LanguagesEntry>());
                h.frames(6);
                // With the switches gone the grid has taken their place, so the close button is
                // really tried from the grid.
                ASSERT_EQ(h.find<OptionsSwitch>(), nullptr);
            }
            // Looked up only after the grid has had its frames, so that the button tapped is the
            // one that stands there then.
            OptionsCloseButton* close = h.find<OptionsCloseButton>();
            ASSERT_NE(close, nullptr);
            const Rect r = close->bounds();
            EXPECT_GE(r.x2 - r.x1, 72);
            EXPECT_GE(r.y2 - r.y1, 72);
            h.tapAt(*close);
            h.frames(3);
            const std::string where = std::string(puzzle ? "puzzle" : "home") + (grid ? " grid" : "");
            EXPECT_EQ(h.find<OptionsPanelPlate>(), nullptr) << where;
            EXPECT_EQ(h.find<OptionsCloseButton>(), nullptr) << where;
            EXPECT_EQ(h.find<Backdrop>(), nullptr) << where;
            EXPECT_EQ(h.find<OptionsGear>()->y, 64) << where;
            // What shows that the screen can be used again differs: the puzzle has its gate, the
            // home screen its Play button.
            if (puzzle)
                EXPECT_TRUE(h.state().play.gateOpen()) << where;
            else
                EXPECT_TRUE(h.find<PlayButton>()->active) << where;
        }
}

TEST(OptionsPanel, OnTheHomeScreenItsButtonsAreGoneWhileItIsOpen) {
    test::Harness h;
    h.frames(3);
    openOptions(h);
    EXPECT_EQ(h.state().back.state(), BackState::optionsOverHome);
    // The buttons are still found while the panel is open; they are inactive, not destroyed, which
    // is why the loop can read each of them.
    for (Element* e : std::vector<Element*>{h.find<PlayButton>(), h.find<PrivacyPolicyButton>(),
                                            findSocialButton(h.game(), SocialButton::kFacebook),
                                            findSocialButton(h.game(), SocialButton::kInstagram)})
        EXPECT_FALSE(e->active) << e->kind();
    h.tap(290, 640);  // where Play stands
    // A button can act some frames after its tap, so the screen is looked at only after a wait.
    h.frames(25);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    h.backKey();
    h.frames(1);
    EXPECT_EQ(h.find<OptionsPanelPlate>(), nullptr);
    EXPECT_TRUE(h.find<PlayButton>()->active);
    EXPECT_EQ(h.state().back.state(), BackState::none);
}

// The kind of the indicator beside a switch, as dumps name it.
std::string indicatorKind(test::Harness& h, OptionsSwitch::Setting setting) {
    SwitchIndicator* shown = findOptionsSwitch(h.game(), setting)->indicator();
    // One indicator for each of the two switches: a toggle that changes the kind shown must not
    // leave the former one behind.
    EXPECT_EQ(h.game().count<SwitchIndicator>(), 2);
    return shown ? shown->kind() : "none";
}

// Both settings start at 0, as no save file is given, and the steps build on each other. Sound
// goes on, off and on again, music on and off, so after the restart at the end the file must give
// 1 for sound and 0 for music.
TEST(OptionsPanel, SwitchesAreSavedAtOnceAndMusicChangesItsGainAtOnce) {
    test::Harness h;
    h.toPuzzle();
    openOptions(h);
    OptionsSwitch& sound = *findOptionsSwitch(h.game(), OptionsSwitch::kSound);
    OptionsSwitch& music = *findOptionsSwitch(h.game(), OptionsSwitch::kMusic);
    EXPECT_EQ(std::string(sound.kind()) + " " + music.kind(), "obj_sonido obj_musica");
    EXPECT_FALSE(h.state().play.gateOpen());
    EXPECT_EQ(indicatorKind(h, OptionsSwitch::kSound), "obj_optionsoff1");
    EXPECT_EQ(indicatorKind(h, OptionsSwitch::kMusic), "obj_optionsoff2");
    h.tapAt(sound);
    EXPECT_EQ(h.state().player.sound(), 1);
    EXPECT_EQ(h.audio.played.back(), "sound_button");  // turning sound on is heard
    EXPECT_EQ(indicatorKind(h, OptionsSwitch::kSound), "obj_optionson1");
    EXPECT_EQ(sound.indicator()->frame, 1);
    EXPECT_NE(h.saveFile().find("sonido=1"), std::string::npos);

    h.tapAt(music);
    EXPECT_EQ(h.audio.gain.at("sound_background"), 1);
    EXPECT_EQ(h.audio.music, "sound_background");  // only the gain changed
    EXPECT_EQ(indicatorKind(h, OptionsSwitch::kMusic), "obj_optionson2");
    h.tapAt(music);
    EXPECT_EQ(h.audio.gain.at("sound_background"), 0);
    EXPECT_EQ(indicatorKind(h, OptionsSwitch::kMusic), "obj_optionsoff2");
    EXPECT_NE(h.saveFile().find("musica=0"), std::string::npos);

    // The number of sounds is compared because the last one played would still be the earlier
    // click, and could not show whether this tap added another.
    const auto clicks = h.audio.played.size();
    h.tapAt(sound);  // off: silent
    EXPECT_EQ(h.audio.played.size(), clicks);
    EXPECT_EQ(indicatorKind(h, OptionsSwitch::kSound), "obj_optionsoff1");

    // A press slid off changes nothing.
    h.press(sound.x, sound.y);
    EXPECT_EQ(sound.indicator()->scale, 0.9);
    // The finger leaves the switch before it is lifted, so the release must not count as a tap:
    // the scale returns to 1 and the setting stays 0.
    h.move(sound.x, sound.y + 200);
    h.release(sound.x, sound.y + 200);
    EXPECT_EQ(sound.scale, 1);
    EXPECT_EQ(h.state().player.sound(), 0);

    h.tapAt(sound);
    h.game().restartGame();
    h.frames(3);
    EXPECT_EQ(h.state().player.sound(), 1);
    EXPECT_EQ(h.state().player.music(), 0);
}

TEST(OptionsPanel, ShareHandsOverTheTitleAndTheStoreAddress) {
    test::Harness h;
    h.frames(3);
    openOptions(h);
    h.tapAt(*h.find<ShareEntry>());
    h.frames(5);
    // Comparing the whole list also shows that one tap shares once, even with five frames run
    // after it.
    EXPECT_EQ(h.device.shared, std::vector<std::string>{"Kelvaro Android: " + h.game().settings.shareurl});
}

TEST(OptionsPanel, WinCreditsOpensTheCreditsDialogWithTheCreditCount) {
    test::Harness h(test::HarnessOptions().saved("[GLOBALES]\ncredits=3\n"));
    h.frames(3);
    openOptions(h);
    // The test places this entry itself instead of looking for it on the panel.
    auto* credit = h.game().create<WinCreditsEntry>(290, 950);
    h.tapAt(*credit);
    h.frames(5);
    EXPECT_EQ(h.state().play.question(), CreditsQuestion::creditTotal);
    EXPECT_EQ(h.state().back.state(), BackState::creditsDialog);
    // The dialog takes over only part of the panel: the gear no longer counts it as open and the
    // switches are gone, but the share entry is still there.
    EXPECT_FALSE(h.find<OptionsGear>()->panelOpen());
    EXPECT_EQ(h.find<OptionsSwitch>(), nullptr);
    EXPECT_NE(h.find<ShareEntry>(), nullptr);
    ASSERT_NE(h.find<CreditsDialogPanel>(), nullptr);
    EXPECT_EQ(h.find<CreditsDialogPanel>()->question(),
              "You have a total of 3 credits.#Do you want to watch a video and get # 10 credits for free?");
}

// The count agrees with its noun: one credit, and in French none as well.
TEST(OptionsPanel, TheCreditCountIsSaidInTheFormItsNumberTakes) {
    // Zero is where the languages part: English says "0 credits" with the plural, French "0
    // crédit" with the singular, and French takes the plural at 2. A row for 1 alone would not
    // tell the two rules apart.
    struct Case {
        const char* lang;
        int credits;
        const char* said;
    } cases[] = {
        {"en", 1, "You have a total of 1 credit.#"},     {"en", 0, "You have a total of 0 credits.#"},
        {"en", 2, "You have a total of 2 credits.#"},    {"de", 1, "Du hast insgesamt 1 Credit. #"},
        {"fr", 0, "Vous avez un total de 0 crédit. #"},  {"fr", 1, "Vous avez un total de 1 crédit. #"},
        {"fr", 2, "Vous avez un total de 2 crédits. #"}, {"it", 1, "Hai in totale 1 credito.#"},
    };
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().lang(c.lang).saved("[GLOBALES]\ncredits=" + std::to_string(c.credits)));
        h.frames(3);
        openOptions(h);
        h.tapAt(*h.game().create<WinCreditsEntry>(290, 950));
        h.frames(5);
        ASSERT_NE(h.find<CreditsDialogPanel>(), nullptr) << c.lang;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // when the question begins with the expected words and npos otherwise. The rest of the
        // question is not compared.
        EXPECT_EQ(h.find<CreditsDialogPanel>()->question().rfind(c.said, 0), 0u)
            << c.lang << " " << c.credits << ": " << h.find<CreditsDialogPanel>()->question();
    }
}

}  // namespace
}  // namespace kv
