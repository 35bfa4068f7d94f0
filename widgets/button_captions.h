// The caption styles of buttons that draw their own text. Captions come
// from the interface texts; "#" and line-break characters break lines.
#pragma once
#include <string>
#include <vector>

#include "core/game.h"
#include "widgets/standard_button.h"

namespace kv {

// The share of its art's width a caption may cover: a tenth stays free on
// each side, in every language.
inline constexpr double kCaptionRoom = 0.8;

// At rest white with a black outline; pressed, smaller, a black copy down
// and right under a white copy up and left, without outline. A caption too
// wide or too tall for its button shrinks to fit.
void drawOutlinedCaption(Canvas& canvas, const Element& button, const std::string& text, bool pressed);
// The same at a scale worked out beforehand (see captionFit).
void drawOutlinedCaption(Canvas& canvas, const Element& button, const std::string& text, bool pressed, double fit);
// The scale at which every one of texts keeps its margin on the button, and
// its height: captions shrink for their longest language, all languages alike.
double captionFit(Canvas& canvas, const Element& button, const std::vector<std::string>& texts);
// Font fen_01; at rest white with a black outline, pressed white and smaller.
// A caption wider than maxWidth (when given) shrinks to it.
void drawPanelCaption(Canvas& canvas, const Element& button, double x, double y, const std::string& text, bool pressed,
                      double maxWidth = 0);
// A black copy up and left under the white text; both smaller while pressed.
void drawShadowCaption(Canvas& canvas, const Element& button, const std::string& text, bool pressed);

// A popup's body text: font4 wrapped at 350 with 30 between lines, white
// over a black copy 2 right and down, as the review prompt and the clue show it.
void drawPopupText(Canvas& canvas, const Game& game, double x, double y, const std::string& text);

// White text with a black outline, as titles and card texts are drawn.
void drawOutlinedText(Canvas& canvas, const Game& game, double x, double y, const std::string& text,
                      const std::string& font, int outline = 2, double scale = 1, double alpha = 1);

// A standard button that draws its image and an outlined caption from the
// interface texts.
class CaptionedButton : public StandardButton {
public:
    void draw(Canvas& canvas) override;

protected:
    std::string captionKey;

private:
    double fit_ = 0;  // worked out at the first drawing, from the caption in every language
};

}  // namespace kv
