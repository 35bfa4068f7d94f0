// What the two feed screens are built from: the more-games list and the
// daily game, each a page that fetches its own feed.
#include "game/every_screen.h"
#include "game/screen_builders.h"
#include "outreach/daily_game.h"
#include "outreach/more_games.h"

namespace kv {

void buildMoreGamesScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<MoreGamesPage>(0, 0);
}

void buildDailyGameScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<DailyGamePage>(0, 0);
}

}  // namespace kv
