// The game's screens, in order, and what each is built from.
#include "core/game.h"

#include "core/controllers.h"
#include "puzzle/chapter_screen.h"
#include "screens/home_screen.h"
#include "screens/puzzle_screen.h"

namespace kv {

Game::Game(Services services, const ContentData& content) : Engine(services), content_(content) {
    addScreen("lvlMaster", [this] {
        create<controller_op_setscreen>(0, 0);
        create<controller_Master>(0, 0);
    });
    addScreen("lvlMap", [this] { buildHomeScreen(*this); });
    addScreen("lvl0", [this] { buildPuzzleScreen(*this); });
    addScreen("lvlWin", [this] { buildChapterScreen(*this); });
    addScreen("rMoreGames", [this] { create<controller_op_setscreen>(0, 0); });
    addScreen("room_pub", [this] { create<controller_op_setscreen>(0, 0); });
}

void Game::onGameStart() { g = GameState{}; }

void Game::playSound(const std::string& name) {
    if (g.sonido == 1) audio().play(name);
}

}  // namespace kv
