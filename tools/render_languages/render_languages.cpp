// Renders the win panel, the review prompt, the report dialog, the category
// panel, the feed pages' loading spinner, the puzzle with its hint balloon,
// the credits dialog, the clue, the options panel, the language grid
// with a completed language marked, and the message boxes (the report's
// answer and the longest picture credit) in every language to PNG, so
// their texts can be looked at side by side. Dutch cannot be chosen from the
// device, so the tool sets each language as a lasting change in the game would.
// The notices that progress cannot be saved are drawn on the home screen.
//
// Usage: kelvaro_render_languages OUT_DIR
#include <cstdlib>
#include <iostream>

#include "app/app_assets.h"
#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "core/draw_order.h"
#include "game/save_notice.h"
#include "options/options_panel.h"
#include "outreach/loading.h"
#include "platform/sdl/video.h"
#include "puzzle/category_panel.h"
#include "puzzle/clue_hint.h"
#include "puzzle/letter_hints.h"
#include "puzzle/level_pictures.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "replay/language_buttons.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "widgets/background.h"

namespace {

const char* const kCodes[kv::kLanguages] = {"en", "es", "pt", "de", "fr", "it", "nl"};

// A game in language `lang` on the home screen.
void startIn(kv::test::Harness& h, int lang) {
    h.frames(3);
    h.state().replay.playIn(lang);
    h.state().player.chooseLanguage(lang);
    h.find<kv::InterfaceTextTable>()->startTimer(kv::InterfaceTextTable::kApplyLanguage, 1);
    h.find<kv::WordTable>()->startTimer(kv::LevelTextTable::kApplyLanguage, 1);
    h.find<kv::ClueTable>()->startTimer(kv::LevelTextTable::kApplyLanguage, 1);
    h.frames(3);
}

// ...on the puzzle screen with the opening card lifted.
void toPuzzle(kv::test::Harness& h, int lang) {
    startIn(h, lang);
    h.game().gotoScreen(kv::Screen::puzzle);
    h.frames(1 + 45);
}

// ...with the current level solved and its win-time pause over.
void playToWin(kv::test::Harness& h, int lang) {
    toPuzzle(h, lang);
    h.solve();
    h.frames(1 + kv::seconds(1.5) + 120);
}

void openGrid(kv::test::Harness& h) {
    h.tapAt(*h.find<kv::ReplayButton>());
    h.frames(10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kelvaro_render_languages OUT_DIR\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const std::string out = argv[1];
    kv::sdl::Video video;
    kv::sdl::VideoConfig config;
    config.offscreen = true;
    config.fonts = kv::gameFonts(KELVARO_SOURCE_DIR);
    config.sprites = &kv::test::shippedData().sprites;
    std::string error = video.open(config);
    if (!error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    enum View { Win, Review, Report, Categories, Loading, Puzzle, Credits, Clue, Options, Grid, BoxAnswer, BoxCredit };
    const char* const names[] = {"win_",     "review_", "report_",  "categories_", "loading_",    "puzzle_",
                                 "credits_", "clue_",   "options_", "grid_",       "box_answer_", "box_credit_"};
    for (int lang = 0; lang < kv::kLanguages; ++lang)
        for (View view :
             {Win, Review, Report, Categories, Loading, Puzzle, Credits, Clue, Options, Grid, BoxAnswer, BoxCredit}) {
            kv::test::Harness h(view == Review       ? kv::test::HarnessOptions().saved("[GLOBALES]\nreview=10\n")
                                : view == Categories ? kv::test::HarnessOptions().saved("[SAVE]\nCAT1=7\nCAT3=50\n")
                                                     : kv::test::HarnessOptions());
            if (view == Options) {
                startIn(h, lang);
                h.tapAt(*h.find<kv::OptionsGear>());
                h.frames(2);
            } else if (view == BoxCredit) {
                toPuzzle(h, lang);
                h.frames(kv::seconds(2));
                std::string longest;
                for (int level = 0; level < h.game().content().levels(); ++level)
                    for (int picture = 0; picture < 4; ++picture) {
                        std::string text = kv::attributionText(h.game(), 0, picture, level);
                        if (text.size() > longest.size()) longest = text;
                    }
                h.game().messageBox(longest);
            } else if (view == Puzzle || view == Credits || view == Clue) {
                toPuzzle(h, lang);
                h.frames(kv::seconds(view == Clue ? 30 : 10));
                if (view == Credits) h.tapAt(*h.find<kv::PaidHintButton>());
                if (view == Clue) {
                    h.tapAt(*h.find<kv::ClueButton>());
                    h.frames(3);
                }
                h.frames(12);
            } else {
                playToWin(h, lang);
            }
            if (view == Grid) {
                // A replay in another language won, so its button is marked.
                openGrid(h);
                const int other = lang == kv::kItalian ? kv::kSpanish : kv::kItalian;
                if (const kv::LanguageButton* b = kv::findLanguageButton(h.game(), other)) h.tapAt(*b);
                h.frames(4 + 46);
                h.solve();
                h.frames(1 + kv::seconds(1.5) + 120);
                openGrid(h);
            } else if (view == Report || view == BoxAnswer) {
                kv::openReportDialog(h.game());
                h.frames(1);
                if (view == BoxAnswer) {
                    h.tap(kv::kCentreX, 360);
                    h.frames(5);
                }
            } else if (view == Categories) {
                // On a bare screen: nothing in the game shows the panel yet.
                h.game().each<kv::Element>([](kv::Element& e) {
                    if (!e.persistent) e.destroy();
                });
                h.game().create<kv::Background>(0, 0);
                kv::createCategoryPanel(h.game());
                h.frames(1);
            } else if (view == Loading) {
                h.game().gotoScreen(kv::Screen::moreGames);
                h.frames(3);
            }
            video.canvas().clear(kv::kBlack);
            h.game().draw(video.canvas());
            const std::string file = out + "/" + names[view] + kCodes[lang] + ".png";
            error = video.saveScreenshot(file);
            if (!error.empty()) {
                std::cerr << error << '\n';
                return 1;
            }
            std::cout << file << '\n';
        }
    using Trouble = kv::IniFailure::Kind;
    for (int lang = 0; lang < kv::kLanguages; ++lang)
        for (Trouble kind :
             {Trouble::Unreadable, Trouble::InUse, Trouble::NoSpace, Trouble::ReadOnly, Trouble::Other}) {
            kv::test::Harness h;
            startIn(h, lang);
            kv::SaveNotice().tell(h.game(), kind);
            h.frames(2);
            video.canvas().clear(kv::kBlack);
            h.game().draw(video.canvas());
            const std::string file = out + "/box_" + kv::SaveNotice::textKey(kind) + "_" + kCodes[lang] + ".png";
            error = video.saveScreenshot(file);
            if (!error.empty()) {
                std::cerr << error << '\n';
                return 1;
            }
            std::cout << file << '\n';
        }
    return 0;
}
