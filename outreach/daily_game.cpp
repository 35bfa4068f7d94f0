// The daily-game page.
#include "outreach/daily_game.h"

#include "outreach/loading.h"
#include "widgets/button_captions.h"

namespace kv {

// Shows the featured game and acts on a release over its badge or the exit corner. Drawing and
// input wait for loaded(), which FeedPage sets while handling picture replies. step goes home when
// the feed names this game itself, and otherwise removes the spinner, and its time-out with it,
// once an entry can be shown.
void DailyGamePage::step() {
    // The featured game is this one: nothing to show.
    if (ownEntryIndex()) game().gotoScreen(Screen::home);
    // The spinner goes once the game is shown; from then on there is no time-out.
    if (loaded() && !shownEntries().empty()) game().destroyAll<LoadingSpinner>();
}

void DailyGamePage::draw(Canvas& canvas) {
    if (!loaded()) return;
    for (const FeedEntry* e : shownEntries()) {
        ImageDraw d;
        d.sprite = "spr_fondon";
        canvas.image(d);
        d.sprite = "spr_exit";
        d.x = d.y = 35;
        canvas.image(d);
        d.sprite = "spr_gplay";
        d.x = 290;
        d.y = 760;
        d.xscale = d.yscale = 1.5;
        canvas.image(d);
        if (e->picture) {
            const double w = 1.5 * e->picture->width, h = 1.5 * e->picture->height;
            const double left = (kCanvasWidth - w) / 2;
            canvas.picture(*e->picture, Rect{left, 200, left + w, 200 + h}, 1);
        }
        drawOutlinedText(canvas, game(), 290, 130, e->name, "font5", 4);
    }
}

void DailyGamePage::releaseAnywhere() {
    if (!loaded()) return;
    const double px = engine().pointerX(), py = engine().pointerY();
    // The area is centred on the badge drawn at 290, 760: 145 either way across and 46 up and
    // down. Move the two together.
    if (714 < py && py < 806 && 145 < px && px < 435) {
        for (const FeedEntry* e : shownEntries()) game().device().openAddress(e->address);
        // Leaves through timer one frame after the address is opened.
        startTimer(kLeave, 1);
    } else if (px >= 0 && px < 70 && py >= 0 && py < 70) {
        state().back.clear();
        game().gotoScreen(Screen::home);
    }
}

void DailyGamePage::timer(int n) {
    if (n == kLeave) game().gotoScreen(Screen::home);
}

}  // namespace kv
