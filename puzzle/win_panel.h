// The win: prize and score, the win panel with the solved word, the prize
// counter and its three buttons, and the step on to the next level.
#pragma once
#include <string>

#include "core/game.h"
#include "widgets/button_captions.h"

namespace kv {

inline constexpr int kBasePrize = 200;
inline constexpr int kHintCost = 16;
inline constexpr int kMinimumPrize = 5;

// 200 less 16 for every revealed letter of the category, at least 5.
int prizeFor(const GameState& g);

// Builds the win panel, scores the level and saves the progress (the game's GAME_win_do).
void buildWinPanel(Game& game);
// Goes on after a solved level: the next puzzle, the chapter screen after
// every tenth level, or home when no level is left (GAME_next_do).
void goOnAfterWin(Game& game);
// Brings the win panel's three buttons back after a dialog over it closes,
// where the panel first put them (one place higher would cover the prize
// counter). The dialogs that lead here took the report and next buttons
// away, so only the repeat button is looked for first.
void rebuildWinPanelButtons(Game& game);
// Takes the three buttons away while a dialog stands over the panel.
void removeWinPanelButtons(Game& game);

// The prize counter: climbs by 5 every second frame to the award.
class PrizeCounter : public Obj {
public:
    KV_KIND("hud_coin_blue")
    PrizeCounter() { sprite = "hud_coin_blue"; }
    void step() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("cp", shown); }

    int shown = 0;  // cp in dumps: the value shown
    int ticks = 0;  // the game's c: 5 more every step, so the value climbs every second step
};

// NEXT, on the win panel and on the chapter screen. Enter presses it too.
class NextButton : public CaptionedButton {
public:
    KV_KIND("btn_next")
    NextButton();
    void create() override;
    void timer(int n) override;
    void keyPressed(int key) override;
    void keyReleased(int key) override;

protected:
    void action() override;
    void onReleased() override;

private:
    bool onChapterScreen_ = false;
    static constexpr int kMoveOn = 1;
};

}  // namespace kv
