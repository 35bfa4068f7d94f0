// The back button of dialogs over the win panel (the language grid, the
// error report): what it closes depends on the back state when it acts.
#pragma once
#include "screens/standard_button.h"

namespace kv {

class btn_back2 : public StandardButton {
public:
    KV_KIND(btn_back2)
    btn_back2() {
        sprite = "spr_back";
        timerCount = 3;
    }

protected:
    void action() override { game().hooks.dialogBack(); }
};

}  // namespace kv
