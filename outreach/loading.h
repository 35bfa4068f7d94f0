// The loading spinner: turns while a page waits for its feed and, on the two
// feed screens, gives up after a while and returns home.
#pragma once
#include "core/game.h"

namespace kv {

class LoadingSpinner : public Obj {
public:
    KV_KIND("obj_loading")
    LoadingSpinner() { sprite = "spr_loading"; }
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void timer(int n) override;

    double angle = 0;  // degrees, clockwise
    static constexpr int kGiveUp = 0;
};

}  // namespace kv
