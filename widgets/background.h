// The screens' art: the backdrop behind everything, and the game's name.
#pragma once
#include "core/draw_order.h"
#include "core/game.h"

namespace kv {

class Background : public Obj {
public:
    KV_KIND("obj_background")
    Background() {
        sprite = "spr_background";
        depth = draw_order::kBackground;
    }
};

// The game's name, spelled in letter tiles, over the home screen's card.
class TitleTiles : public Obj {
public:
    KV_KIND("obj_title")
    TitleTiles() {
        sprite = "spr_title";
        scale = 0.9;  // clear of the back and options buttons at its corners
    }
};

}  // namespace kv
