// The game's state and services around the engine.
#include "core/game.h"

#include <stdexcept>

namespace kv {

const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::lvlMaster:
            return "lvlMaster";
        case Screen::lvlMap:
            return "lvlMap";
        case Screen::lvl0:
            return "lvl0";
        case Screen::lvlWin:
            return "lvlWin";
        case Screen::rMoreGames:
            return "rMoreGames";
        case Screen::room_pub:
            return "room_pub";
    }
    throw std::invalid_argument("unknown screen id " + std::to_string(static_cast<int>(screen)));
}

Game::Game(Services services, const ContentData& content) : Engine(services), content_(content) {}

void Game::onGameStart() { state = GameState{}; }

void Game::playSound(const std::string& name) {
    if (state.player.soundOn()) audio().play(name);
}

}  // namespace kv
