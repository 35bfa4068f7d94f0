// The error-report button on the win panel.
#pragma once
#include "screens/button_captions.h"

namespace kv {

class btn_report : public CaptionedButton {
public:
    KV_KIND(btn_report)
    btn_report() {
        sprite = "spBTN_report";
        captionKey = "text17";
    }
};

}  // namespace kv
