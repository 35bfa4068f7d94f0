// The back button of dialogs over the win panel (the language grid, the
// error report): what it closes depends on the back state when it acts.
#pragma once
#include "widgets/standard_button.h"

namespace kv {

class DialogBackButton : public StandardButton {
public:
    KV_KIND("btn_back2")
    DialogBackButton() {
        sprite = "spr_back";
        timerCount = 3;
    }

protected:
    void action() override { game().hooks.dialogBack(); }
};

}  // namespace kv
