// Clue button and popup.
#include "puzzle/clue_hint.h"

#include "content/interface_texts.h"
#include "content/text_case.h"
#include "content/word_tables.h"
#include "core/draw_order.h"
#include "puzzle/hint_countdown.h"
#include "widgets/button_captions.h"
#include "widgets/caption_style.h"
#include "widgets/effects.h"

namespace kv {

// The unlock timer and the countdown start from the same unlockWait, so the digits run out as the
// button unlocks.
void ClueButton::create() {
    StandardButton::create();
    locked = true;
    frame = 0;
    startTimer(kUnlock, unlockWait);
    game().create<ClueCountdown>(0, 0, unlockWait);
}

void ClueButton::timer(int n) {
    StandardButton::timer(n);
    if (n != kUnlock) return;
    locked = false;
    frame = 1;
}

// While locked, a tap shows or hides the countdown instead of reaching StandardButton::press.
void ClueButton::press() {
    if (!state().play.gateOpen()) return;
    if (!locked) {
        StandardButton::press();
    } else if (Countdown* c = game().first<ClueCountdown>()) {
        c->flipSoon();
    }
}

// The popup is created before the OK button, which takes its position and depth from it; that
// depth falls between popup and backdrop. Closing the gate keeps press from opening a second
// popup.
void ClueButton::action() {
    Game& game = this->game();
    auto* dim = game.create<Backdrop>(0, 0);
    auto* popup = game.createAt<CluePopup>(kCentreX, 480, dim->depth - 2);
    game.createAt<ClueCloseButton>(kCentreX, popup->y + 213, popup->depth + 1);
    state().back.open(BackState::cluePopup, closeCluePopup);
    state().play.closeGate();
}

void ClueButton::describe(FieldWriter& out) const {
    StandardButton::describe(out);
    out.field("calling", locked ? 1 : 0);
}

void CluePopup::create() {
    clue = upperCase(levelClue(game(), state().progress.chosenCategory(), state().progress.level()));
}

void CluePopup::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawOutlinedText(canvas, game(), x, y - 214, interfaceText(game(), "text30"), "font5");
    // The clue fills the plate's body below the title band: as large as it
    // goes while it wraps within the body, in the dialogs' ink.
    TextStyle st = captionStyle(game(), "font4");
    st.color = kDialogInk;
    st.lineSpacing = 30;
    for (st.scale = kClueLargest; st.scale > 1; st.scale -= 0.05) {
        // The wrap width is in unscaled units: at scale 1.3 the text wraps at 380 / 1.3 = 292,
        // which fills 380 once enlarged.
        st.wrapWidth = static_cast<int>(kClueRoomWidth / st.scale);
        if (canvas.measure(clue, st).height <= kClueRoomHeight) break;
    }
    // The steps of 0.05 can end below 1 when no larger size fits. The wrap width is then worked
    // out again for the final scale.
    if (st.scale < 1) st.scale = 1;
    st.wrapWidth = static_cast<int>(kClueRoomWidth / st.scale);
    canvas.text(x, y + kClueBodyDy, clue, st);
}

void ClueCloseButton::action() {
    closeCluePopup(game());
    destroy();
}

// Shared by the OK button and the back handler set in ClueButton::action, so both ways out reopen
// the gate that action closed.
void closeCluePopup(Game& game) {
    game.destroyAll<Backdrop>();
    game.destroyAll<CluePopup>();
    game.destroyAll<ClueCloseButton>();
    game.state.play.openGate();
    game.state.back.toScreen();
}

}  // namespace kv
