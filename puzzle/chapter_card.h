// The chapter card: a square card with the chapter and level numbers. A
// standing display on the home screen, a short opening card that holds play
// back on the puzzle screen, and on the chapter screen the finished
// chapter's card sliding out while the next one slides in.
#pragma once
#include "core/draw_order.h"
#include "core/game.h"
#include "widgets/effects.h"
#include "widgets/standard_button.h"

namespace kv {

// Numbers shown for level counter L (L of 400 or more: every level solved).
int chapterOf(int L);
int levelInChapter(int L);

// The chapter's ten levels as marks in a row centred on (x, y): the solved
// ones filled, the one to play next ringed. Frames of the sprite `chapter_mark`.
void drawChapterMarks(Canvas& canvas, int levelCounter, double x, double y, double scale, double alpha);
inline constexpr int kMarkTodo = 0, kMarkDone = 1, kMarkNext = 2;

// The card's background; its position is the card's position.
class ChapterCard : public Obj {
public:
    KV_KIND("oHudFondoCuadrado")
    ChapterCard() { sprite = "oHudFondoCuadrado"; }
    void create() override;
    void step() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;
    // The card shrinks away as the screen changes.
    void shrink() { shrinking_ = true; }
    // Slides towards x at 15 units a frame until the card settles.
    void slideTo(double target) {
        slideX_ = target;
        sliding_ = true;
    }

    static constexpr int kGrow = 0, kSettle = 1;

private:
    bool growing_ = false, shrinking_ = false, sliding_ = false;
    double slideX_ = 0;
};

// The card's text, drawn over the background; on the puzzle screen also the
// opening hold of 45 frames.
class ChapterCardText : public Obj {
public:
    KV_KIND("oDrawCap")
    ChapterCardText() { depth = draw_order::kCardText; }
    void create() override;
    void timer(int n) override;
    void releaseAnywhere() override;
    void draw(Canvas& canvas) override;

private:
    void endOpening(bool early);
    bool opening_ = false;
};

// The puzzle screen's fade-in cover. Once the opening card has let play go,
// the cover goes on showing the card where it stood, so that the covered
// second reads as the level's title card, never a blank sheet, and the card
// fades with the cover onto the board's plate in the same place.
class LevelTitleCover : public FadeInCover {
public:
    void draw(Canvas& canvas) override;
};

// The finished chapter's card on the chapter screen.
class FinishedChapterCard : public Obj {
public:
    KV_KIND("oHudFondoCuadradoWin")
    FinishedChapterCard() { sprite = "oHudFondoCuadrado"; }
    void create() override;
    void step() override;
    void timer(int n) override;
    void draw(Canvas& canvas) override;
    void stop() { sliding_ = false; }

private:
    bool growing_ = false, sliding_ = false;
};

// The home screen's Play button, "More Games" once every level is solved.
class PlayButton : public StandardButton {
public:
    KV_KIND("hud_catagory")
    PlayButton() {
        sprite = "spr_hud_catagory";
        timerCount = 20;
    }
    void draw(Canvas& canvas) override;

protected:
    void action() override;
    void onReleased() override;
};

// Leaving a screen through its card: the fade-out cover, the card's
// background behind it shrinking away, the card text behind that.
void leaveThroughCard(Game& game);

}  // namespace kv
