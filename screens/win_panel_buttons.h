// The win panel's two captioned buttons besides NEXT: replaying the level in
// another language and reporting an error in it. The panel builds them; what
// they open is built elsewhere, and closing that brings them back.
#pragma once
#include "screens/button_captions.h"

namespace kv {

// Opens the grid of the other languages, 5 frames after its release.
class obj_repeat : public CaptionedButton {
public:
    KV_KIND(obj_repeat)
    obj_repeat() {
        sprite = "spBTN_repeat";
        captionKey = "text31";
    }

protected:
    void action() override { game().hooks.replayGridDue(); }
};

class btn_report : public CaptionedButton {
public:
    KV_KIND(btn_report)
    btn_report() {
        sprite = "spBTN_report";
        captionKey = "text17";
    }
};

}  // namespace kv
