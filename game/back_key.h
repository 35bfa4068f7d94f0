// The back paths: the phone's back key and where leaving by back leads.
// What the key does is what whatever is open registered in the back path.
#pragma once
#include "core/game.h"

namespace kv {

// The back-key handler: long-lived, it acts at the release of the back key.
class BackKeyHandler : public Obj {
public:
    KV_KIND("obj_backspace")
    void create() override;
    void keyReleased(int key) override;
};

// A replay in another language ends first, then the music stops and the
// game goes to `to`.
void leaveByBack(Game& game, Screen to);

}  // namespace kv
