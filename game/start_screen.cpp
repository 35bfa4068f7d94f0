// The start screen and start-up.
#include "game/start_screen.h"

#include <chrono>
#include <cmath>

#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "core/save_keys.h"
#include "game/back_paths.h"
#include "game/screen_builders.h"
#include "game/screen_start.h"
#include "outreach/control_pub.h"

namespace kv {

namespace {
// Saved numbers are taken as they are; only what an int cannot hold is cut.
int savedNumber(const IniValues& saved, const char* section, const char* key) {
    double v = saved.get(section, key, 0);
    if (!std::isfinite(v)) return 0;
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}
// The elements that live from start-up on, on every screen, in this order.
void createLongLivedElements(Game& game) {
    game.create<InterfaceTextTable>(0, 0);
    game.create<WordTable>(0, 0);
    game.create<ClueTable>(0, 0);
    game.create<AdvertisingControl>(0, 0);
    game.create<BackKeyHandler>(0, 0);
}
}  // namespace

int languageForDevice(const std::string& code) {
    if (code == "es") return kSpanish;
    if (code == "pt") return kPortuguese;
    if (code == "de") return kGerman;
    if (code == "fr") return kFrench;
    if (code == "it") return kItalian;
    return kEnglish;  // Dutch too: the player reaches it through the language buttons
}

void GameStart::create() {
    Game& game = this->game();
    GameState& g = G();
    g.Glog = 0;
    g.Gcanplay = 1;
    g.Gwin = 0;
    g.Gcatno = 4;
    g.Gscore = 0;
    g.Gprize = 0;
    for (int c = 0; c < kCategories; ++c) {
        g.Gcatlvl[static_cast<std::size_t>(c)] = 0;
        g.Gimgno[static_cast<std::size_t>(c)] = kLevelBound;
    }
    g.Gtgcat = 0;
    g.Glmax = kSlots;
    g.Gmat.fill(0);
    for (auto& marks : g.Ghat) marks.fill(0);

    game.random().seed(game.seed
                           ? *game.seed
                           : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                        std::chrono::system_clock::now().time_since_epoch().count()));

    using namespace save_keys;
    const IniValues saved = game.save().load();
    for (int c = 0; c < kCategories; ++c)
        g.Gcatlvl[static_cast<std::size_t>(c)] = savedNumber(saved, kProgress, kCategoryCounter[c]);
    g.Gscore = savedNumber(saved, kProgress, kScore);
    g.credits = savedNumber(saved, kGlobals, kCredits);
    g.sonido = savedNumber(saved, kGlobals, kSound);
    g.musica = savedNumber(saved, kGlobals, kMusic);
    g.review = savedNumber(saved, kGlobals, kReview);

    // Silent from the first note when the music is off.
    if (g.musica == 0) game.audio().setGain("sound_background", 0);
    g.click = 1;

    // The language is chosen at launch and after a game restart, which is
    // when the long-lived tables are set up; a later visit keeps it.
    if (!game.first<WordTable>()) {
        g.idioma = languageForDevice(game.device().languageCode());
        g.winr = 0;
        g.lastidioma = g.idioma;
        g.clearCompletionFlags();
        createLongLivedElements(game);
    }
    game.gotoScreen(Screen::lvlMap);
}

void buildStartScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<GameStart>(0, 0);
}

}  // namespace kv
