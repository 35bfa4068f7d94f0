// The back button of the dialogs that open over the win panel. What it does
// depends on the dialog open, so it only raises the dialog-back hook.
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
