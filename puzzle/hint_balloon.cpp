// Hint balloon.
#include "puzzle/hint_balloon.h"

#include "content/interface_texts.h"
#include "widgets/caption_style.h"

namespace kv {

namespace {
constexpr int kClose = 0;
// The body (218 wide, right of the tail) less a tenth of the balloon on each side.
constexpr double kTextRoom = 170;
}  // namespace

HintBalloon::HintBalloon() {
    sprite = "hud_baloon_call";
    frame = kTextFrame;
}

void HintBalloon::create() {
    WinBalloon::create();
    message = interfaceText(game(), "hintBalloon");
    startTimer(kClose, seconds(9));
}

void HintBalloon::step() {
    if (!state().play.gateOpen()) close();
    WinBalloon::step();
}

void HintBalloon::timer(int n) {
    if (n == kClose) close();
}

void HintBalloon::release() { close(); }

void HintBalloon::close() {
    if (closing) return;
    closing = true;
    inflate();
}

void HintBalloon::draw(Canvas& canvas) {
    drawSelf(canvas);
    if (frame != kTextFrame) return;
    TextStyle st = captionStyle(engine(), "fntDescription");
    st.color = kBlack;
    st.alpha = alpha;
    st.scale = 1;
    // Long words (German) shrink to stay inside the balloon.
    const double width = canvas.measure(message, st).width;
    st.scale = scale * (width > kTextRoom ? kTextRoom / width : 1);
    canvas.text(x - 8, y + 65, message, st);
}

}  // namespace kv
