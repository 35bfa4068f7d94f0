// The next-screen button: held down it shrinks a little; released while
// shrunk it goes to the next screen in the screen order.
#pragma once
#include "core/game.h"

namespace kv {

class NextScreenButton : public Obj {
public:
    KV_KIND("btn_play_PAPA")
    void create() override;
    void timer(int n) override;
    void held() override;
    void release() override;
    void releaseAnywhere() override;
    void describe(FieldWriter& out) const override;

    bool enabled = false;  // from 0.4 s after creation; a hold before that does nothing

private:
    static constexpr int kEnable = 0, kGo = 1;
};

}  // namespace kv
