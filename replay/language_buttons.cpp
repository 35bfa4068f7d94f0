// Language buttons and what a choice does to the language and replay state.
#include "replay/language_buttons.h"

#include "content/interface_texts.h"
#include "content/word_tables.h"

namespace kv {

namespace {
// The first choice wins: a second button chosen before the screen has
// restarted is ignored, so a replay never lowers the level counter twice.
bool choicePending(const Game& game) {
    bool pending = false;
    game.each<LanguageButton>([&](const LanguageButton& b) {
        pending |= b.timerRunning(LanguageButton::kChoose) || b.timerRunning(LanguageButton::kRestart);
    });
    return pending;
}
}  // namespace

void LanguageButton::create() {
    StandardButton::create();
    frame = language_;
    pepe = 1;
    if (language_ != kEnglish && G().replay.wordLanguage() == language_) {
        game().createAt<obj_en>(x, y, depth);
        destroy();
        return;
    }
    if (G().replay.completed(language_)) {
        pepe = 0;
        game().createAt<CompletedMark>(x, y, depth - 1);
    }
}

void LanguageButton::action() {
    if (pepe == 1) {
        if (!choicePending(game())) startTimer(kChoose, 2);
    } else if (language_ != G().player.language()) {
        game().messageBox(interfaceText(game(), "text33"));
    }
}

void LanguageButton::timer(int n) {
    if (n == kChoose) choose();
    if (n == kRestart) {
        game().audio().stopMusic();
        game().restartScreen();
    }
}

void LanguageButton::choose() {
    Game& game = this->game();
    GameState& g = G();
    auto refill = [&](auto* table, int frames, int timer) {
        if (table) table->startTimer(timer, frames);
    };
    switch (g.replay.stage()) {
        case ReplayStage::none:  // a lasting change, from the options panel
            g.player.chooseLanguage(language_);
            g.replay.playIn(language_);
            refill(game.first<InterfaceTextTable>(), 1, InterfaceTextTable::kApplyLanguage);
            refill(game.first<WordTable>(), 1, LevelTextTable::kApplyLanguage);
            refill(game.first<ClueTable>(), 1, LevelTextTable::kApplyLanguage);
            break;
        case ReplayStage::offered:  // a replay starts: the counter points at the replayed level, unsaved
            g.replay.playIn(language_);
            refill(game.first<WordTable>(), 1, LevelTextTable::kApplyLanguage);
            g.progress.unsolveLevel();
            refill(game.first<InterfaceTextTable>(), 3, InterfaceTextTable::kReplayStarted);
            break;
        case ReplayStage::playing:  // the replay changes language
            g.replay.playIn(language_);
            refill(game.first<WordTable>(), 1, LevelTextTable::kApplyLanguage);
            break;
    }
    startTimer(kRestart, 2);
}

void LanguageButton::describe(FieldWriter& out) const {
    StandardButton::describe(out);
    out.field("pepe", pepe);
}

void createLanguageButtons(Game& game, const std::array<Point, 6>& places, int depth) {
    game.createAt<obj_es>(places[0].x, places[0].y, depth);
    game.createAt<obj_pt>(places[1].x, places[1].y, depth);
    game.createAt<obj_de>(places[2].x, places[2].y, depth);
    game.createAt<obj_fr>(places[3].x, places[3].y, depth);
    game.createAt<obj_it>(places[4].x, places[4].y, depth);
    game.createAt<obj_nh>(places[5].x, places[5].y, depth);
}

void removeLanguageButtons(Game& game) {
    game.destroyAll<LanguageButton>();
    game.destroyAll<CompletedMark>();
}

}  // namespace kv
