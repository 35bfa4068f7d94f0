// What every screen does as it starts: the device set-up element and the
// drawing defaults. What else a screen does as it starts lives in its own file.
#pragma once
#include "core/game.h"

namespace kv {

// Device set-up, on every screen.
class DeviceSetup : public Obj {
public:
    KV_KIND("controller_op_setscreen")
    void create() override;
};

// Drawing defaults: font fen_01, centred both ways, white (DRAW_init).
void setDrawingDefaults(Game& game);
// Keeps the display awake on phones and stops double taps becoming secondary
// presses (OP_initDevice).
void setUpDevice(Game& game);

}  // namespace kv
