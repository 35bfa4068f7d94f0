// Drawing a message box: the dim, the panel, the fitted text and the close sign.
#include "platform/message_box.h"

namespace kv {

TextStyle fitMessageText(Canvas& canvas, const std::string& text, const MessageBoxLook& look) {
    const double width = look.textArea.x2 - look.textArea.x1, height = look.textArea.y2 - look.textArea.y1;
    TextStyle st = look.text;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.wrapWidth = static_cast<int>(width);
    const double fullScale = st.scale, fullSpacing = st.lineSpacing;
    // Each step is small enough that the text ends close to the largest size
    // that fits; the floor keeps a text no box could hold readable.
    for (double f = 1; f >= look.minScale; f *= 0.94) {
        st.scale = fullScale * f;
        st.lineSpacing = static_cast<int>(fullSpacing * f + 0.5);
        TextSize size = canvas.measure(text, st);
        if (size.height <= height && size.width <= width + 1) break;
    }
    return st;
}

void drawMessageBox(Canvas& canvas, const std::string& text, const MessageBoxLook& look) {
    canvas.rect(Rect{0, 0, kCanvasWidth, kCanvasHeight}, kBlack, look.dim);
    if (look.panel.empty()) {
        const Rect& a = look.textArea;
        canvas.rect(Rect{a.x1 - 24, a.y1 - 24, a.x2 + 24, a.y2 + 24}, Color{40, 24, 80, 255}, 1);
    } else {
        ImageDraw panel;
        panel.sprite = look.panel;
        panel.x = look.x;
        panel.y = look.y;
        canvas.image(panel);
    }
    TextStyle st = fitMessageText(canvas, text, look);
    const double cx = (look.textArea.x1 + look.textArea.x2) / 2, cy = (look.textArea.y1 + look.textArea.y2) / 2;
    if (look.shadow) {
        TextStyle under = st;
        under.color = kBlack;
        canvas.text(cx + 2, cy + 2, text, under);
    }
    canvas.text(cx, cy, text, st);
    if (!look.closeSign.empty()) {
        ImageDraw sign;
        sign.sprite = look.closeSign;
        sign.frame = look.closeSignFrame;
        sign.x = look.x;
        sign.y = look.closeSignY;
        canvas.image(sign);
    }
}

}  // namespace kv
