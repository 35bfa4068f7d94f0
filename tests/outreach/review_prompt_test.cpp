// The review prompt's paths: stars, the follow-up question, the answers.
#include "outreach/review_prompt.h"

#include <gtest/gtest.h>

#include "core/draw_order.h"
#include "outreach/advertising_control.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// A win with the prompt due; returns with the prompt on screen.
void toPrompt(test::Harness& h) {
    // The harness must have been saved with a counter of at least 10, or the win panel comes
    // instead. The prompt appears one frame after the pause of 1.5 seconds, hence the extra frame.
    h.toPuzzle();
    ASSERT_TRUE(h.solve());
    h.frames(1 + seconds(1.5));
    ASSERT_NE(h.find<ReviewPrompt>(), nullptr);
}

// The check for null comes before the button is used, so a missing one fails the test instead of
// crashing it. The five frames give the tap time to take effect.
void tapButton(test::Harness& h, Element* b) {
    ASSERT_NE(b, nullptr) << "no button to tap";
    h.tapAt(*b);
    h.frames(5);
}

// Up to three stars lead to the offer to write, four or five to the store question. Only a no to
// the store question leaves the counter at 1, from which it can climb to another prompt. The other
// answers leave 0, where it stays.
TEST(ReviewPrompt, StarsLeadToTheirFollowUpAndTheAnswerDecidesTheCounterAndTheLink) {
    struct Case {
        int stars;
        bool yes;
        ReviewQuestion question;
        int review;
        bool mail, store;
    } cases[] = {{1, false, ReviewQuestion::writeToUs, 0, false, false},
                 {3, true, ReviewQuestion::writeToUs, 0, true, false},
                 {4, true, ReviewQuestion::rateInStore, 0, false, true},
                 {5, false, ReviewQuestion::rateInStore, 1, false, false}};
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().saved("[GLOBALES]\nreview=10\n"));
        toPrompt(h);
        // This pointer stays good after a star is tapped, since the prompt is only hidden then.
        // The answer removes the prompt, so it must not be used after that.
        auto* prompt = h.find<ReviewPrompt>();
        std::vector<std::string> stars;
        for (RatingStar* s : h.all<RatingStar>()) stars.push_back(s->kind());
        EXPECT_EQ(stars, (std::vector<std::string>{"oStar1", "oStar2", "oStar3", "oStar4", "oStar5"}));
        EXPECT_EQ(findRatingStar(h.game(), 3)->x, 290);
        EXPECT_EQ(findRatingStar(h.game(), 5)->x, 440);
        tapButton(h, findRatingStar(h.game(), c.stars));
        // A star writes 0 at once and hides the prompt while the answers come.
        EXPECT_NE(h.saveFile().find("review=0"), std::string::npos);
        EXPECT_FALSE(prompt->visible);
        EXPECT_EQ(h.game().count<RatingStar>(), 0);
        EXPECT_EQ(prompt->question, c.question);
        // With the five frames from tapButton this makes 13 since the star was tapped, enough for
        // both answers to be in place.
        h.frames(8);
        EXPECT_TRUE(prompt->visible);
        ASSERT_EQ(h.game().count<ReviewAnswer>(), 2);
        EXPECT_EQ(std::string(h.all<ReviewAnswer>()[0]->kind()), "oNo");
        EXPECT_EQ(findReviewAnswer(h.game(), false)->x, 190);
        EXPECT_EQ(findReviewAnswer(h.game(), true)->y, 693);
        tapButton(h, findReviewAnswer(h.game(), c.yes));
        EXPECT_EQ(h.game().count<ReviewPrompt>() + h.game().count<ReviewAnswer>(), 0);
        EXPECT_EQ(h.state().progress.review(), c.review);
        EXPECT_NE(h.saveFile().find("review=" + std::to_string(c.review)), std::string::npos);
        EXPECT_EQ(h.state().back.state(), BackState::none);
        // The backdrops outlive the prompt for a while and are moved to the closing depth, so they
        // are checked for where they are and not for being gone.
        for (auto* b : h.all<Backdrop>()) EXPECT_EQ(b->depth, draw_order::kDimOnClose);
        std::vector<std::string> opened;
        if (c.mail) opened.push_back(h.game().settings.mailurl);
        if (c.store) opened.push_back(h.game().settings.gurl);
        // Comparing the whole list also proves that a no opens nothing and that a yes opens only
        // its own address.
        EXPECT_EQ(h.device.opened, opened) << c.stars;
        // The win panel comes 10 frames after the answer.
        EXPECT_EQ(h.game().count<NextButton>(), 0);
        h.frames(10);
        EXPECT_EQ(h.game().count<NextButton>(), 1);
        EXPECT_EQ(h.state().progress.levelsSolved(0), 1);
    }
}

// The expected strings come from the loaded German table, so a change of wording does not break
// the test. The question must be drawn exactly twice, while the title only has to appear.
TEST(ReviewPrompt, DrawsTheTitleAndTheQuestionOfItsLanguage) {
    test::Harness h(test::HarnessOptions().lang("de").saved("[GLOBALES]\nreview=10\n"));
    toPrompt(h);
    const auto texts = h.draw().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), h.content.texts[kGerman].at("text39")), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), h.content.texts[kGerman].at("text40")), 2);  // shadow and text
}

}  // namespace
}  // namespace kv
