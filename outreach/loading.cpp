// The loading spinner.
#include "outreach/loading.h"

#include <cmath>

#include "content/interface_texts.h"
#include "widgets/button_captions.h"

namespace kv {

// Turns an image under a loading text and limits the wait: create starts a timer on the two feed
// screens, and timer then goes home. Destroying the spinner is how a page calls off that time-out.
void LoadingSpinner::create() {
    if (game().onScreen(Screen::dailyGame))
        startTimer(kGiveUp, seconds(5));
    else if (game().onScreen(Screen::moreGames))
        startTimer(kGiveUp, seconds(10));
}

// Eighteen steps make a full turn; 340 + 20 wraps to 0.
void LoadingSpinner::step() { angle = std::fmod(angle + 20, 360); }

void LoadingSpinner::draw(Canvas& canvas) {
    ImageDraw d;
    d.sprite = sprite;
    d.x = x;
    d.y = y;
    d.angle = angle;
    canvas.image(d);
    drawOutlinedText(canvas, game(), x, y - 48, interfaceText(game(), "text6"), "fntTitle", 2);
}

void LoadingSpinner::timer(int n) {
    if (n == kGiveUp) game().gotoScreen(Screen::home);
}

}  // namespace kv
