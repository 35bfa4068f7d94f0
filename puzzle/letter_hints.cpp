// Letter hints and the hint-button family.
#include "puzzle/letter_hints.h"

#include <algorithm>
#include <vector>

#include "core/save_keys.h"
#include "puzzle/answer_board.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/hint_balloon.h"
#include "puzzle/hint_countdown.h"
#include "puzzle/win_panel.h"
#include "widgets/caption_style.h"

namespace kv {

namespace {
// Fields a member does not set stay off (0, false).
const HintFamily kFreeHint = [] {
    // The first wait is 10 s and use() adds 10 s each time, so the waits run 10, 20, 30 s and so
    // on.
    HintFamily f;
    f.unlockFirst = seconds(10);
    f.cooldownGrowth = seconds(10);
    f.pulseRepeat = seconds(10);
    f.repeatsWhileAvailableOnly = true;
    f.idleTimer = true;
    f.anywhereFrames = seconds(10);
    f.anywhereNeedsOpenPlay = true;
    f.countdown = true;
    return f;
}();

// Usable at once and never locked longer than the frame after a use.
const HintFamily kPaidHint = [] {
    HintFamily f;
    f.unlockFirst = 1;
    f.pulseRepeat = seconds(10);
    f.anywhereFrames = seconds(10);
    f.paid = true;
    return f;
}();

// From 1 the scale goes 1.06, 1.12 (past 1.1, so it turns), 1.06 and back to 1: four timer steps a
// beat.
constexpr double kBeatStep = 0.06;
}  // namespace

// Fills one random slot that is neither revealed nor right, and keeps the letters in play
// balanced: the letter is taken from a tile or from wrong slots, and whatever the slot held goes
// back as a tile. Returns nullopt, with nothing changed, when the gate is closed or no slot
// qualifies.
std::optional<std::string> revealLetter(Game& game) {
    GameState& g = game.state;
    if (!g.play.gateOpen()) return std::nullopt;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < g.play.slots().size(); ++i)
        if (auto* s = game.resolve<AnswerSlot>(g.play.slots()[i]);
            s && !s->revealed && s->placedLetter != s->rightLetter)
            candidates.push_back(i);
    if (candidates.empty()) return std::nullopt;
    const std::size_t pick =
        candidates[static_cast<std::size_t>(game.random().below(static_cast<int>(candidates.size())))];
    // The filter above has just resolved this serial and nothing has been destroyed since, so the
    // result can be dereferenced.
    AnswerSlot& target = *game.resolve<AnswerSlot>(g.play.slots()[pick]);
    const std::string letter = target.rightLetter;

    LetterTile* tile = nullptr;
    game.each<LetterTile>([&](LetterTile& t) {
        if (!tile && t.letter == letter) tile = &t;
    });
    if (tile) {
        tile->destroy();
    } else {
        // The letter is on no tile: it sits wrongly in other slots, and they all give it up.
        for (std::uint64_t serial : g.play.slots())
            if (auto* s = game.resolve<AnswerSlot>(serial); s && s->placedLetter == letter && s->rightLetter != letter)
                s->placedLetter.clear();
    }
    // This must come before the slot is overwritten, or its old letter would be lost. A slot that
    // needs A but holds B gets a B tile at its tileX, tileY and then takes the A.
    if (!target.placedLetter.empty()) {
        auto* back = game.create<LetterTile>(target.tileX, target.tileY);
        back->letter = target.placedLetter;
        target.placedLetter.clear();
    }
    target.placedLetter = letter;
    target.revealed = true;
    target.inflate();
    game.each<HintBalloon>([](HintBalloon& b) { b.close(); });
    g.play.markHint(g.progress.category(), pick);
    // The win check comes last, once the slot is filled and the hint is marked.
    checkForWin(game);
    return letter;
}

// The countdown is created after lock(), which sets the cooldown it is given. A paid button needs
// its pulse started here, because its unlock does not start one.
void HintButton::create() {
    beatsDone = 0;
    beatPhase = 1;
    lock(family_.unlockFirst);
    if (family_.paid)
        startTimer(kPulse, seconds(10));
    else if (family_.countdown)
        game().create<FreeHintCountdown>(0, 0, cooldown);
}

// The wait is kept in cooldown so that use() can lengthen it from there.
void HintButton::lock(int frames) {
    cooldown = frames;
    locked = true;
    frame = 0;
    startTimer(kUnlock, cooldown);
}

void HintButton::timer(int n) {
    switch (n) {
        case kUnlock:
            locked = false;
            frame = 1;
            if (!family_.paid) startTimer(kPulse, 1);
            return;
        case kPulse:
            pulseStep();
            return;
        case kIdle:
            if (!locked) startTimer(kPulse, 1);
            return;
        default:
            return;
    }
}

