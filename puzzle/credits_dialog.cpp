// Credits dialog.
#include "puzzle/credits_dialog.h"

#include <algorithm>

#include "content/interface_texts.h"
#include "core/layers.h"
#include "screens/button_captions.h"
#include "screens/effects.h"

namespace kv {

namespace {
constexpr double kTextHeight = 72;
}  // namespace

void obj_watch_cartel::create() {
    text20_ = interfaceText(game(), "text20a") + std::to_string(G().credits) + interfaceText(game(), "text20b");
}

const std::string& obj_watch_cartel::question() const {
    switch (G().pregunta) {
        case 1:
            return text20_;
        case 2:
            return interfaceText(game(), "text21");
        default:
            return interfaceText(game(), "text22");
    }
}

void obj_watch_cartel::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = engine().textDefaults();
    st.font = "fntDescription";
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    // The question sits between the panel's top and the answers 67 below its
    // centre: longer ones (German, Spanish) shrink to stay inside.
    st.lineSpacing = 26;
    const TextSize size = canvas.measure(question(), st);
    const double room = spriteWidth() * kCaptionRoom - 2;  // less the shadow's offset
    st.scale = std::min({1.0, room / std::max(1.0, size.width), kTextHeight / std::max(1.0, size.height)});
    st.color = kBlack;
    canvas.text(x + 1, y + 1, question(), st);
    st.color = kWhite;
    canvas.text(x, y, question(), st);
}

// No video can be offered, so Yes answers with the message that none is available.
void obj_watch_yes::action() { G().pregunta = 3; }

void obj_watch_no::action() { closeCreditsDialog(game()); }

void openCreditsDialog(Game& game, int question) {
    GameState& g = game.g;
    g.pregunta = question;
    game.createAt<obj_watch_cartel>(kCentreX, 388, layer::kDialog);
    game.createAt<obj_watch_yes>(374, 455, layer::kDialogControls);
    game.createAt<obj_watch_no>(206, 455, layer::kDialogControls);
    game.create<obj_watch_fondo>(0, 0);
    g.back = 4;
    if (question == 2) g.Gcanplay = 0;
}

void closeCreditsDialog(Game& game) {
    game.destroyAll<obj_watch_yes>();
    game.destroyAll<obj_watch_no>();
    game.destroyAll<obj_watch_cartel>();
    game.destroyAll<obj_watch_fondo>();
    game.g.back = 1;
    game.g.Gcanplay = 1;
}

}  // namespace kv
