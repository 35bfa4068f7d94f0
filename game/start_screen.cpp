// The start screen and start-up.
#include "game/start_screen.h"

#include <chrono>
#include <cmath>

#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "core/save_keys.h"
#include "game/back_key.h"
#include "game/every_screen.h"
#include "game/screen_builders.h"
#include "outreach/advertising_control.h"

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
    GameState& g = state();
    g.play.startAfresh();
    g.progress = Progress{};

    game.random().seed(game.seed
                           ? *game.seed
                           : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                        std::chrono::system_clock::now().time_since_epoch().count()));

    using namespace save_keys;
    const IniValues saved = game.save().load();
    for (int c = 0; c < kCategories; ++c)
        g.progress.setLevelsSolved(c, savedNumber(saved, kProgress, kCategoryCounter[c]));
    g.progress.setScore(savedNumber(saved, kProgress, kScore));
    g.progress.setCredits(savedNumber(saved, kGlobals, kCredits));
    g.player.setSound(savedNumber(saved, kGlobals, kSound));
    g.player.setMusic(savedNumber(saved, kGlobals, kMusic));
    g.progress.setReview(savedNumber(saved, kGlobals, kReview));

    // Silent from the first note when the music is off.
    if (g.player.music() == 0) game.audio().setGain("sound_background", 0);

    // The language is chosen at launch and after a game restart, which is
    // when the long-lived tables are set up; a later visit keeps it.
    if (!game.first<WordTable>()) {
        const int language = languageForDevice(game.device().languageCode());
        g.replay.playIn(language);
        g.player.chooseLanguage(language);
        createLongLivedElements(game);
    }
    game.gotoScreen(Screen::home);
}

void buildStartScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<GameStart>(0, 0);
}

}  // namespace kv
