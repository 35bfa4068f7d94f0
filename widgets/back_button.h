// The on-screen back button: leaves the puzzle for home, or home for the start screen.
#pragma once
#include "widgets/standard_button.h"

namespace kv {

class BackButton : public StandardButton {
public:
    KV_KIND("btn_back")
    BackButton() {
        sprite = "spr_back";
        gated = gatedLeave = true;
        timerCount = 3;
    }
    void create() override;

protected:
    void action() override;
};

}  // namespace kv
