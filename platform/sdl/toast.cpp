// Posting, receiving and drawing toasts.
#include "platform/sdl/toast.h"

#include <algorithm>

namespace kv::sdl {

namespace {
// Carries notices through SDL's event queue as heap strings and draws the latest one. The queued
// event owns its string until takeToast() moves the text out and deletes it; a failed push deletes
// it at once. A Toast keeps one text and its start time, so a new notice replaces the old and
// restarts the clock.
constexpr Uint64 kFadeMs = 300;

Uint32 toastEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}
}  // namespace

void postToast(const std::string& text) {
    if (toastEvent() == static_cast<Uint32>(-1)) return;
    SDL_Event ev{};
    ev.type = toastEvent();
    ev.user.data1 = new std::string(text);
    if (SDL_PushEvent(&ev) != 1) delete static_cast<std::string*>(ev.user.data1);
}

bool takeToast(const SDL_Event& ev, std::string& text) {
    if (ev.type != toastEvent() || toastEvent() == static_cast<Uint32>(-1)) return false;
    auto* owned = static_cast<std::string*>(ev.user.data1);
    text = std::move(*owned);
    delete owned;
    return true;
}

void dropQueuedToasts() {
    SDL_Event ev;
    std::string ignored;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, toastEvent(), toastEvent()) == 1) takeToast(ev, ignored);
}

void Toast::show(std::string text, Uint64 nowMs) {
    text_ = std::move(text);
    shownAt_ = nowMs;
}

void Toast::draw(SdlCanvas& canvas, const FontSpec& font, Uint64 nowMs) const {
    if (!visible(nowMs) || font.size <= 0) return;
    // visible() has made sure that this cannot wrap below zero. With 150 ms left, fade is 0.5.
    Uint64 left = shownAt_ + kShowMs - nowMs;
    double fade = left < kFadeMs ? static_cast<double>(left) / kFadeMs : 1.0;
    TextStyle style;
    style.font = font.name;
    // Cancels the font's own size, so notices are 24 units in any font.
    style.scale = 24.0 / font.size;
    style.wrapWidth = 460;
    style.alpha = fade;
    const double x = kCanvasWidth / 2.0, y = kCanvasHeight - 110.0, pad = 16;
    TextSize size = canvas.measure(text_, style);
    Rect box{x - size.width / 2 - pad, y - size.height / 2 - pad, x + size.width / 2 + pad, y + size.height / 2 + pad};
    canvas.roundedRect(box, pad, Color{30, 30, 30, 255}, 0.85 * fade);
    canvas.text(x, y, text_, style);
}

}  // namespace kv::sdl
