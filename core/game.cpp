// The game's state and services around the engine.
#include "core/game.h"

namespace kv {

// The content is held by reference, so it must outlive the game.
Game::Game(Services services, const ContentData& content) : Engine(services), content_(content) {}

void Game::onGameStart() { state = GameState{}; }

void Game::playSound(const std::string& name) {
    if (state.player.soundOn()) audio().play(name);
}

void Game::buzz(int milliseconds) {
    if (state.player.soundOn()) device().vibrate(milliseconds);
}

}  // namespace kv
