// The back button of dialogs over the win panel (the language grid, the
// error report): it closes what the open dialog registered for it.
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
    void action() override { state().back.dialogBack(game()); }
};

}  // namespace kv
