// Caption style.
#include "widgets/caption_style.h"

namespace kv {

TextStyle captionStyle(const Engine& engine, const std::string& font, HAlign halign, VAlign valign) {
    // Alignment comes from the other overload; the font is then replaced.
    TextStyle st = captionStyle(engine, halign, valign);
    st.font = font;
    return st;
}

TextStyle captionStyle(const Engine& engine, HAlign halign, VAlign valign) {
    // Starting from the defaults keeps every field not set here as the engine has it.
    TextStyle st = engine.textDefaults();
    st.halign = halign;
    st.valign = valign;
    return st;
}

}  // namespace kv
