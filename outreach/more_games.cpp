// The more-games page and its scroller.
#include "outreach/more_games.h"

#include <algorithm>
#include <cmath>

#include "outreach/loading.h"
#include "widgets/caption_style.h"

namespace kv {

using namespace more_games;

namespace {
// Lays out the feed as rows on a tall page and shows the part the scroller has reached. The
// scroller turns pointer movement into top, the page's y at the screen's upper edge; draw
// subtracts it from each row's position, and releaseAnywhere adds it to the pointer to get back to
// page coordinates. The scroller is created when the list is ready, and until then viewTop gives
// 0.
constexpr double kW = kCanvasWidth;  // the view's width, which is the page's

int iconWidth(const Game& game) {
    const SpriteInfo* s = game.sprites().find("sPlay");
    // A missing sprite gives width 0, and then no release can hit an icon, as no distance is below
    // 0.
    return s ? s->width : 0;
}
int iconHeight(const Game& game) {
    const SpriteInfo* s = game.sprites().find("sPlay");
    return s ? s->height : 0;
}
}  // namespace

// Eight games give 1440 - 960 = 480; five give 900 - 960, which is held at 0, so a short list
// stays put.
double MoreGamesScroller::bound() const { return std::max(0.0, gameCount_ * kScrollPerGame - kViewHeight); }

void MoreGamesScroller::heldAnywhere() {
    const double now = engine().pointerY();
    if (now < 0) return;  // off the canvas
    // The page follows the pointer: moving up from 500 to 460 raises top by 40, within 0 and
    // bound().
    top = std::clamp(top + (lastY_ - now), 0.0, bound());
    lastY_ = now;
}

void MoreGamesPage::onLoaded() { game().create<MoreGamesScroller>(0, 0, feed().gameCount); }

double MoreGamesPage::viewTop() const {
    const MoreGamesScroller* v = game().first<MoreGamesScroller>();
    return v ? v->top : 0;
}

double MoreGamesPage::iconCentreX() const { return kW - kMargin - iconWidth(game()) / 2.0; }

// Must agree with the icon's place in draw: one 64 high spans 112 to 176 in row 0, so its centre
// is 144.
double MoreGamesPage::iconCentreY(int row) const { return kRowPitch * (row + 1) - iconHeight(game()) / 2.0; }

void MoreGamesPage::step() {
    // The spinner goes once a row is shown; from then on there is no time-out.
    if (loaded() && !shownEntries().empty()) game().destroyAll<LoadingSpinner>();
}

void MoreGamesPage::draw(Canvas& canvas) {
    const double top = viewTop();
    // Below the page's own fill the screen is the same colour, so a long list reads as one page.
    canvas.rect(Rect{0, 0, kW, static_cast<double>(kCanvasHeight)}, kPage, 1);
    canvas.rect(Rect{0, -top, kW, kCanvasHeight - top}, kPage, 1);
    if (!loaded()) return;
    const std::vector<const FeedEntry*> rows = shownEntries();
    const int w = iconWidth(game()), h = iconHeight(game());
    // The bands get a pass of their own before the rows, so that a description running past its
    // row is not painted over by the next band. Row 1's band spans 192 to 368, which leaves 16
    // above and below its picture at 208 to 352.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const double i = static_cast<double>(n);
        if (n % 2 == 1)
            canvas.rect(Rect{0, 16 + kRowPitch * i - top, kW, 16 + kRowPitch * (i + 1) - top}, kOffwhite, 1);
    }
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const FeedEntry& e = *rows[n];
        const double i = static_cast<double>(n), rowTop = kMargin + kRowPitch * i - top;
        const Rect picture{kMargin, rowTop, kMargin + kPicture, rowTop + kPicture};
        if (e.picture)
            canvas.picture(*e.picture, picture, 1);
        else
            canvas.rect(picture, Color{214, 214, 214, 255}, 1);  // not arrived, or failed

        TextStyle name = captionStyle(game(), "fntTitle", HAlign::Left, VAlign::Top);
        name.color = kName;
        name.outline = 0;
        canvas.text(kTextColumn, rowTop, e.name, name);
        // The name's measured height places the other texts. At 40, row 0's name spans 32 to 72,
        // the description starts at 88 and the price is centred at 52, level with the name.
        const double t = canvas.measure(e.name, name).height;

        TextStyle description = name;
        description.font = "fntDescription";
        description.color = kDescription;
        // Starting at 208, the text ends at least 96 short of the right edge.
        description.wrapWidth = static_cast<int>(kW - 304);
        // 1.25 x 26 is 32.5, which lround takes to 33.
        description.lineSpacing = static_cast<int>(std::lround(1.25 * kDescriptionPointSize));
        canvas.text(kTextColumn, 48 + kRowPitch * i + t - top, e.description, description);

        TextStyle price = name;
        price.font = "fntPrice";
        price.color = kBlues;
        price.halign = HAlign::Right;
        price.valign = VAlign::Middle;
        canvas.text(kW - kMargin, rowTop + t / 2, e.price, price);

        ImageDraw icon;
        icon.sprite = "sPlay";
        icon.x = kW - kMargin - w;
        icon.y = kRowPitch * (i + 1) - h - top;
        icon.tint = kGreens;
        canvas.image(icon);
    }
}

void MoreGamesPage::releaseAnywhere() {
    if (!loaded()) return;
    // With top at 176, a release at 144 on the screen is 320 on the page, the centre of row 1's
    // icon if that is 64 high.
    const double px = engine().pointerX(), py = engine().pointerY() + viewTop();
    // Used as the hit radius, so the area reaches half an icon's width beyond its sides.
    const double w = iconWidth(game());
    const std::vector<const FeedEntry*> rows = shownEntries();
    for (std::size_t n = 0; n < rows.size(); ++n)
        if (std::hypot(px - iconCentreX(), py - iconCentreY(static_cast<int>(n))) < w)
            game().device().openAddress(rows[n]->address);
}

}  // namespace kv
