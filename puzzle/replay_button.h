// The replay button on the win panel: replaying the level in another
// language. The panel builds it; what it opens is built elsewhere, and
// closing that brings it back.
#pragma once
#include "widgets/button_captions.h"

namespace kv {

// Opens the grid of the other languages, 5 frames after its release.
class ReplayButton : public CaptionedButton {
public:
    KV_KIND("obj_repeat")
    ReplayButton() {
        sprite = "spBTN_repeat";
        captionKey = "text31";
    }

protected:
    void action() override { game().hooks.replayGridDue(); }
};

}  // namespace kv
