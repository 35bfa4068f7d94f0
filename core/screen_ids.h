// The game's screens, in the order the engine holds them.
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

inline constexpr Screen kScreenOrder[] = {Screen::lvlMaster, Screen::lvlMap,     Screen::lvl0,
                                          Screen::lvlWin,    Screen::rMoreGames, Screen::room_pub};

// The screen's name, as the engine and state dumps know it.
const char* screenName(Screen screen);

}  // namespace kv
