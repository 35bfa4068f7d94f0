// The base of everything on a screen: position, look, timers and the events
// the engine sends each frame.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace kv {

class Engine;
struct HttpReply;
struct AdEvent;

// A number as state dumps and saves show it: whole numbers without a
// decimal point, others with up to four significant digits.
std::string formatNumber(double value);

// Receives an element's main fields for state dumps ("c=A", "csel=").
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void field(const char* name, const std::string& value) = 0;
    void field(const char* name, double value);
    void field(const char* name, int value) { field(name, static_cast<double>(value)); }
};

class Element {
public:
    static constexpr int kTimers = 12;

    virtual ~Element() = default;
    // The game's name for this kind of element, as used in state dumps.
    virtual const char* kind() const = 0;

    virtual void create() {}
    virtual void step() {}
    virtual void draw(Canvas& canvas);
    virtual void timer(int n) { (void)n; }
    virtual void press() {}
    virtual void release() {}
    virtual void leave() {}
    virtual void held() {}
    virtual void pressAnywhere() {}
    virtual void releaseAnywhere() {}
    virtual void heldAnywhere() {}
    virtual void keyPressed(int key) { (void)key; }
    virtual void keyReleased(int key) { (void)key; }
    // Text typed at a keyboard (UTF-8, one or more characters).
    virtual void textTyped(const std::string& text) { (void)text; }
    virtual void httpReply(const HttpReply& reply) { (void)reply; }
    virtual void adEvent(const AdEvent& event) { (void)event; }
    virtual void describe(FieldWriter& out) const { (void)out; }

    // Draws the element's sprite at its frame, scale and opacity.
    void drawSelf(Canvas& canvas) const;
    // The sprite's rectangle at the current scale around the position; empty
    // when the element has no sprite.
    Rect bounds() const;
    int spriteWidth() const;
    int spriteHeight() const;
    int frameCount() const;

    // A one-shot timer: fires `frames` frames from now (1: in the next frame).
    // Starting a running timer restarts it; frames <= 0 stops it.
    void startTimer(int n, int frames);
    bool timerRunning(int n) const { return timers_.at(n) > 0; }
    int timerLeft(int n) const { return timers_.at(n); }

    void destroy();
    bool alive() const { return alive_; }
    std::uint64_t serial() const { return serial_; }
    Engine& engine() { return *engine_; }
    const Engine& engine() const { return *engine_; }

    double x = 0, y = 0;
    double scale = 1;
    double alpha = 1;
    int depth = 0;            // drawing order: lower numbers draw on top
    bool visible = true;      // hidden: not drawn, no pointer events of its own
    bool active = true;       // inactive: no events at all, not drawn
    bool persistent = false;  // survives screen changes and restarts
    std::string sprite;
    int frame = 0;
    Color tint = kWhite;

private:
    friend class Engine;
    Engine* engine_ = nullptr;
    std::array<int, kTimers> timers_{};
    std::uint64_t serial_ = 0;
    unsigned due_ = 0;  // timers that reached zero this frame and have yet to fire
    bool alive_ = true;
    bool hovered_ = false;
};

// Declares the game's name of an element kind.
#define KV_KIND(name) \
    const char* kind() const override { return name; }

}  // namespace kv
