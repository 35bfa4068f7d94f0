// The screen-start controllers.
#include "core/controllers.h"

namespace kv {

// Start-up steps that set device behaviour and, for the home and puzzle screens, restore the
// shared text defaults before setting their own globals.
void DRAW_init(Game& game) {
    TextStyle& t = game.textDefaults();
    t.font = "fen_01";
    t.halign = HAlign::Center;
    t.valign = VAlign::Middle;
    t.color = kWhite;
}

void OP_initDevice(Game& game) {
    if (game.device().systemType() == "Android") game.device().keepDisplayOn(true);
    game.device().setDoubleTapIsSecondary(false);
}

void DeviceSetup::create() { OP_initDevice(game()); }

void HomeScreenStart::create() {
    DRAW_init(game());
    G().Gcanplay = 1;
}

void PuzzleScreenStart::create() {
    DRAW_init(game());
    // A hint refund left over from an earlier visit would otherwise count towards this puzzle's
    // win.
    G().hinter = 0;
    G().back = 1;
}

}  // namespace kv
