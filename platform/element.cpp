// Element basics: drawing itself, its bounds and its timers.
#include "platform/element.h"

#include <cmath>
#include <cstdio>

#include "platform/engine.h"

namespace kv {

// Supplies what the engine needs from an element each frame: a plain sprite draw, the rectangle
// that pointer hits are tested against, and countdowns that Engine::runTimers decrements and
// fires. Sprite sizes come from the engine's catalog, so with a sprite set they can be asked for
// from create() on, not in a constructor.
std::string formatNumber(double value) {
    char buf[32];
    // A value such as -0.000001 rounds to negative zero; swapping in 0.0 prints "0" instead of
    // "-0".
    if (std::fabs(value - std::round(value)) < kEpsilon)
        std::snprintf(buf, sizeof buf, "%.0f", std::round(value) == 0 ? 0.0 : std::round(value));
    else
        std::snprintf(buf, sizeof buf, "%.4g", value);
    return buf;
}

void FieldWriter::field(const char* name, double value) { field(name, formatNumber(value)); }

void Element::draw(Canvas& canvas) { drawSelf(canvas); }

void Element::drawSelf(Canvas& canvas) const {
    if (sprite.empty()) return;
    ImageDraw d;
    d.sprite = sprite;
    d.frame = frame;
    d.x = x;
    d.y = y;
    d.xscale = d.yscale = scale;
    d.alpha = alpha;
    d.tint = tint;
    canvas.image(d);
}

Rect Element::bounds() const {
    const SpriteInfo* s = sprite.empty() ? nullptr : engine_->sprites().find(sprite);
    // An unknown sprite gives a zero-area rectangle, which contains no point, so the pointer never
    // hits it.
    if (!s) return Rect{x, y, x, y};
    return Rect{x - s->originX * scale, y - s->originY * scale, x + (s->width - s->originX) * scale,
                y + (s->height - s->originY) * scale};
}

int Element::spriteWidth() const {
    const SpriteInfo* s = sprite.empty() ? nullptr : engine_->sprites().find(sprite);
    return s ? s->width : 0;
}

int Element::spriteHeight() const {
    const SpriteInfo* s = sprite.empty() ? nullptr : engine_->sprites().find(sprite);
    return s ? s->height : 0;
}

int Element::frameCount() const {
    const SpriteInfo* s = sprite.empty() ? nullptr : engine_->sprites().find(sprite);
    return s ? s->frameCount() : 0;
}

void Element::startTimer(int n, int frames) {
    timers_.at(n) = frames > 0 ? frames : 0;
    // Cancels an expiry already counted this frame but not yet fired, so a restarted or stopped
    // timer does not still go off.
    due_ &= ~(1u << n);
}

// Only marks the element; the engine's purge frees it later, keeping pointers in the running
// phase's snapshot valid.
void Element::destroy() { alive_ = false; }

}  // namespace kv
