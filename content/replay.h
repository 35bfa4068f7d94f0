// Replaying a solved level in another language: the repeat button on the win panel.
#pragma once
#include "screens/button_captions.h"

namespace kv {

class obj_repeat : public CaptionedButton {
public:
    KV_KIND(obj_repeat)
    obj_repeat() {
        sprite = "spBTN_repeat";
        captionKey = "text31";
    }
};

}  // namespace kv
