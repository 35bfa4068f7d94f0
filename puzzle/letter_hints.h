// Letter hints: revealLetter (the game's GAME_hint) reveals one letter of
// the answer; the hint buttons give it for free on a growing cool-down or for
// a credit, and pulse twice to draw the eye when the player has been idle.
#pragma once
#include <optional>
#include <string>

#include "puzzle/dancer.h"

namespace kv {

// Reveals one letter in a random slot that is empty or wrong: the letter
// leaves the tile grid (or, when no tile carries it, every slot holding it
// wrongly is emptied), a wrong letter in the slot goes back to where its
// tile stood, and the slot shows the letter for good. Returns the letter;
// nothing while play is closed or when no slot is left to reveal.
std::optional<std::string> revealLetter(Game& game);

// How the members of the hint-button family differ.
struct HintFamily {
    int unlockFirst = 0;                     // frames locked after set-up
    int cooldownGrowth = 0;                  // frames added to the cool-down at every use
    int pulseRepeat = 0;                     // frames between double beats
    bool repeatsWhileAvailableOnly = false;  // the double beat comes again only while unlocked
    bool idleTimer = false;                  // a press anywhere sets an idle timer; otherwise it postpones the pulse
    int anywhereFrames = 0;                  // the idle timer, or how far the pulse is postponed
    bool anywhereNeedsOpenPlay = false;      // a press anywhere counts only while play is open
    bool countdown = false;                  // a FreeHintCountdown with the cool-down shows at set-up and every use
    bool paid = false;                       // pulses first 10 s after set-up, not at its unlocks
};

class HintButton : public SettlingDancer {
public:
    void create() override;
    void timer(int n) override;
    void press() override;
    void pressAnywhere() override;
    void describe(FieldWriter& out) const override;

    int cooldown = 0;    // helpt in dumps: the current cool-down, in frames
    bool locked = true;  // calling in dumps
    int beatPhase = 1;   // the game's tete: attention pulse 1 growing, 2 shrinking
    int beatsDone = 0;   // the game's tito: beats done in the current double beat

    static constexpr int kUnlock = 0, kPulse = 1, kIdle = 2;

protected:
    explicit HintButton(const HintFamily& family) : family_(family) {}
    void lock(int frames);

private:
    void use();
    void pulseStep();
    void flipCountdown();
    const HintFamily& family_;
};

// The free letter hint: 10 s locked, then 20 s, 30 s... within one visit.
class FreeHintButton : public HintButton {
public:
    KV_KIND("btn_call2")
    FreeHintButton();
    void timer(int n) override;

private:
    bool balloonChecked_ = false;
};

// The paid letter hint: one credit a letter, the prize's deduction refunded;
// without a credit it opens the credits dialog.
class PaidHintButton : public HintButton {
public:
    KV_KIND("btn_callv4vc")
    PaidHintButton();
    void press() override;
    void draw(Canvas& canvas) override;
};

}  // namespace kv
