// Start-up and the screen-start controllers.
#include "core/controllers.h"

#include <chrono>
#include <cmath>

#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "outreach/control_pub.h"

namespace kv {

namespace {
// Saved numbers are taken as they are; only what an int cannot hold is cut.
int savedNumber(const IniValues& saved, const char* section, const char* key) {
    double v = saved.get(section, key, 0);
    if (!std::isfinite(v)) return 0;
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}
}  // namespace

int languageForDevice(const std::string& code) {
    if (code == "es") return kSpanish;
    if (code == "pt") return kPortuguese;
    if (code == "de") return kGerman;
    if (code == "fr") return kFrench;
    if (code == "it") return kItalian;
    return kEnglish;  // Dutch too: the player reaches it through the language buttons
}

void controller_Master::create() {
    Game& game = this->game();
    GameState& g = G();
    g.Glog = 0;
    g.Gcanplay = 1;
    g.Gwin = 0;
    g.Gcatno = 4;
    g.Gscore = 0;
    g.Gprize = 0;
    for (int c = 0; c < kCategories; ++c) {
        g.Gcatlvl[static_cast<std::size_t>(c)] = 0;
        g.Gimgno[static_cast<std::size_t>(c)] = kLevelBound;
    }
    g.Gtgcat = 0;
    g.Glmax = kSlots;
    g.Gmat.fill(0);
    for (auto& marks : g.Ghat) marks.fill(0);

    game.random().seed(game.seed
                           ? *game.seed
                           : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                        std::chrono::system_clock::now().time_since_epoch().count()));

    const IniValues saved = game.save().load();
    static const char* const kCat[kCategories] = {"CAT1", "CAT2", "CAT3", "CAT4"};
    for (int c = 0; c < kCategories; ++c) g.Gcatlvl[static_cast<std::size_t>(c)] = savedNumber(saved, "SAVE", kCat[c]);
    g.Gscore = savedNumber(saved, "SAVE", "score");
    g.credits = savedNumber(saved, "GLOBALES", "credits");
    g.sonido = savedNumber(saved, "GLOBALES", "sonido");
    g.musica = savedNumber(saved, "GLOBALES", "musica");
    g.review = savedNumber(saved, "GLOBALES", "review");

    // Silent from the first note when the music is off.
    if (g.musica == 0) game.audio().setGain("sound_background", 0);
    g.click = 1;

    // The language is chosen at launch and after a game restart, which is
    // when the long-lived tables are set up; a later visit keeps it.
    if (!game.first<obj_idioma2>()) {
        g.idioma = languageForDevice(game.device().languageCode());
        g.winr = 0;
        g.lastidioma = g.idioma;
        g.clearCompletionFlags();
        game.create<obj_idioma>(0, 0);
        game.create<obj_idioma2>(0, 0);
        game.create<obj_idioma3>(0, 0);
        game.create<obj_control_pub>(0, 0);
    }
    game.gotoScreen("lvlMap");
}

void DRAW_init(Game& game) {
    TextStyle& t = game.textDefaults();
    t.font = "fen_01";
    t.halign = HAlign::Center;
    t.valign = VAlign::Middle;
    t.color = kWhite;
}

void OP_initDevice(Game& game) {
    if (game.device().systemType() == "Android") game.device().keepDisplayOn(true);
    game.device().setDoubleTapIsSecondary(false);
}

void controller_op_setscreen::create() { OP_initDevice(game()); }

void controller_Map::create() {
    DRAW_init(game());
    G().Gcanplay = 1;
}

void controller_Level::create() {
    DRAW_init(game());
    G().hinter = 0;
    G().back = 1;
}

void controller_Win::keyPressed(int key) {
    if (key == kKeyNumpadMultiply) game().restartScreen();
}

void object35::draw(Canvas& canvas) {
    drawSelf(canvas);
    const GameState& g = G();
    TextStyle st = engine().textDefaults();
    canvas.text(x + 200, y + 30, std::to_string(g.levelCounter()), st);
    canvas.text(x + 230, y + 30, std::to_string(g.Gtgcat), st);
}

}  // namespace kv
