// The review prompt: a star rating first, then an offer to write to us
// (one to three stars) or to rate the game in the store (four or five).
#pragma once
#include "core/game.h"
#include "widgets/standard_button.h"

namespace kv {

// What the prompt asks, under the numbers `question` shows.
enum class ReviewQuestion : int {
    rating = 0,        // the stars
    writeToUs = 10,    // after one to three stars: write to us how to improve it?
    rateInStore = 11,  // after four or five: rate it in the store?
};

class ReviewPrompt : public Obj {
public:
    KV_KIND("oQuestionR")
    ReviewPrompt() { sprite = "oQuestionR"; }
    void create() override;
    void timer(int n) override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("question", static_cast<int>(question)); }
    // A star was chosen: hide, then come back with the follow-up question.
    void rated(int stars);
    // Yes or No to the follow-up question.
    void answered(bool yes);

    ReviewQuestion question = ReviewQuestion::rating;

    static constexpr int kShowAnswers = 0, kShowAgain = 1;
};

// The back key over the prompt: it closes, asking again later, and the win
// panel follows.
void closeReviewPromptByBack(Game& game);

// A star of the rating: the number of stars it gives, one kind per number.
class RatingStar : public StandardButton {
public:
    explicit RatingStar(int stars);
    const char* kind() const override { return kind_; }
    int stars() const { return stars_; }

protected:
    void action() override;

private:
    int stars_;
    const char* kind_;
};

// Yes or No to the follow-up question.
class ReviewAnswer : public StandardButton {
public:
    explicit ReviewAnswer(bool yes) : yes_(yes) {
        sprite = "spr_yesno";
        frame = yes ? 1 : 0;
    }
    const char* kind() const override { return yes_ ? "oYes" : "oNo"; }
    bool yes() const { return yes_; }

protected:
    void action() override;

private:
    bool yes_;
};

}  // namespace kv
