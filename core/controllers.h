// The controllers that run when a screen starts.
#pragma once
#include "core/game.h"

namespace kv {

// Device set-up, on every screen.
class DeviceSetup : public Obj {
public:
    KV_KIND("controller_op_setscreen")
    void create() override;
};

class HomeScreenStart : public Obj {
public:
    KV_KIND("controller_Map")
    void create() override;
};

class PuzzleScreenStart : public Obj {
public:
    KV_KIND("controller_Level")
    void create() override;
};

// Drawing defaults: font fen_01, centred both ways, white.
void DRAW_init(Game& game);
// Keeps the display awake on phones and stops double taps becoming secondary presses.
void OP_initDevice(Game& game);

}  // namespace kv
