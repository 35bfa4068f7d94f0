// The home screen.
#pragma once
#include "core/game.h"
#include "screens/next_screen_button.h"

namespace kv {

// The Play control: a next-screen button with its caption.
class obj_home_play : public btn_play_PAPA {
public:
    KV_KIND(obj_home_play)
    obj_home_play() { sprite = "spBTN_play"; }
    void draw(Canvas& canvas) override;
};

void buildHomeScreen(Game& game);

}  // namespace kv
