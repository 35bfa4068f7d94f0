// From a solved row to the win panel, the prize, the saved progress and NEXT.
#include "puzzle/win_panel.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "content/text_case.h"
#include "content/word_tables.h"
#include "core/draw_order.h"
#include "outreach/advertising_control.h"
#include "puzzle/answer_board.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_displays.h"
#include "support/harness.h"

namespace kv {
namespace {

TEST(WinPanel, ComesOneAndAHalfSecondsAfterTheWinWithEveryPartInPlace) {
    test::Harness h;
    h.toPuzzle();
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5));
    EXPECT_EQ(h.game().count<NextButton>(), 0);
    h.frames(1);
    ASSERT_EQ(h.game().count<NextButton>(), 1);
    struct Where {
        Element* e;
        double y;
        int depth;
    } parts[] = {{h.find<PrizeCounter>(), 556, draw_order::kWinPanel},
                 {h.find<ReplayButton>(), 666, draw_order::kWinPanel},
                 {h.find<ReportButton>(), 776, draw_order::kWinPanel},
                 {h.find<NextButton>(), 886, draw_order::kWinPanel}};
    for (const auto& p : parts) {
        ASSERT_NE(p.e, nullptr);
        EXPECT_EQ(p.e->x, 290);
        EXPECT_EQ(p.e->y, p.y) << p.e->kind();
        EXPECT_EQ(p.e->depth, p.depth) << p.e->kind();
    }
    // The solved word in its win form, above the panel.
    int winSlots = 0;
    h.game().each<AnswerSlot>([&](AnswerSlot& s) { winSlots += s.y == 430 && s.revealed; });
    EXPECT_EQ(winSlots, static_cast<int>(h.content.words[kEnglish][0].size()));
    // Progress is saved the moment the panel is built.
    EXPECT_EQ(h.state().progress.levelsSolved(0), 1);
    EXPECT_EQ(h.state().progress.score(), 200);
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::offered);
    EXPECT_TRUE(h.state().replay.completed(kEnglish));
    EXPECT_NE(h.saveFile().find("CAT1=1\n"), std::string::npos) << h.saveFile();
    EXPECT_NE(h.saveFile().find("score=200\n"), std::string::npos);
    const auto draws = h.draw().texts();
    EXPECT_NE(std::find(draws.begin(), draws.end(), "NEXT"), draws.end());
    EXPECT_NE(std::find(draws.begin(), draws.end(), "Repeat in \nanother language"), draws.end());
}

// The word, the prize and the buttons stand on one card, the word inside its
// edges at twelve letters too, and the board stays dimmed under the card
// after a dialog over it has closed and taken its own dim away.
TEST(WinPanel, IsOneCardOverADimThatOutlastsTheDialogsOverIt) {
    for (const char* word : {"sun", "abcdefghijkl"}) {
        test::HarnessOptions o;
        o.editContent = [word](ContentData& c) { c.words[kEnglish][0] = word; };
        test::Harness h(o);
        h.toPuzzle();
        ASSERT_TRUE(h.solve()) << word;
        h.frames(seconds(1.5) + 2);
        const WinCard* card = h.find<WinCard>();
        ASSERT_NE(card, nullptr);
        const Rect plate = card->bounds();
        std::vector<Element*> parts{h.find<PrizeCounter>(), h.find<ReplayButton>(), h.find<ReportButton>(),
                                    h.find<NextButton>()};
        h.game().each<AnswerSlot>([&](AnswerSlot& s) {
            if (s.depth == draw_order::kWinLetters) parts.push_back(&s);  // the solved word, not the row in play
        });
        for (Element* e : parts) {
            const Rect r = e->bounds();
            EXPECT_GE(r.x1, plate.x1 + 12) << word << " " << e->kind();
            EXPECT_LE(r.x2, plate.x2 - 12) << word << " " << e->kind();
            EXPECT_GE(r.y1, plate.y1) << word << " " << e->kind();
            EXPECT_LE(r.y2, plate.y2) << word << " " << e->kind();
            EXPECT_LT(e->depth, card->depth) << e->kind();
        }
        // One width for the three buttons, and room between them.
        EXPECT_EQ(parts[1]->spriteWidth(), parts[3]->spriteWidth());
        EXPECT_EQ(parts[2]->spriteWidth(), parts[3]->spriteWidth());
        EXPECT_GE(parts[2]->bounds().y1 - parts[1]->bounds().y2, 12);
        EXPECT_GE(parts[3]->bounds().y1 - parts[2]->bounds().y2, 12);
    }
    test::Harness h;
    h.toPuzzle();
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 2);
    h.tapAt(*h.find<ReportButton>());
    h.frames(5);
    ASSERT_NE(h.find<ReportDialogPanel>(), nullptr);
    h.backKey();
    h.frames(5);
    ASSERT_EQ(h.find<ReportDialogPanel>(), nullptr);
    const WinBackdrop* dim = h.find<WinBackdrop>();
    ASSERT_NE(dim, nullptr);
    EXPECT_GT(dim->alpha, 0.8);
    EXPECT_LT(dim->depth, h.find<AnswerBoard>()->depth);  // over the board in play...
    EXPECT_GT(dim->depth, h.find<NextButton>()->depth);   // ...under the panel
}

