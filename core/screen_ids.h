// The game's screens; the game's assembly adds them to the engine in this order.
#pragma once

namespace kv {

enum class Screen {
    lvlMaster,   // start-up: runs once, then goes on at once
    lvlMap,      // home
    lvl0,        // the puzzle
    lvlWin,      // a chapter completed
    rMoreGames,  // the maker's other games
    room_pub,    // a waiting screen
};

// The screen's name, as the engine and state dumps know it.
const char* screenName(Screen screen);

}  // namespace kv
