// Clue button and popup.
#include "puzzle/clue_hint.h"

#include "content/interface_texts.h"
#include "content/text_case.h"
#include "content/word_tables.h"
#include "core/layers.h"
#include "puzzle/hint_countdown.h"
#include "screens/button_captions.h"
#include "screens/effects.h"

namespace kv {

// Locks the clue button for helpt frames and starts a countdown of the same length, so both run
// out together. A press while locked only toggles that countdown; once unlocked, it goes through
// StandardButton to action, which opens the popup and closes play until closeCluePopup runs.
void btn_call::create() {
    StandardButton::create();
    calling = 1;
    frame = 0;
    startTimer(kUnlock, helpt);
    game().create<obj_timer>(0, 0, helpt);
}

void btn_call::timer(int n) {
    StandardButton::timer(n);
    if (n != kUnlock) return;
    calling = 0;
    frame = 1;
}

void btn_call::press() {
    if (G().Gcanplay != 1) return;
    if (calling == 0) {
        StandardButton::press();
    } else if (Countdown* c = game().first<obj_timer>()) {
        c->flipSoon();
    }
}

void btn_call::action() {
    Game& game = this->game();
    auto* dim = game.create<obj_watch_fondo>(0, 0);
    // The popup comes first because the OK button takes its place from it. With the backdrop at
    // depth d, the popup gets d - 2 and the button d - 1.
    auto* popup = game.createAt<obj_pista>(kCentreX, 480, dim->depth - 2);
    game.createAt<obj_ok>(kCentreX, popup->y + 213, popup->depth + 1);
    G().back = 5;
    G().Gcanplay = 0;
}

void btn_call::describe(FieldWriter& out) const {
    StandardButton::describe(out);
    out.field("calling", calling);
}

// The clue is looked up once, for the category and level current at opening.
void obj_pista::create() { txt = upperCase(DB_query2(game(), G().Gtgcat, G().levelCounter())); }

void obj_pista::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawOutlinedText(canvas, game(), x, y - 214, interfaceText(game(), "text30"), "font5");
    drawPopupText(canvas, game(), x, y, txt);
}

void obj_ok::action() {
    closeCluePopup(game());
    destroy();
}

void closeCluePopup(Game& game) {
    game.destroyAll<obj_watch_fondo>();
    game.destroyAll<obj_pista>();
    game.destroyAll<obj_ok>();
    game.g.Gcanplay = 1;
    game.g.back = 1;
}

}  // namespace kv
