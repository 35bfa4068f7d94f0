// The countdowns of locked hint buttons: the seconds left within the
// current minute, shown on a tap while the button is locked.
#pragma once
#include "core/game.h"

namespace kv {

class Countdown : public Obj {
public:
    void step() override;
    void timer(int n) override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override;
    // Shows or hides the countdown from the next frame on.
    void flipSoon() { startTimer(kFlip, 1); }
    // The two digits it shows now.
    std::string digits() const;

    int timeLeft = 0;    // the countdown's timer, in frames (dumped as "timer")
    bool shown = false;  // verlo in dumps

protected:
    explicit Countdown(int frames) : timeLeft(frames) { sprite = "spr_timer"; }
    // The button it is drawn on; nullptr when that button is gone.
    virtual const Element* button() const = 0;

private:
    static constexpr int kFlip = 0;
};

// The free letter hint's countdown.
class FreeHintCountdown : public Countdown {
public:
    KV_KIND("obj_timer2")
    explicit FreeHintCountdown(int frames = seconds(10)) : Countdown(frames) {}

protected:
    const Element* button() const override;
};

// The clue button's countdown.
class ClueCountdown : public Countdown {
public:
    KV_KIND("obj_timer")
    explicit ClueCountdown(int frames = seconds(30)) : Countdown(frames) {}

protected:
    const Element* button() const override;
};

}  // namespace kv
