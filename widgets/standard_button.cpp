// The standard button's press, release, leave and timer pattern.
#include "widgets/standard_button.h"

namespace kv {

void StandardButton::create() {
    if (fixedBox) return;
    const SpriteInfo* s = game().sprites().find(hitImage.empty() ? sprite : hitImage);
    // The box is 90% of the image: a width of 200 gives a half-width of 90. If no sprite is found
    // both halves are 0, and the strict comparisons in pointerInside() then fail for every pointer
    // position.
    hitHalfWidth = s ? s->width * 0.9 / 2 : 0;
    hitHalfHeight = s ? s->height * 0.9 / 2 : 0;
}

bool StandardButton::pointerInside() const {
    const double px = engine().pointerX(), py = engine().pointerY();
    return x - hitHalfWidth < px && px < x + hitHalfWidth && y - hitHalfHeight < py && py < y + hitHalfHeight;
}

void StandardButton::press() {
    if (pointerInside()) takePress();
}

void StandardButton::pressByKey() {
    if (visible) takePress();
}

void StandardButton::takePress() {
    if (gated && !state().play.gateOpen()) return;
    if (!acceptsPress()) return;
    if (pressed && !pressAlwaysTaken) return;
    pressed = true;
    scale = pressedScale;
    onPressed();
}

void StandardButton::release() {
    if (pointerInside()) takeRelease();
}

void StandardButton::releaseByKey() {
    if (visible) takeRelease();
}

void StandardButton::takeRelease() {
    if (gated && !state().play.gateOpen()) return;
    if (!pressed || !acceptsRelease()) return;
    // With keepsPressed set, a later release can act again without a new press.
    if (!keepsPressed) pressed = false;
    scale = 1;
    onRestored();
    // A silent button stops here, so neither action() nor onReleased() runs from its release.
    if (silent) return;
    game().playSound("sound_button");
    if (timerCount > 0)
        startTimer(kActionTimer, timerCount);
    else
        action();
    // With a timerCount of 0 this runs after action(); otherwise the action is still waiting on
    // its timer.
    onReleased();
}

void StandardButton::leave() {
    if (gatedLeave && !state().play.gateOpen()) return;
    scale = 1;
    // A later release is then ignored until a new press is taken, but an action timer already
    // started is not stopped.
    pressed = false;
    onRestored();
}

void StandardButton::timer(int n) {
    if (n == kActionTimer) action();
}

void StandardButton::describe(FieldWriter& out) const {
    out.field("go", pressed ? 1 : 0);
    out.field("scale", scale);
}

}  // namespace kv