// A kill between two replacements of the file would keep the level and lose its points.
TEST(WinPanel, AWinReplacesTheSaveFileOnceWithLevelAndScoreTogether) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=4\nscore=800\n"));
    h.toPuzzle();
    const std::string folder = h.savePath().substr(0, h.savePath().rfind('/'));
    // Non-blocking, so the read loop below ends once the queue is empty instead of waiting for
    // another event.
    int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // The kernel merges back-to-back equal events; the creations between keep renames apart.
    inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 1);
    h.game().save().flush();
    alignas(inotify_event) char buf[4096];
    int replacements = 0;
    // Events vary in length: each header is followed by len bytes of file name, so the step to the
    // next one adds both.
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            replacements += (reinterpret_cast<inotify_event*>(p)->mask & IN_MOVED_TO) != 0;
    ::close(watch);
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(h.saveFile(), "[SAVE]\nCAT1=5\nscore=1000\n");
}

TEST(WinPanel, PrizeLosesSixteenPerRevealedLetterDownToFiveAndTheRefundComesOnTop) {
    struct Case {
        int marks, hinter, prize, award;
    } cases[] = {{0, 0, 200, 200}, {3, 16, 152, 168}, {13, 48, 5, 53}, {12, 0, 8, 8}};
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().saved("[SAVE]\nscore=1000\n"));
        h.toPuzzle();
        for (int i = 0; i < c.marks; ++i) h.state().play.markHint(0, static_cast<std::size_t>(i));
        h.state().play.addHintRefund(c.hinter);
        buildWinPanel(h.game());
        EXPECT_EQ(h.state().progress.prize(), c.prize) << c.marks;
        EXPECT_EQ(h.state().progress.score(), 1000 + c.award) << c.marks;
        EXPECT_EQ(h.state().play.hintMarks(0)[0], 0);  // marks are cleared at the win
        auto* counter = h.find<PrizeCounter>();
        const int frames = 2 * ((c.award + 4) / 5);  // +5 every second frame, capped at the award
        h.frames(frames - 1);
        EXPECT_LT(counter->shown, c.award);
        h.frames(1);
        EXPECT_EQ(counter->shown, c.award);
        h.frames(10);
        EXPECT_EQ(counter->shown, c.award);
    }
}

TEST(WinPanel, NextLeadsOnByTheLevelCounter) {
    struct Case {
        int counter;  // before the win
        const char* screen;
    } cases[] = {{0, "lvl0"}, {8, "lvl0"}, {9, "lvlWin"}, {19, "lvlWin"}, {399, "lvlWin"}, {400, "lvlMap"}};
    for (const auto& c : cases) {
        test::Harness h(
            test::HarnessOptions().saved("[SAVE]\nCAT1=" + std::to_string(c.counter) + "\n").edit([](ContentData& d) {
                for (auto& w : d.words) w.resize(kLevels, "word");
            }));
        h.frames(3);
        h.game().gotoScreen(Screen::puzzle);  // Play leads elsewhere once every level is solved
        h.frames(1 + 45);
        buildWinPanel(h.game());
        h.tapAt(*h.find<NextButton>());
        h.frames(5 + 3);
        EXPECT_EQ(h.game().screen(), c.screen) << c.counter;
        EXPECT_EQ(h.state().progress.levelsSolved(0), c.counter == 400 ? 401 : c.counter + 1);
    }
}

TEST(WinPanel, NextRestoresThePlayersLanguageAndClearsTheFlags) {
    test::Harness h(test::HarnessOptions().lang("fr"));
    h.toPuzzle();
    h.state().replay.playIn(kGerman);  // as in a replay
    h.state().replay.complete(kEnglish);
    buildWinPanel(h.game());
    EXPECT_TRUE(h.state().replay.completed(kGerman));
    h.tapAt(*h.find<NextButton>());
    h.frames(5);
    EXPECT_EQ(h.state().replay.wordLanguage(), kFrench);
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::none);
    EXPECT_TRUE(h.state().replay.completed(kGerman));  // cleared two frames later
    h.frames(2);
    EXPECT_FALSE(h.state().replay.completed(kGerman));
    EXPECT_FALSE(h.state().replay.completed(kEnglish));
    h.frames(2);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.find<AnswerBoard>()->word, upperCase(h.content.words[kFrench][1]));
}

TEST(WinDisplays, BadgesFigureAndBackdrop) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=6\nscore=345\n"));
    h.frames(3);
    auto* score = h.game().create<ScoreBadge>(290, 100);
    h.state().progress.setScore(999);  // the badge keeps what it read
    auto* figure = h.game().create<WinBanner>(300, 500);
    EXPECT_EQ(figure->x, -170);
    auto* backdrop = h.game().create<WinBackdrop>(290, 500);
    h.frames(8);
    EXPECT_NEAR(backdrop->alpha, 0.1 * std::pow(1.3, 8), 1e-9);
    h.frames(20);
    EXPECT_NEAR(backdrop->alpha, 0.1 * std::pow(1.3, 8), 1e-9);
    EXPECT_GT(figure->x, 300 - 31);
    EXPECT_LT(figure->x, 300);
    auto texts = h.draw().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "345"), texts.end());
    (void)score;

    auto* level = h.game().create<LevelNumber>(100, 100);
    h.frames(1);
    texts = h.draw().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "7"), texts.end());
    h.tap(level->x, level->y);  // wipes the save file and starts afresh
    h.frames(3);
    EXPECT_EQ(h.saveFile(), "");
    EXPECT_EQ(h.state().progress.levelsSolved(0), 0);
    EXPECT_EQ(h.game().screen(), "lvlMap");
}

}  // namespace
}  // namespace kv
