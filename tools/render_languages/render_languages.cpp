// Renders the win panel and the review prompt in every language to PNG, so
// their texts can be looked at side by side. Dutch cannot be chosen from the
// device, so the tool sets each language as a lasting change in the game would.
//
// Usage: kelvaro_render_languages OUT_DIR
#include <cstdlib>
#include <iostream>

#include "app/app_assets.h"
#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "platform/sdl/video.h"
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
    for (int lang = 0; lang < kv::kLanguages; ++lang)
        for (bool review : {false, true}) {
            kv::test::Harness h(review ? kv::test::HarnessOptions().saved("[GLOBALES]\nreview=10\n")
                                       : kv::test::HarnessOptions());
            playToWin(h, lang);
            video.canvas().clear(kv::kBlack);
            h.game().draw(video.canvas());
            const std::string file = out + "/" + (review ? "review_" : "win_") + kCodes[lang] + ".png";
            error = video.saveScreenshot(file);
            if (!error.empty()) {
                std::cerr << error << '\n';
                return 1;
            }
            std::cout << file << '\n';
        }
    return 0;
}
