// Credits dialog.
#include "puzzle/credits_dialog.h"

#include <algorithm>

#include "content/interface_texts.h"
#include "core/draw_order.h"
#include "widgets/button_captions.h"
#include "widgets/caption_style.h"
#include "widgets/effects.h"

namespace kv {

namespace {
constexpr double kTextHeight = 72;

// Whether a count is said in the singular: one credit, and in French none as well.
bool singular(int count, int language) { return count == 1 || (count == 0 && language == kFrench); }
}  // namespace

void CreditsDialogPanel::create() {
    const int credits = state().progress.credits();
    const InterfaceTextTable* texts = game().first<InterfaceTextTable>();
    const bool one = singular(credits, texts ? texts->language() : kEnglish);
    creditTotal_ = interfaceText(game(), "text20a") + std::to_string(credits) +
                   interfaceText(game(), one ? "text20b1" : "text20b");
}

const std::string& CreditsDialogPanel::question() const {
    switch (state().play.question()) {
        case CreditsQuestion::creditTotal:
            return creditTotal_;
        case CreditsQuestion::noCreditLeft:
            return interfaceText(game(), "text21");
        default:
            return interfaceText(game(), "text22");
    }
}

void CreditsDialogPanel::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = captionStyle(engine(), "fntDescription");
    // The question sits between the panel's top and the answers 67 below its
    // centre: longer ones (German, Spanish) shrink to stay inside.
    st.lineSpacing = 26;
    const TextSize size = canvas.measure(question(), st);
    const double room = spriteWidth() * kCaptionRoom;
    st.scale = std::min({1.0, room / std::max(1.0, size.width), kTextHeight / std::max(1.0, size.height)});
    st.color = kDialogInk;
    canvas.text(x, y, question(), st);
}

// No video can be offered, so Yes answers with the message that none is available.
void CreditsYesButton::action() { state().play.ask(CreditsQuestion::noVideo); }

void CreditsNoButton::action() { closeCreditsDialog(game()); }

void openCreditsDialog(Game& game, CreditsQuestion question) {
    GameState& g = game.state;
    g.play.ask(question);
    game.createAt<CreditsDialogPanel>(kCentreX, 388, draw_order::kDialog);
    game.createAt<CreditsYesButton>(374, 455, draw_order::kDialogControls);
    game.createAt<CreditsNoButton>(206, 455, draw_order::kDialogControls);
    game.create<Backdrop>(0, 0);
    g.back.open(BackState::creditsDialog, closeCreditsDialog);
    if (question == CreditsQuestion::noCreditLeft) g.play.closeGate();
}

void closeCreditsDialog(Game& game) {
    game.destroyAll<CreditsYesButton>();
    game.destroyAll<CreditsNoButton>();
    game.destroyAll<CreditsDialogPanel>();
    game.destroyAll<Backdrop>();
    game.state.back.toScreen();
    game.state.play.openGate();
}

}  // namespace kv
