// Small displays of the win: the score and level badges, the sliding
// figure and the win backdrop.
#pragma once
#include <string>

#include "core/game.h"

namespace kv {

// A plate with a coin to its left and outlined text to the right of its
// centre, as the prize counter and the score badge draw themselves.
void drawCoinPlate(Canvas& canvas, const Element& plate, double coinOffset, double textOffset, const std::string& text,
                   const std::string& font, Color color);

// The score as it was when the badge was set up.
class ScoreBadge : public Obj {
public:
    KV_KIND("hud_coin_red")
    ScoreBadge() { sprite = "hud_coin_red"; }
    void create() override { score_ = std::to_string(state().progress.score()); }
    void draw(Canvas& canvas) override;

private:
    std::string score_;
};

// The 1-based level number; a release on it wipes the save file and
// starts the game afresh.
class LevelNumber : public Obj {
public:
    KV_KIND("hud_lvlno")
    LevelNumber() { sprite = "hud_lvlno"; }
    void create() override;
    void release() override;
    void draw(Canvas& canvas) override;

private:
    std::string number_;
};

// Slides in from the left edge towards where it was placed.
class WinBanner : public Obj {
public:
    KV_KIND("smith_win")
    WinBanner() { sprite = "smith_win"; }
    void create() override;
    void step() override;

private:
    double targetX_ = 0, targetY_ = 0;
};

// The plate of the win panel: the solved word on its band, the prize and
// the three buttons stand on it as one card.
class WinCard : public Obj {
public:
    KV_KIND("obj_win_card")
    WinCard() { sprite = "win_card"; }
    static constexpr double kY = 660;
    // The solved word keeps this far inside the card's edges, however long.
    static constexpr double kWordMargin = 32;
};

// The win's dim, over the board and under the win panel; fades in to about
// 0.8. Dialogs over the panel take their own dim away when they close, and
// this one keeps the board quiet under the panel meanwhile.
class WinBackdrop : public Obj {
public:
    KV_KIND("hud_bck_win")
    WinBackdrop() { sprite = "hud_bck_win"; }
    void create() override { alpha = 0.1; }
    void step() override {
        if (alpha < 0.8) alpha *= 1.3;
    }
};

}  // namespace kv
