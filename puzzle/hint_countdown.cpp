// Hint countdowns.
#include "puzzle/hint_countdown.h"

#include <cstdio>

#include "puzzle/clue_hint.h"
#include "puzzle/letter_hints.h"
#include "widgets/caption_style.h"

namespace kv {

// Counts on while the gate is closed, as draw alone checks it, and destroys itself in the step
// that reaches zero.
void Countdown::step() {
    if (timeLeft > 0) --timeLeft;
    if (timeLeft <= 0) destroy();
}

void Countdown::timer(int n) {
    if (n == kFlip) shown = !shown;
}

std::string Countdown::digits() const {
    const int minute = 60 * kFrameRate;
    char text[8];
    // The remainder stays below a minute, so two digits are enough; part seconds are dropped, and
    // 75 seconds left reads 15.
    std::snprintf(text, sizeof text, "%02d", (timeLeft % minute) / kFrameRate);
    return text;
}

void Countdown::draw(Canvas& canvas) {
    const Element* on = button();
    if (!on || !state().play.gateOpen() || !shown) return;
    ImageDraw badge;
    badge.sprite = sprite;
    badge.x = on->x;
    badge.y = on->y;
    canvas.image(badge);
    TextStyle st = captionStyle(engine());
    st.color = kBlack;
    st.scale = 1.1;
    const std::string text = digits();
    // The black copy at 1.1 goes first so that it shows as a rim around the white digits.
    canvas.text(on->x, on->y, text, st);
    st.color = kWhite;
    st.scale = 1;
    canvas.text(on->x, on->y, text, st);
}

void Countdown::describe(FieldWriter& out) const {
    out.field("timer", timeLeft);
    out.field("verlo", shown ? 1 : 0);
}

// Looked up at each draw, so no pointer to a destroyed button is kept.
const Element* FreeHintCountdown::button() const { return game().first<FreeHintButton>(); }

const Element* ClueCountdown::button() const { return game().first<ClueButton>(); }

}  // namespace kv
