// Visual effects shared by many screens: the dim backdrop and the two fade covers.
#pragma once
#include "core/draw_order.h"
#include "core/game.h"

namespace kv {

// The dim backdrop behind dialogs, panels and the win: covers the whole
// screen from its top-left corner and takes no input of its own.
class Backdrop : public Obj {
public:
    KV_KIND("obj_watch_fondo")
    Backdrop() {
        sprite = "obj_watch_fondo";
        depth = draw_order::kDim;
    }
};

// Sets the drawing order of every backdrop on the screen.
void setBackdropDepth(Game& game, int depth);

// Fades a screen out: from transparent, 0.05 more opaque every frame.
class FadeOutCover : public Obj {
public:
    KV_KIND("obj_trans2")
    FadeOutCover() { sprite = "obj_trans2"; }
    void create() override { alpha = 0; }
    // Climbs without bound; canvases draw anything from 1 up as opaque.
    void step() override { alpha += 0.05; }
    void describe(FieldWriter& out) const override { out.field("alpha", alpha); }
};

// Fades a screen in: opaque for a second, then gone 20 frames later.
class FadeInCover : public Obj {
public:
    KV_KIND("obj_trans")
    FadeInCover() { sprite = "obj_trans"; }
    void create() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override { out.field("alpha", alpha); }
};

// Creates the fade-out cover at the drawing order the leaving screens use.
void fadeOutScreen(Game& game);

}  // namespace kv
