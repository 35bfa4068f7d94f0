// The puzzle screen.
#pragma once
#include "core/game.h"

namespace kv {

// The screen's backdrop art, behind everything.
class obj_background : public Obj {
public:
    KV_KIND(obj_background)
    obj_background() {
        sprite = "spr_background";
        depth = 1000;
    }
};

void buildPuzzleScreen(Game& game);

// Where the answer row stands on the puzzle screen.
inline constexpr double kBoardY = 650;

}  // namespace kv
