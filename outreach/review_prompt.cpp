// Review prompt.
#include "outreach/review_prompt.h"

#include "content/interface_texts.h"
#include "core/draw_order.h"
#include "core/save_keys.h"
#include "outreach/advertising_control.h"
#include "widgets/button_captions.h"
#include "widgets/effects.h"

namespace kv {

namespace {
// Runs the rating dialogue and stores whether to ask again. A star calls rated, which hides the
// prompt and picks the follow-up question; timer then brings in the answers and the prompt, and an
// answer calls answered. Both ways out, answered and closeReviewPromptByBack, save the review
// value, clear the back state and start the controller's win-panel timer, so play goes on to the
// win panel.
void saveReview(Game& game, int value) {
    game.state.progress.setReview(value);
    game.save().write(save_keys::kGlobals, save_keys::kReview, value);
}
}  // namespace

void ReviewPrompt::create() {
    question = ReviewQuestion::rating;
    state().back.open(BackState::reviewPrompt, closeReviewPromptByBack);
    const int d = depth - 1;
    // The stars stand 75 apart around the prompt's centre, from x - 150 for one star to x + 150
    // for five.
    for (int stars = 1; stars <= 5; ++stars) game().createAt<RatingStar>(x + 75 * (stars - 3), y + 100, d, stars);
}

void ReviewPrompt::rated(int stars) {
    // Saved at once, before the follow-up; declining the store or pressing back can still set it
    // to 1.
    saveReview(game(), 0);
    visible = false;
    question = stars <= 3 ? ReviewQuestion::writeToUs : ReviewQuestion::rateInStore;
    // The answers are created at frame 7 and the prompt shows again at frame 8, with its new
    // question.
    startTimer(kShowAnswers, 7);
    startTimer(kShowAgain, 8);
    game().destroyAll<RatingStar>();
}

void ReviewPrompt::timer(int n) {
    if (n == kShowAnswers && question != ReviewQuestion::rating) {
        game().createAt<ReviewAnswer>(x - 100, y + 213, depth - 1, false);
        game().createAt<ReviewAnswer>(x + 100, y + 213, depth - 1, true);
    } else if (n == kShowAgain) {
        visible = true;
    }
}

void ReviewPrompt::answered(bool yes) {
    Game& game = this->game();
    setBackdropDepth(game, draw_order::kDimOnClose);
    AdvertisingControl* pub = game.first<AdvertisingControl>();
    // Without a controller no address is opened, but the prompt still closes and saves its value.
    if (yes && pub)
        game.device().openAddress(question == ReviewQuestion::writeToUs ? pub->mailAddress() : pub->storeUrl);
    game.destroyAll<ReviewAnswer>();
    // Only No to the store question gives 1. Either answer about writing to us gives 0.
    const int next = question == ReviewQuestion::rateInStore && !yes ? 1 : 0;  // declining to rate asks again later
    destroy();
    saveReview(game, next);
    state().back.clear();
    // The delay runs on the controller because the prompt is already destroyed.
    if (pub) pub->startTimer(AdvertisingControl::kWinPanel, 10);
}

void ReviewPrompt::draw(Canvas& canvas) {
    drawSelf(canvas);
    if (question == ReviewQuestion::rating) {
        // The stars stand on a pill of their own, which goes with them.
        ImageDraw pill;
        pill.sprite = "oQuestionR_stars";
        pill.x = x;
        pill.y = y + 100;
        canvas.image(pill);
    }
    drawOutlinedText(canvas, game(), x, y - 214, interfaceText(game(), "text39"), "font5");
    const char* key = question == ReviewQuestion::writeToUs     ? "text41"
                      : question == ReviewQuestion::rateInStore ? "text42"
                                                                : "text40";
    drawPopupText(canvas, game(), x, y, interfaceText(game(), key));
}

void closeReviewPromptByBack(Game& game) {
    setBackdropDepth(game, draw_order::kDimOnClose);
    // A prompt hidden between star and follow-up is still found here, so back then replaces the 0
    // saved by rated with 1.
    if (game.first<ReviewPrompt>()) {
        game.destroyAll<ReviewPrompt>();
        saveReview(game, 1);
    }
    game.destroyAll<ReviewAnswer>();
    game.destroyAll<RatingStar>();
    game.state.back.clear();
    if (auto* pub = game.first<AdvertisingControl>()) pub->startTimer(AdvertisingControl::kWinPanel, 15);
}

RatingStar::RatingStar(int stars) : stars_(stars) {
    static constexpr const char* kKinds[] = {"oStar1", "oStar2", "oStar3", "oStar4", "oStar5"};
    // stars must be 1 to 5, as it indexes the five names directly: 5 takes "oStar5" and frame 4.
    // The names are static, so kind_ stays valid.
    kind_ = kKinds[stars - 1];
    sprite = "spr_star";
    frame = stars - 1;
}

void RatingStar::action() {
    // The prompt is looked up at each press, so a star without one does nothing.
    if (auto* prompt = game().first<ReviewPrompt>()) prompt->rated(stars_);
}

void ReviewAnswer::action() {
    if (auto* prompt = game().first<ReviewPrompt>()) prompt->answered(yes_);
}

}  // namespace kv
