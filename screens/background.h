// The screen's backdrop art, behind everything.
#pragma once
#include "core/game.h"
#include "core/layers.h"

namespace kv {

class obj_background : public Obj {
public:
    KV_KIND(obj_background)
    obj_background() {
        sprite = "spr_background";
        depth = layer::kBackground;
    }
};

}  // namespace kv
