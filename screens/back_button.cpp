// On-screen back button.
#include "screens/back_button.h"

#include "content/word_tables.h"

namespace kv {

// A press counts only while back and Gcanplay are both 1, and leaving sets back to 0, so it cannot
// be repeated until back is raised again.
void btn_back::create() {
    StandardButton::create();
    if (game().screen() == "lvlMap") G().back = 0;
    frame = G().back == 0 ? 1 : 0;
}

void btn_back::action() {
    // Only a screen with nothing open on it is left this way.
    if (G().back != 1 || G().Gcanplay != 1) return;
    game().audio().stopMusic();
    G().back = 0;
    leaveByBack(game(), game().screen() == "lvlMap" ? "lvlMaster" : "lvlMap");
}

void leaveByBack(Game& game, const std::string& screen) {
    GameState& g = game.g;
    // Compared before idioma is overwritten; a second call then finds the languages equal, so the
    // counter steps up only once.
    if (g.idioma != g.lastidioma) {
        g.idioma = g.lastidioma;
        if (auto* words = game.first<obj_idioma2>()) words->startTimer(LevelTextTable::kApplyLanguage, 1);
        ++g.levelCounter();
        g.clearCompletionFlags();
        g.winr = 0;
    }
    game.gotoScreen(screen);
    game.audio().stopMusic();
    g.back = 0;
}

}  // namespace kv