// Each call moves the scale one step and schedules the next. A pulse is two beats, counted by
// beatsDone, followed by a wait of pulseRepeat; with repeatsWhileAvailableOnly a locked button
// schedules no further pulse.
void HintButton::pulseStep() {
    // A closed gate stops the pulse where it is, until something schedules it again.
    if (!state().play.gateOpen()) return;
    if (beatPhase == 1) {
        scale += kBeatStep;
        // The tolerance keeps rounding in the summed steps from adding or dropping a step at the
        // turning points.
        if (scale >= 1.1 - kEpsilon) beatPhase = 2;
        startTimer(kPulse, 1);
        return;
    }
    scale -= kBeatStep;
    if (scale > 1 + kEpsilon) {
        startTimer(kPulse, 1);
        return;
    }
    scale = 1;
    beatPhase = 1;
    if (beatsDone == 0) {
        beatsDone = 1;
        startTimer(kPulse, 1);
        return;
    }
    beatsDone = 0;
    if (!family_.repeatsWhileAvailableOnly || !locked) startTimer(kPulse, family_.pulseRepeat);
}

void HintButton::press() {
    if (!state().play.gateOpen()) return;
    if (!locked)
        use();
    else
        flipCountdown();
}

void HintButton::use() {
    // Locking first updates cooldown, so the new countdown gets the longer wait: after the first
    // use, 10 + 10 = 20 s.
    lock(cooldown + family_.cooldownGrowth);
    if (family_.countdown) game().create<FreeHintCountdown>(0, 0, cooldown);
    revealLetter(game());
    game().playSound("sound_correct2");
    startTimer(kPulse, 0);
}

void HintButton::flipCountdown() {
    if (!family_.countdown) return;
    if (Countdown* c = game().first<FreeHintCountdown>()) c->flipSoon();
}

// A tap anywhere puts the reminder pulse off until at least anywhereFrames from now; a timer with
// more time left is not shortened. With idleTimer the wait runs on kIdle, which starts a pulse if
// the button is unlocked by then; otherwise the pulse timer itself is pushed back.
void HintButton::pressAnywhere() {
    if (family_.anywhereNeedsOpenPlay && !state().play.gateOpen()) return;
    const int timer = family_.idleTimer ? kIdle : kPulse;
    if (timerLeft(timer) < family_.anywhereFrames) startTimer(timer, family_.anywhereFrames);
}

void HintButton::describe(FieldWriter& out) const {
    out.field("helpt", cooldown);
    out.field("calling", locked ? 1 : 0);
    out.field("scale", scale);
}

FreeHintButton::FreeHintButton() : HintButton(kFreeHint) { sprite = "btn_call2"; }

// The base class runs first, so the button is already unlocked when the balloon is considered. The
// check is spent even if the gate is closed at that moment; later unlocks do not repeat it.
void FreeHintButton::timer(int n) {
    HintButton::timer(n);
    if (n != kUnlock || balloonChecked_) return;
    // The first unlock of a visit points a new player at the free letter,
    // unless one has been revealed already.
    balloonChecked_ = true;
    const GameState& g = state();
    const auto& marks = g.play.hintMarks(g.progress.category());
    if (!g.play.gateOpen() || !HintBalloon::shownAtLevel(g.progress.level())) return;
    if (std::find(marks.begin(), marks.end(), 1) != marks.end()) return;
    // HintBalloon draws its text 65 below its own y, which brings the text level with the button.
    game().create<HintBalloon>(x + 184, y - 65);
}

PaidHintButton::PaidHintButton() : HintButton(kPaidHint) { sprite = "btn_callv4vc"; }

void PaidHintButton::press() {
    GameState& g = state();
    if (!g.play.gateOpen()) return;
    // The lock is tested first, so a tap in the locked frame after a use spends no credit.
    if (!locked && g.progress.spendCredit()) {
        g.play.addHintRefund(kHintCost);
        lock(1);
        revealLetter(game());
        game().playSound("sound_correct2");
        startTimer(kPulse, 0);
        // The credits are read after revealLetter and its win check, so the saved number includes
        // any change made there.
        game().save().write(save_keys::kGlobals, save_keys::kCredits, g.progress.credits());
        return;
    }
    // No credit, or in the frame after a use.
    openCreditsDialog(game(), CreditsQuestion::noCreditLeft);
}

// The count is read at every draw, so a spent credit shows at the next one.
void PaidHintButton::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = captionStyle(engine(), "fntTitle");
    st.color = kBlack;
    canvas.text(x, y, std::to_string(state().progress.credits()), st);
}

}  // namespace kv
