// Win displays.
#include "puzzle/win_displays.h"

#include <cmath>

#include "widgets/caption_style.h"

namespace kv {

// Draws the coin plates and the level number, and slides the win banner in. The level number's
// text is made once in create, so later progress does not change it.
void drawCoinPlate(Canvas& canvas, const Element& plate, double coinOffset, double textOffset, const std::string& text,
                   const std::string& font, Color color) {
    plate.drawSelf(canvas);
    ImageDraw coin;
    coin.sprite = "spHUD_coin";
    coin.x = plate.x - coinOffset;
    coin.y = plate.y;
    canvas.image(coin);
    TextStyle st = captionStyle(plate.engine(), font, HAlign::Left);
    st.color = color;
    st.outline = 2;
    canvas.text(plate.x + textOffset, plate.y, text, st);
}

void ScoreBadge::draw(Canvas& canvas) { drawCoinPlate(canvas, *this, 100, 5, score_, "fen_01", Color{128, 0, 0, 255}); }

void LevelNumber::create() { number_ = std::to_string(state().progress.level() + 1); }

void LevelNumber::release() {
    // The save goes before the restart, so the new game finds no old progress in it.
    game().save().remove();
    game().restartGame();
}

void LevelNumber::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = engine().textDefaults();
    st.font = "fen_01";
    canvas.text(x, y, number_, st);
}

void WinBanner::create() {
    targetX_ = x;
    targetY_ = y;
    x = -spriteWidth();
}

void WinBanner::step() {
    const double dx = targetX_ - x, dy = targetY_ - y;
    const double d = std::hypot(dx, dy);
    // A step covers 30, so stopping within 31 prevents overshoot and a division by zero: from 100
    // away it goes to 70, 40 and 10.
    if (d <= 31) return;  // stops where it is, short of the target
    x += 30 * dx / d;
    y += 30 * dy / d;
}

}  // namespace kv
