// What every screen does as it starts.
#include "game/every_screen.h"

namespace kv {

void setDrawingDefaults(Game& game) {
    TextStyle& t = game.textDefaults();
    t.font = "fen_01";
    t.halign = HAlign::Center;
    t.valign = VAlign::Middle;
    t.color = kWhite;
}

void setUpDevice(Game& game) {
    // Only the system type "Android" keeps the display on here; the double-tap setting is made on
    // every system that runs the game.
    if (game.device().systemType() == "Android") game.device().keepDisplayOn(true);
    game.device().setDoubleTapIsSecondary(false);
}

void DeviceSetup::create() { setUpDevice(game()); }

}  // namespace kv
