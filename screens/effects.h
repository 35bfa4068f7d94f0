// Visual effects shared by many screens.
#pragma once
#include "core/game.h"

namespace kv {

// The dim backdrop behind dialogs, panels and the win: covers the whole
// screen from its top-left corner and takes no input of its own.
class obj_watch_fondo : public Obj {
public:
    KV_KIND(obj_watch_fondo)
    obj_watch_fondo() {
        sprite = "obj_watch_fondo";
        depth = kDefaultDepth;
    }
    // Above the puzzle board and pictures, below the win panel.
    static constexpr int kDefaultDepth = -1000;
};

}  // namespace kv
