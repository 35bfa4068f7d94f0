// Caption styles.
#include "widgets/button_captions.h"

#include "content/content_data.h"
#include "content/interface_texts.h"
#include "widgets/caption_style.h"

namespace kv {

double captionFit(Canvas& canvas, const Element& button, const std::vector<std::string>& texts) {
    // Long captions (German, Portuguese) shrink to keep their margin, and a
    // two-line caption on a one-line button (Spanish "Reportar #un error")
    // shrinks to the button's height.
    const TextStyle st = captionStyle(button.engine());
    const double room = button.spriteWidth() * kCaptionRoom, roomHeight = button.spriteHeight();
    // Starts at 1 and only ever goes down, so short captions are not enlarged. Each text is tested
    // at the scale reached so far, which leaves the smallest scale needed, in whatever order the
    // texts come. With no texts it stays 1.
    double fit = 1;
    for (const std::string& text : texts) {
        const TextSize size = canvas.measure(text, st);
        const double width = size.width + 2 * 2, height = size.height;  // the outline on both sides
        // On art 200 wide the room is 160: a text 196 wide makes 200 with its outline and gives
        // 0.8. If it is 60 high on a button 40 high, 60 * 0.8 = 48 is still too tall, so fit drops
        // to 40 / 60, about 0.67.
        if (room > 0 && width * fit > room) fit = room / width;
        if (roomHeight > 0 && height * fit > roomHeight) fit = roomHeight / height;
    }
    return fit;
}

void drawOutlinedCaption(Canvas& canvas, const Element& button, const std::string& text, bool pressed) {
    drawOutlinedCaption(canvas, button, text, pressed, captionFit(canvas, button, {text}));
}

void drawOutlinedCaption(Canvas& canvas, const Element& button, const std::string& text, bool pressed, double fit) {
    TextStyle st = captionStyle(button.engine());
    st.scale = fit;
    if (!pressed) {
        st.color = kWhite;
        st.outline = 2;
        canvas.text(button.x, button.y, text, st);
        return;
    }
    st.scale = 0.9 * fit;
    st.color = kBlack;
    // Black goes first so that the white copy covers it, leaving a dark edge 2 right and down.
    canvas.text(button.x + 1, button.y + 1, text, st);
    st.color = kWhite;
    canvas.text(button.x - 1, button.y - 1, text, st);
}

void drawPanelCaption(Canvas& canvas, const Element& button, double x, double y, const std::string& text, bool pressed,
                      double maxWidth) {
    TextStyle st = captionStyle(button.engine());
    st.font = "fen_01";
    st.color = kWhite;
    // Without a maxWidth the width counts as 0, so the comparison below keeps fit at 1 and nothing
    // is measured.
    const double width = maxWidth > 0 ? canvas.measure(text, st).width : 0;
    const double fit = width > maxWidth ? maxWidth / width : 1;
    if (pressed) {
        // The press shrinks the fitted size further: a caption 300 wide with maxWidth 240 fits at
        // 0.8 and is drawn at 0.72.
        st.scale = 0.9 * fit;
    } else {
        st.scale = fit;
        st.outline = 2;
    }
    canvas.text(x, y, text, st);
}

void drawShadowCaption(Canvas& canvas, const Element& button, const std::string& text, bool pressed) {
    TextStyle st = captionStyle(button.engine());
    st.scale = pressed ? 0.9 : 1;
    st.color = kBlack;
    canvas.text(button.x - 2, button.y - 2, text, st);
    st.color = kWhite;
    canvas.text(button.x, button.y, text, st);
}

void drawPopupText(Canvas& canvas, const Game& game, double x, double y, const std::string& text) {
    TextStyle st = captionStyle(game, "font4");
    st.wrapWidth = 350;
    st.lineSpacing = 30;
    st.color = kBlack;
    // Both copies share one style apart from colour, so they wrap at the same words.
    canvas.text(x + 2, y + 2, text, st);
    st.color = kWhite;
    canvas.text(x, y, text, st);
}

void drawOutlinedText(Canvas& canvas, const Game& game, double x, double y, const std::string& text,
                      const std::string& font, int outline, double scale, double alpha) {
    TextStyle st = captionStyle(game, font);
    st.color = kWhite;
    st.outline = outline;
    st.scale = scale;
    st.alpha = alpha;
    canvas.text(x, y, text, st);
}

void CaptionedButton::draw(Canvas& canvas) {
    drawSelf(canvas);
    // Zero means not yet measured. The result is kept for later draws, so a captionKey or sprite
    // changed after the first draw keeps the old scale.
    if (fit_ <= 0) {
        std::vector<std::string> every;
        for (const auto& texts : game().content().texts) {
            auto it = texts.find(captionKey);
            // A language without this key is left out of the measuring.
            if (it != texts.end()) every.push_back(it->second);
        }
        fit_ = captionFit(canvas, *this, every);
    }
    drawOutlinedCaption(canvas, *this, interfaceText(game(), captionKey), pressed, fit_);
}

}  // namespace kv
