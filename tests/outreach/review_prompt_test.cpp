// The review prompt's paths: stars, the follow-up question, the answers.
#include "outreach/review_prompt.h"

#include <gtest/gtest.h>

#include "outreach/control_pub.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// A win with the prompt due; returns with the prompt on screen.
void toPrompt(test::Harness& h) {
    h.toPuzzle();
    ASSERT_TRUE(h.solve());
    h.frames(1 + seconds(1.5));
    ASSERT_NE(h.find<ReviewPrompt>(), nullptr);
}

template <class T>
void tapButton(test::Harness& h) {
    T* b = h.find<T>();
    ASSERT_NE(b, nullptr) << "no button to tap";
    h.tapAt(*b);
    h.frames(5);
}

TEST(ReviewPrompt, StarsLeadToTheirFollowUpAndTheAnswerDecidesTheCounterAndTheLink) {
    struct Case {
        int stars;
        bool yes;
        int question, review;
        bool mail, store;
    } cases[] = {{1, false, 10, 0, false, false},
                 {3, true, 10, 0, true, false},
                 {4, true, 11, 0, false, true},
                 {5, false, 11, 1, false, false}};
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().saved("[GLOBALES]\nreview=10\n"));
        toPrompt(h);
        auto* prompt = h.find<ReviewPrompt>();
        EXPECT_EQ(h.game().count<RatingStar>(), 5);
        EXPECT_EQ(h.find<oStar3>()->x, 290);
        EXPECT_EQ(h.find<oStar5>()->x, 440);
        switch (c.stars) {
            case 1:
                tapButton<oStar1>(h);
                break;
            case 3:
                tapButton<oStar3>(h);
                break;
            case 4:
                tapButton<oStar4>(h);
                break;
            default:
                tapButton<oStar5>(h);
                break;
        }
        // A star writes 0 at once and hides the prompt while the answers come.
        EXPECT_NE(h.saveFile().find("review=0"), std::string::npos);
        EXPECT_FALSE(prompt->visible);
        EXPECT_EQ(h.game().count<RatingStar>(), 0);
        EXPECT_EQ(prompt->question, c.question);
        h.frames(8);
        EXPECT_TRUE(prompt->visible);
        ASSERT_EQ(h.game().count<ReviewAnswer>(), 2);
        EXPECT_EQ(h.find<oNo>()->x, 190);
        EXPECT_EQ(h.find<oYes>()->y, 693);
        if (c.yes)
            tapButton<oYes>(h);
        else
            tapButton<oNo>(h);
        EXPECT_EQ(h.game().count<ReviewPrompt>() + h.game().count<ReviewAnswer>(), 0);
        EXPECT_EQ(h.g().progress.review(), c.review);
        EXPECT_NE(h.saveFile().find("review=" + std::to_string(c.review)), std::string::npos);
        EXPECT_EQ(h.g().back.state(), BackState::none);
        for (auto* b : h.all<Backdrop>()) EXPECT_EQ(b->depth, -2001);
        std::vector<std::string> opened;
        if (c.mail) opened.push_back(h.game().settings.mailurl);
        if (c.store) opened.push_back(h.game().settings.gurl);
        EXPECT_EQ(h.device.opened, opened) << c.stars;
        // The win panel comes 10 frames after the answer.
        EXPECT_EQ(h.game().count<NextButton>(), 0);
        h.frames(10);
        EXPECT_EQ(h.game().count<NextButton>(), 1);
        EXPECT_EQ(h.g().progress.levelsSolved(0), 1);
    }
}

TEST(ReviewPrompt, DrawsTheTitleAndTheQuestionOfItsLanguage) {
    test::Harness h(test::HarnessOptions().lang("de").saved("[GLOBALES]\nreview=10\n"));
    toPrompt(h);
    const auto texts = h.draw().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), h.content.texts[kGerman].at("text39")), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), h.content.texts[kGerman].at("text40")), 2);  // shadow and text
}

}  // namespace
}  // namespace kv
