// Chapter card.
#include "puzzle/chapter_card.h"

#include <algorithm>
#include <cmath>

#include "content/interface_texts.h"
#include "core/draw_order.h"
#include "puzzle/level_pictures.h"
#include "puzzle/win_panel.h"
#include "widgets/button_captions.h"
#include "widgets/effects.h"

namespace kv {

namespace {
constexpr int kOpeningHold = 45;
// FinishedChapterCard starts the slide at 30, and ChapterCard's settle timer ends it at 70,
// putting the new card on the centre even if it has not arrived.
constexpr int kSlideStart = 30, kSlideStop = 70;
constexpr double kSlideSpeed = 15;

// The card always counts the levels of category 0.
int cardLevelCounter(const Game& game) { return game.state.progress.levelsSolved(0); }

// Moves x towards target by at most step.
double approach(double x, double target, double step) {
    // The last move lands on the target itself, so a card cannot overshoot and swing back: from
    // 480 towards 500 by 15 it goes to 495, then 500.
    if (std::fabs(target - x) <= step) return target;
    return x + (target > x ? step : -step);
}

// From 0.8 this takes about 29 steps. The scale is then set to exactly 1 and the flag cleared, so
// the growth ends by itself.
void growStep(Element& e, bool& growing) {
    if (!growing) return;
    e.scale += 0.007;
    if (e.scale >= 1 - kEpsilon) {
        e.scale = 1;
        growing = false;
    }
}

// The card's numbers and, in play, the chapter's marks, over a card at (x, y).
void drawCardFace(Canvas& canvas, const Game& game, double x, double y, double s, double alpha) {
    // The finished-game text is tested first, because past the last level there is no next chapter
    // to name. Offsets are multiplied by s, so the lines keep their places on a card that grows or
    // shrinks.
    const int L = cardLevelCounter(game);
    auto line = [&](double dy, const std::string& text) {
        drawOutlinedText(canvas, game, x, y + dy * s, text, "font5", 2, s, alpha);
    };
    if (L >= kLevels) {
        line(0, interfaceText(game, "text45"));
    } else if (game.onScreen(Screen::chapterDone)) {
        line(-30, interfaceText(game, "text36"));
        line(30, std::to_string(chapterOf(L)));
    } else {
        line(-100, interfaceText(game, "text36"));
        line(-50, std::to_string(chapterOf(L)));
        drawChapterMarks(canvas, L, x, y + 15 * s, s, alpha);
        line(80, interfaceText(game, "text37"));
        line(130, std::to_string(levelInChapter(L)));
    }
}
}  // namespace

// L counts solved levels, so it is also the zero-based number of the next one. With ten levels to
// a chapter, 23 solved would mean chapter 3, level 4, and 20 would already be chapter 3, level 1.
int chapterOf(int L) { return L / kLevelsPerChapter + 1; }
int levelInChapter(int L) { return L % kLevelsPerChapter + 1; }

void drawChapterMarks(Canvas& canvas, int levelCounter, double x, double y, double scale, double alpha) {
    constexpr double kPitch = 30;
    // The remainder is below kLevelsPerChapter, so exactly one mark is the next one; those before
    // it are done.
    const int solved = levelCounter % kLevelsPerChapter;
    for (int i = 0; i < kLevelsPerChapter; ++i) {
        ImageDraw d;
        d.sprite = "chapter_mark";
        d.frame = i < solved ? kMarkDone : i == solved ? kMarkNext : kMarkTodo;
        // Centres the row on x: five marks at scale 1 would stand at -60, -30, 0, 30 and 60.
        d.x = x + (i - (kLevelsPerChapter - 1) / 2.0) * kPitch * scale;
        d.y = y;
        d.xscale = d.yscale = scale;
        d.alpha = alpha;
        canvas.image(d);
    }
}

void ChapterCard::create() {
    scale = 1;
    if (game().onScreen(Screen::puzzle)) {
        // A larger plate that stays behind the four pictures once the card lifts.
        sprite = "oHudFondoCuadrado_board";
        scale = 0.8;
        startTimer(kGrow, seconds(0.5));
    } else if (game().onScreen(Screen::chapterDone)) {
        startTimer(kSettle, kSlideStop);
    }
}

// The settle step stops both cards, centres this one and only then shows the next buttons.
void ChapterCard::timer(int n) {
    if (n == kGrow) growing_ = true;
    if (n != kSettle) return;
    sliding_ = false;
    game().each<FinishedChapterCard>([](FinishedChapterCard& w) { w.stop(); });
    x = kCentreX;
    game().each<NextButton>([](NextButton& b) { b.visible = true; });
}

void ChapterCard::step() {
    growStep(*this, growing_);
    if (sliding_) x = approach(x, slideX_, kSlideSpeed);
    // Going from 1 to 0.8 takes about twenty steps. The epsilon keeps rounding from adding one
    // more, and the scale ends on 0.8 itself.
    if (shrinking_ && scale > 0.8 + kEpsilon) {
        scale -= 0.01;
        if (scale < 0.8 + kEpsilon) scale = 0.8;
    }
}

void ChapterCard::describe(FieldWriter& out) const {
    out.field("scale", scale);
    out.field("frame", frame);
}

// Outside the puzzle screen opening_ stays false, so the timer and a release do nothing. On it,
// the gate is closed and the pictures are hidden until endOpening() undoes both.
void ChapterCardText::create() {
    if (!game().onScreen(Screen::puzzle)) return;
    opening_ = true;
    state().play.closeGate();
    setLevelPicturesVisible(game(), false);
    startTimer(0, kOpeningHold);
}

void ChapterCardText::timer(int) {
    if (opening_) endOpening(false);
}

// Whichever comes first, the timer or a release, ends the opening; the cleared flag then turns the
// other away.
void ChapterCardText::releaseAnywhere() {
    if (opening_) endOpening(true);
}

void ChapterCardText::endOpening(bool early) {
    setLevelPicturesVisible(game(), true);
    game().each<ChapterCard>([&](ChapterCard& bg) {
        bg.depth = 0;  // behind the pictures
        // Skips the rest of the growth. If the grow timer has yet to fire, growStep() takes the
        // scale to 1.007 and sets it straight back to 1.
        if (early) bg.scale = 1;
    });
    if (early) game().destroyAll<FadeInCover>();
    state().play.openGate();
    opening_ = false;
    // With this object gone, LevelTitleCover::draw() takes over drawing the card.
    destroy();
}

// Reads the card's place and scale at each draw, so the text follows it while it moves or grows.
void ChapterCardText::draw(Canvas& canvas) {
    if (const ChapterCard* bg = game().first<ChapterCard>()) drawCardFace(canvas, game(), bg->x, bg->y, bg->scale, 1);
}

void LevelTitleCover::draw(Canvas& canvas) {
    drawSelf(canvas);
    if (game().first<ChapterCardText>()) return;  // the card itself is still up, in front
    const ChapterCard* bg = game().first<ChapterCard>();
    if (!bg) return;
    ImageDraw d;
    d.sprite = bg->sprite;
    d.frame = bg->frame;
    d.x = bg->x;
    d.y = bg->y;
    d.xscale = d.yscale = bg->scale;
    // The cover's alpha may be above 1, so it is capped for the card; the text uses the capped
    // value too, and both fade together.
    d.alpha = std::min(1.0, alpha);
    canvas.image(d);
    drawCardFace(canvas, game(), bg->x, bg->y, bg->scale, d.alpha);
}

void FinishedChapterCard::create() {
    scale = 1;
    if (game().onScreen(Screen::puzzle)) {
        scale = 0.8;
        startTimer(0, seconds(0.5));
    } else if (game().onScreen(Screen::chapterDone)) {
        startTimer(1, kSlideStart);
    }
}

void FinishedChapterCard::timer(int n) {
    if (n == 0) growing_ = true;
    if (n != 1) return;
    sliding_ = true;
    // Sets the new card moving in the same call as this one, so they slide together: this one
    // towards -500, the other to the centre.
    game().each<ChapterCard>([](ChapterCard& bg) { bg.slideTo(kCentreX); });
}

void FinishedChapterCard::step() {
    growStep(*this, growing_);
    if (sliding_) x = approach(x, -500, kSlideSpeed);
}

void FinishedChapterCard::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawOutlinedText(canvas, game(), x, y - 30 * scale, interfaceText(game(), "text36"), "font5", 2, scale);
    // No + 1 here, unlike chapterOf(): with ten levels to a chapter, 20 solved names chapter 2,
    // the one just finished.
    drawOutlinedText(canvas, game(), x, y + 30 * scale, std::to_string(cardLevelCounter(game()) / kLevelsPerChapter),
                     "font5", 2, scale);
}

