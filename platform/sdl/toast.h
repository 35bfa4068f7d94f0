// Short notices shown over the game for two seconds ("Copied to the
// clipboard"). Any part of the program may post one through SDL's event
// queue, so the device services need no link to the window; the window picks
// them up while pumping events and draws the newest on top of the frame.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/sdl_canvas.h"

namespace kv::sdl {

void postToast(const std::string& text);
// Takes the text out of a posted toast event; false if ev is not one.
bool takeToast(const SDL_Event& ev, std::string& text);
// Frees toasts still waiting in the queue when the window closes.
void dropQueuedToasts();

class Toast {
public:
    void show(std::string text, Uint64 nowMs);
    void draw(SdlCanvas& canvas, const FontSpec& font, Uint64 nowMs) const;
    bool visible(Uint64 nowMs) const { return !text_.empty() && nowMs < shownAt_ + kShowMs; }

private:
    static constexpr Uint64 kShowMs = 2000;
    std::string text_;
    Uint64 shownAt_ = 0;
};

}  // namespace kv::sdl
