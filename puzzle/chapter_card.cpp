// Chapter card.
#include "puzzle/chapter_card.h"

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
constexpr int kSlideStart = 30, kSlideStop = 70;
constexpr double kSlideSpeed = 15;

// The card always counts the levels of category 0.
int cardLevelCounter(const Game& game) { return game.state.progress.levelsSolved(0); }

void drawCardText(Canvas& canvas, const Game& game, double x, double y, double dy, const std::string& text,
                  double scale) {
    drawOutlinedText(canvas, game, x, y + dy * scale, text, "font5", 2, scale);
}

// Moves x towards target by at most step.
double approach(double x, double target, double step) {
    if (std::fabs(target - x) <= step) return target;
    return x + (target > x ? step : -step);
}

void growStep(Element& e, bool& growing) {
    if (!growing) return;
    e.scale += 0.007;
    if (e.scale >= 1 - kEpsilon) {
        e.scale = 1;
        growing = false;
    }
}
}  // namespace

int chapterOf(int L) { return L / kLevelsPerChapter + 1; }
int levelInChapter(int L) { return L % kLevelsPerChapter + 1; }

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
    if (shrinking_ && scale > 0.8 + kEpsilon) {
        scale -= 0.01;
        if (scale < 0.8 + kEpsilon) scale = 0.8;
    }
}

void ChapterCard::describe(FieldWriter& out) const {
    out.field("scale", scale);
    out.field("frame", frame);
}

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

void ChapterCardText::releaseAnywhere() {
    if (opening_) endOpening(true);
}

void ChapterCardText::endOpening(bool early) {
    setLevelPicturesVisible(game(), true);
    game().each<ChapterCard>([&](ChapterCard& bg) {
        bg.depth = 0;  // behind the pictures
        if (early) bg.scale = 1;
    });
    if (early) game().destroyAll<FadeInCover>();
    state().play.openGate();
    opening_ = false;
    destroy();
}

void ChapterCardText::draw(Canvas& canvas) {
    const ChapterCard* bg = game().first<ChapterCard>();
    if (!bg) return;
    const Game& game = this->game();
    const int L = cardLevelCounter(game);
    const double s = bg->scale;
    if (L >= kLevels) {
        drawCardText(canvas, game, bg->x, bg->y, 0, interfaceText(game, "text45"), s);
    } else if (game.onScreen(Screen::chapterDone)) {
        drawCardText(canvas, game, bg->x, bg->y, -30, interfaceText(game, "text36"), s);
        drawCardText(canvas, game, bg->x, bg->y, 30, std::to_string(chapterOf(L)), s);
    } else {
        drawCardText(canvas, game, bg->x, bg->y, -100, interfaceText(game, "text36"), s);
        drawCardText(canvas, game, bg->x, bg->y, -50, std::to_string(chapterOf(L)), s);
        drawCardText(canvas, game, bg->x, bg->y, 80, interfaceText(game, "text37"), s);
        drawCardText(canvas, game, bg->x, bg->y, 130, std::to_string(levelInChapter(L)), s);
    }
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
    game().each<ChapterCard>([](ChapterCard& bg) { bg.slideTo(kCentreX); });
}

void FinishedChapterCard::step() {
    growStep(*this, growing_);
    if (sliding_) x = approach(x, -500, kSlideSpeed);
}

void FinishedChapterCard::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawCardText(canvas, game(), x, y, -30, interfaceText(game(), "text36"), scale);
    drawCardText(canvas, game(), x, y, 30, std::to_string(cardLevelCounter(game()) / kLevelsPerChapter), scale);
}

void PlayButton::draw(Canvas& canvas) {
    drawSelf(canvas);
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

void leaveThroughCard(Game& game) {
    fadeOutScreen(game);
    game.each<ChapterCard>([](ChapterCard& bg) {
        bg.depth = draw_order::kLeavingCard;
        bg.shrink();
    });
    game.each<ChapterCardText>([](ChapterCardText& cap) { cap.depth = draw_order::kLeavingCardText; });
}

}  // namespace kv