void PlayButton::draw(Canvas& canvas) {
    drawSelf(canvas);
    // The chapter-done screen has its own label whatever the count; elsewhere the label depends on
    // whether levels are left, the same test action() uses to pick the screen.
    const char* key = game().onScreen(Screen::chapterDone) ? "text16"
                      : cardLevelCounter(game()) < kLevels ? "text38"
                                                           : "text1";
    const std::string& text = interfaceText(game(), key);
    if (pressed) {
        TextStyle st = engine().textDefaults();
        st.color = kBlack;
        st.scale = 0.9;
        canvas.text(x, y, text, st);
    } else {
        drawOutlinedText(canvas, game(), x, y, text, engine().textDefaults().font);
    }
}

void PlayButton::onReleased() { leaveThroughCard(game()); }

void PlayButton::action() {
    game().gotoScreen(cardLevelCounter(game()) < kLevels ? Screen::puzzle : Screen::moreGames);
}

// Starts the fade and the shrinking but does not change the screen; PlayButton::action() does
// that. Card and text are separate objects, so both need a new depth.
void leaveThroughCard(Game& game) {
    fadeOutScreen(game);
    game.each<ChapterCard>([](ChapterCard& bg) {
        bg.depth = draw_order::kLeavingCard;
        bg.shrink();
    });
    game.each<ChapterCardText>([](ChapterCardText& cap) { cap.depth = draw_order::kLeavingCardText; });
}

}  // namespace kv
