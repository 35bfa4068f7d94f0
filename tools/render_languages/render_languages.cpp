// Renders the win panel, the review prompt, the report dialog, the category
// panel and the feed pages' loading spinner in every language to PNG, so
// their texts can be looked at side by side. Dutch cannot be chosen from the
// device, so the tool sets each language as a lasting change in the game would.
//
// Usage: kelvaro_render_languages OUT_DIR
#include <cstdlib>
#include <iostream>

#include "app/app_assets.h"
#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "outreach/loading.h"
#include "platform/sdl/video.h"
#include "puzzle/category_panel.h"
#include "puzzle/report_dialog.h"
#include "screens/background.h"
#include "support/harness.h"

namespace {

const char* const kCodes[kv::kLanguages] = {"en", "es", "pt", "de", "fr", "it", "nl"};

// A game in language `lang` with the current level solved and its win-time pause over.
void playToWin(kv::test::Harness& h, int lang) {
    h.frames(3);
    h.g().idioma = h.g().lastidioma = lang;
    h.find<kv::obj_idioma>()->startTimer(kv::obj_idioma::kApplyLanguage, 1);
    h.find<kv::obj_idioma2>()->startTimer(kv::LevelTextTable::kApplyLanguage, 1);
    h.find<kv::obj_idioma3>()->startTimer(kv::LevelTextTable::kApplyLanguage, 1);
    h.frames(3);
    h.game().gotoScreen(kv::Screen::lvl0);
    h.frames(1 + 45);
    h.solve();
    h.frames(1 + kv::seconds(1.5) + 120);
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
    enum View { Win, Review, Report, Categories, Loading };
    const char* const names[] = {"win_", "review_", "report_", "categories_", "loading_"};
    for (int lang = 0; lang < kv::kLanguages; ++lang)
        for (View view : {Win, Review, Report, Categories, Loading}) {
            kv::test::Harness h(view == Review       ? kv::test::HarnessOptions().saved("[GLOBALES]\nreview=10\n")
                                : view == Categories ? kv::test::HarnessOptions().saved("[SAVE]\nCAT1=7\nCAT3=50\n")
                                                     : kv::test::HarnessOptions());
            playToWin(h, lang);
            if (view == Report) {
                kv::openReportDialog(h.game());
                h.frames(1);
            } else if (view == Categories) {
                // On a bare screen: nothing in the game shows the panel yet.
                h.game().each<kv::Element>([](kv::Element& e) {
                    if (!e.persistent) e.destroy();
                });
                h.game().create<kv::obj_background>(0, 0);
                kv::createCategoryPanel(h.game());
                h.frames(1);
            } else if (view == Loading) {
                h.game().gotoScreen(kv::Screen::rMoreGames);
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
    return 0;
}
