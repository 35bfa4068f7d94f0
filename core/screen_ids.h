// The game's screens; the game's assembly adds them to the engine in this order.
#pragma once

namespace kv {

enum class Screen {
    start,        // lvlMaster: start-up, runs once, then goes on at once
    home,         // lvlMap
    puzzle,       // lvl0
    chapterDone,  // lvlWin: a chapter completed
    moreGames,    // rMoreGames: the maker's other games
    dailyGame,    // room_pub: a waiting screen
};

// The screen's name, as the engine and state dumps know it (`lvl0`).
const char* screenName(Screen screen);

}  // namespace kv
