// The screens' names as the engine and state dumps know them.
#include "core/screen_ids.h"

#include <stdexcept>
#include <string>

namespace kv {

const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::start:
            return "lvlMaster";
        case Screen::home:
            return "lvlMap";
        case Screen::puzzle:
            return "lvl0";
        case Screen::chapterDone:
            return "lvlWin";
        case Screen::moreGames:
            return "rMoreGames";
        case Screen::dailyGame:
            return "room_pub";
    }
    throw std::invalid_argument("unknown screen id " + std::to_string(static_cast<int>(screen)));
}

}  // namespace kv
