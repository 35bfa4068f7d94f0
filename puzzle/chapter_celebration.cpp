// Chapter celebration.
#include "puzzle/chapter_celebration.h"

#include <algorithm>
#include <cmath>

#include "content/interface_texts.h"
#include "core/draw_order.h"
#include "widgets/button_captions.h"
#include "widgets/caption_style.h"

namespace kv {

namespace {
constexpr double kGravity = 0.32;
constexpr double kGoldenAngle = 2.399963229728653;  // spreads the stars evenly without the game's random numbers
constexpr int kPopFrames = 12;
}  // namespace

void ChapterCelebration::create() {
    // The stars fly from where the element stands: the finished chapter's card.
    stars_.clear();
    for (int i = 0; i < kStars; ++i) {
        const double a = i * kGoldenAngle;
        // The fraction of i * 0.618034 lies in [0, 1), so speeds run from 7 to just under 12 units
        // a frame; star 1 gets 7 + 5 * 0.618 = 10.09.
        const double speed = 7 + 5 * std::fmod(i * 0.618034, 1.0);
        const double spin = (i % 2 ? 1.0 : -1.0) * (4 + i % 5);  // degrees a frame, either way
        // The 4 taken off the vertical speed tilts the burst upwards, since y grows downwards;
        // kGravity then bends the paths back down.
        stars_.push_back(Star{x, y, speed * std::cos(a), speed * std::sin(a) - 4, spin, i * 37.0,
                              0.45 + 0.35 * std::fmod(i * 0.381966, 1.0)});
    }
    frames_ = 0;
    game().playSound("sound_victory");
}

void ChapterCelebration::step() {
    ++frames_;
    for (Star& s : stars_) {
        s.x += s.vx;
        s.y += s.vy;
        s.vy += kGravity;
        s.angle += s.spin;
    }
}

const char* ChapterCelebration::titleKey() const {
    return state().progress.levelsSolved(0) >= kLevels ? "gameComplete" : "chapterComplete";
}

void ChapterCelebration::draw(Canvas& canvas) {
    if (frames_ < kStarFrames) {
        // Stars stay opaque through frame 60, then lose a thirtieth a frame: at frame 75 the alpha
        // is 15 / 30 = 0.5.
        const double fade = std::clamp((kStarFrames - frames_) / 30.0, 0.0, 1.0);
        for (const Star& s : stars_) {
            ImageDraw d;
            d.sprite = "spr_star";
            d.x = s.x;
            d.y = s.y;
            d.xscale = d.yscale = s.size;
            d.angle = s.angle;
            d.alpha = fade;
            canvas.image(d);
        }
    }
    // The title pops in: from half size past full and back.
    const double t = std::min(1.0, frames_ / static_cast<double>(kPopFrames));
    // At t = 1 the curve gives 0.5 + 0.65 - 0.15 = 1, so it meets the resting size without a jump;
    // its peak, near frame 10, is about 1.02.
    const double pop = t < 1 ? 0.5 + 0.65 * std::sin(t * M_PI * 0.5) - 0.15 * t * t : 1;
    const std::string& title = interfaceText(game(), titleKey());
    TextStyle st = captionStyle(game(), "font5");
    st.outline = 4;
    // The outline adds its width on both sides, so st.outline must match the 4 passed to
    // drawOutlinedText. A title 575 wide is scaled by 460 / 575 = 0.8.
    const double width = canvas.measure(title, st).width + 2 * st.outline;
    const double fit = width > kTitleRoom ? kTitleRoom / width : 1;
    drawOutlinedText(canvas, game(), kCentreX, kTitleY, title, "font5", 4, fit * pop, std::min(1.0, t * 2));
}

void ChapterCelebration::describe(FieldWriter& out) const { out.field("title", titleKey()); }

}  // namespace kv
