// The standard button: shrinks while pressed, acts only when the press is
// released inside its box, clicks, and performs its action a few frames
// later. Every tappable element of the game builds on it; the variants are
// small differences set in the derived button's constructor.
#pragma once
#include <string>

#include "core/game.h"

namespace kv {

class StandardButton : public Obj {
public:
    void create() override;
    void press() override;
    void release() override;
    void leave() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;

    // Whether the pointer is strictly inside the hit box.
    bool pointerInside() const;
    // A key standing in for the pointer: its press and release act as a
    // press and release inside the box would, where a tap could reach the
    // button (shown), so the press shows while the key is down.
    void pressByKey();
    void releaseByKey();

    bool pressed = false;  // go in dumps (see keepsPressed)
    // The hit box around the position, as half its width and height.
    double hitHalfWidth = 0, hitHalfHeight = 0;

    static constexpr int kActionTimer = 0;

protected:
    // What the button does when its timer fires (or at the release itself
    // for buttons with a count of 0).
    virtual void action() {}
    // Variants hook in here: a pressed look and the look at rest.
    virtual void onPressed() {}
    virtual void onRestored() {}
    // Extra conditions a button sets on taking a press or a release.
    virtual bool acceptsPress() const { return true; }
    virtual bool acceptsRelease() const { return true; }
    // After a completed press, once the click is played and the timer started.
    virtual void onReleased() {}

    int timerCount = 5;             // frames from release to action; 0 acts at the release
    bool gated = false;             // ignores press and release while the play gate is closed
    bool gatedLeave = false;        // ignores leaving too while the gate is closed
    bool fixedBox = false;          // the hit box set by the button, not taken from an image
    bool pressAlwaysTaken = false;  // a press inside counts even while already pressed
    bool keepsPressed = false;      // a release inside acts but leaves it pressed
    bool silent = false;            // no click, no timer: press and release only change the scale
    std::string hitImage;           // the image the box is taken from; "" for the button's own
    double pressedScale = 0.9;

private:
    // A press or release that reached the button, from the pointer or a key.
    void takePress();
    void takeRelease();
};

}  // namespace kv
