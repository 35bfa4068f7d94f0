// The review prompt: a star rating first, then an offer to write to us
// (one to three stars) or to rate the game in the store (four or five).
#pragma once
#include "core/game.h"
#include "widgets/standard_button.h"

namespace kv {

class ReviewPrompt : public Obj {
public:
    KV_KIND("oQuestionR")
    ReviewPrompt() { sprite = "oQuestionR"; }
    void create() override;
    void timer(int n) override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("question", question); }
    // A star was chosen: hide, then come back with the follow-up question.
    void rated(int stars);
    // Yes or No to the follow-up question.
    void answered(bool yes);

    int question = 0;  // 0 the stars, 10 after a low rating, 11 after a high one

    static constexpr int kShowAnswers = 0, kShowAgain = 1;
};

// The back key over the prompt: it closes, asking again later, and the win
// panel follows.
void closeReviewPromptByBack(Game& game);

class RatingStar : public StandardButton {
public:
    explicit RatingStar(int stars) : stars_(stars) {
        sprite = "spr_star";
        frame = stars - 1;
    }

protected:
    void action() override;

private:
    int stars_;
};

class oStar1 : public RatingStar {
public:
    KV_KIND("oStar1")
    oStar1() : RatingStar(1) {}
};
class oStar2 : public RatingStar {
public:
    KV_KIND("oStar2")
    oStar2() : RatingStar(2) {}
};
class oStar3 : public RatingStar {
public:
    KV_KIND("oStar3")
    oStar3() : RatingStar(3) {}
};
class oStar4 : public RatingStar {
public:
    KV_KIND("oStar4")
    oStar4() : RatingStar(4) {}
};
class oStar5 : public RatingStar {
public:
    KV_KIND("oStar5")
    oStar5() : RatingStar(5) {}
};

class ReviewAnswer : public StandardButton {
public:
    explicit ReviewAnswer(bool yes) : yes_(yes) {
        sprite = "spr_yesno";
        frame = yes ? 1 : 0;
    }

protected:
    void action() override;

private:
    bool yes_;
};

class oYes : public ReviewAnswer {
public:
    KV_KIND("oYes")
    oYes() : ReviewAnswer(true) {}
};
class oNo : public ReviewAnswer {
public:
    KV_KIND("oNo")
    oNo() : ReviewAnswer(false) {}
};

}  // namespace kv
