// The controllers that run when a screen starts, and two developer aids.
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

// A developer aid outside the switches: keypad * restarts the screen it stands on.
class controller_Win : public Obj {
public:
    KV_KIND("controller_Win")
    void keyPressed(int key) override;
};

// A developer aid: draws the current category's level counter and number.
class object35 : public Obj {
public:
    KV_KIND("object35")
    void draw(Canvas& canvas) override;
};

// Drawing defaults: font fen_01, centred both ways, white.
void DRAW_init(Game& game);
// Keeps the display awake on phones and stops double taps becoming secondary presses.
void OP_initDevice(Game& game);

}  // namespace kv
