// The win panel, scoring and progression.
#include "puzzle/win_panel.h"

#include <algorithm>

#include "content/replay.h"
#include "content/word_tables.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/win_displays.h"
#include "screens/button_captions.h"
#include "screens/effects.h"
#include "screens/report.h"

namespace kv {

namespace {
constexpr const char* kCounterKeys[kCategories] = {"CAT1", "CAT2", "CAT3", "CAT4"};

}  // namespace

int prizeFor(const GameState& g) {
    const auto& marks = g.Ghat[static_cast<std::size_t>(g.category())];
    const int revealed = static_cast<int>(std::count(marks.begin(), marks.end(), 1));
    return std::max(kMinimumPrize, kBasePrize - kHintCost * revealed);
}

void GAME_win_do(Game& game) {
    GameState& g = game.g;
    const int cat = g.category();
    g.Gwin = 1;
    g.Gprize = prizeFor(g);
    g.Gscore += g.Gprize + g.hinter;
    game.createAt<hud_input_bck_MAMA>(0, 430, -999001);  // its win form: the solved word
    game.createAt<hud_coin_blue>(290, 556, -999000);
    game.createAt<obj_repeat>(290, 666, -999000);
    game.createAt<btn_report>(290, 776, -999000);
    game.createAt<btn_next>(290, 886, -999000);
    g.winr = 1;
    g.Gwin = 0;
    g.Ghat[static_cast<std::size_t>(cat)].fill(0);
    ++g.levelCounter();
    g.completionFlag(g.idioma) = 1;
    // One replacement of the file, so that a level is never kept without its points.
    game.save().writeAll({{"SAVE", kCounterKeys[cat], static_cast<double>(g.levelCounter())},
                          {"SAVE", "score", static_cast<double>(g.Gscore)}});
}

void GAME_next_do(Game& game) {
    GameState& g = game.g;
    int& counter = g.levelCounter();
    if (counter >= g.Gimgno[static_cast<std::size_t>(g.category())]) {
        counter = kLevelBound;
        game.gotoScreen("lvlMap");
    } else if (g.Gcatlvl[0] % 10 == 0) {
        game.gotoScreen("lvlWin");
    } else {
        game.gotoScreen("lvl0");
    }
}

void hud_coin_blue::step() {
    const int award = G().Gprize + G().hinter;
    if (!visible || cp >= award) return;
    c += 5;
    if (c % 2 == 0) cp = std::min(award, cp + 5);
}

void hud_coin_blue::draw(Canvas& canvas) {
    // The prize counter uses whatever font is current.
    drawCoinPlate(canvas, *this, 80, 10, "+" + std::to_string(cp), engine().textDefaults().font, kWhite);
}

btn_next::btn_next() {
    sprite = "spBTN_next";
    frame = 1;
    hitImage = "spBTN_next";
    captionKey = "text16";
}

void btn_next::create() {
    StandardButton::create();
    onChapterScreen_ = game().screen() == "lvlWin";
    timerCount = onChapterScreen_ ? 20 : 5;
}

void btn_next::onReleased() {
    if (!onChapterScreen_) return;
    leaveThroughCard(game());
}

void btn_next::action() {
    GameState& g = G();
    if (onChapterScreen_) {
        game().gotoScreen(g.Gcatlvl[0] < kLevels ? "lvl0" : "lvlMap");
        return;
    }
    // Back to the player's own language before moving on.
    g.idioma = g.lastidioma;
    g.winr = 0;
    if (auto* words = game().first<obj_idioma2>()) words->startTimer(LevelTextTable::kApplyLanguage, 1);
    startTimer(kMoveOn, 2);
}

void btn_next::timer(int n) {
    StandardButton::timer(n);
    if (n != kMoveOn) return;
    GameState& g = G();
    g.clearCompletionFlags();
    GAME_next_do(game());
}

}  // namespace kv
