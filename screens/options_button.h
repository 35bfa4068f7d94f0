// The options button; the panel it opens comes with the options.
#pragma once
#include "screens/standard_button.h"

namespace kv {

class obj_options : public StandardButton {
public:
    KV_KIND(obj_options)
    obj_options() {
        sprite = "spr_option";
        hitImage = "spr_option";
        gated = gatedLeave = true;
        timerCount = 1;
    }
};

}  // namespace kv
