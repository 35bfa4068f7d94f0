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

const char* LanguageButton::kind() const {
    static constexpr const char* kKinds[kLanguages] = {"obj_en", "obj_es", "obj_pt", "obj_de",
                                                       "obj_fr", "obj_it", "obj_nh"};
    return kKinds[language_];
}

void LanguageButton::create() {
    StandardButton::create();
    frame = language_;
    choosable = true;
    if (language_ != kEnglish && state().replay.wordLanguage() == language_) {
        game().createAt<LanguageButton>(x, y, depth, kEnglish);
        destroy();
        return;
    }
    if (state().replay.completed(language_)) {
        choosable = false;
        game().createAt<CompletedMark>(x, y, depth - 1);
    }
}

void LanguageButton::action() {
    if (choosable) {
        if (!choicePending(game())) startTimer(kChoose, 2);
    } else if (language_ != state().player.language()) {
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
    GameState& g = state();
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
            // On from the first frame of the restarted puzzle; the button is gone by then.
            game.runLater(3, [&game] { game.state.replay.begin(); });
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
    out.field("pepe", choosable ? 1 : 0);
}

void createLanguageButtons(Game& game, const std::array<Point, 6>& places, int depth) {
    const int languages[] = {kSpanish, kPortuguese, kGerman, kFrench, kItalian, kDutch};
    for (int i = 0; i < 6; ++i) game.createAt<LanguageButton>(places[i].x, places[i].y, depth, languages[i]);
}

void removeLanguageButtons(Game& game) {
    game.destroyAll<LanguageButton>();
    game.destroyAll<CompletedMark>();
}

}  // namespace kv
