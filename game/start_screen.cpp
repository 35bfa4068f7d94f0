// What the start screen is built from: device set-up, then start-up itself.
#include "core/controllers.h"
#include "game/screen_builders.h"
#include "game/startup.h"

namespace kv {

void buildStartScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<GameStart>(0, 0);
}

}  // namespace kv
