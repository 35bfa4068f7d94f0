// The on-screen back button: leaves the puzzle for home, or home for the start screen.
#pragma once
#include "screens/standard_button.h"

namespace kv {

class btn_back : public StandardButton {
public:
    KV_KIND(btn_back)
    btn_back() {
        sprite = "spr_back";
        gated = gatedLeave = true;
        timerCount = 3;
    }
    void create() override;

protected:
    void action() override;
};

}  // namespace kv
