// Message boxes drawn in the game, as a player meets them: while one is open
// the game stands still and hears nothing, a tap, Enter or the back key
// closes it without reaching the game, and boxes asked for together follow
// one after the other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/word_tables.h"
#include "puzzle/answer_board.h"
#include "puzzle/level_pictures.h"
#include "support/harness.h"
#include "support/lookups.h"

namespace kv {
namespace {

// Counts what reaches it, and asks for the boxes it is given when its timer 0 fires.
class Probe : public Element {
public:
    KV_KIND("Probe")
    void step() override { ++steps; }
    void timer(int) override {
        ++timers;
        for (const std::string& text : boxes) engine().messageBox(text);
    }
    void pressAnywhere() override { ++pointer; }
    void releaseAnywhere() override { ++pointer; }
    void keyReleased(int) override { ++keys; }
    void textTyped(const std::string&) override { ++keys; }
    int steps = 0, timers = 0, pointer = 0, keys = 0;
    std::vector<std::string> boxes;
};

std::string row(test::Harness& h) {
    std::string out;
    for (auto serial : h.state().play.slots())
        if (auto* s = h.game().resolve<AnswerSlot>(serial)) out += s->placedLetter.empty() ? "_" : s->placedLetter;
    return out;
}

// On the puzzle with a probe, a picture credit opened by the info button as a player opens it.
struct BoxOnPuzzle {
    test::Harness h;
    Probe* probe = nullptr;
    std::string word;
    BoxOnPuzzle() {
        h.toPuzzle();
        word = h.find<AnswerBoard>()->word;
        probe = h.game().create<Probe>(0, 0);
        // The credit is of the picture last opened.
        h.tapAt(*findLevelPicture(h.game(), 1));
        h.frames(5);
        h.tap(300, 700);
        h.tapAt(*h.find<PictureInfoButton>());
        h.frames(5);
    }
    // The tile with the answer's first letter, where a tap would place it.
    LetterTile* firstTile() {
        for (LetterTile* t : h.all<LetterTile>())
            if (t->letter == word.substr(0, 1)) return t;
        return nullptr;
    }
};

TEST(MessageBox, WhileOpenTheGameStandsStillAndHearsNoInput) {
    BoxOnPuzzle b;
    ASSERT_EQ(b.h.messageBoxes().size(), 1u);
    const std::string empty = row(b.h);
    b.probe->startTimer(0, 1);
    const int steps = b.probe->steps, pointer = b.probe->pointer;
    const std::uint64_t frame = b.h.game().frameCount();

    b.h.frames(120);
    b.h.type(b.word.substr(0, 1));  // typing drops a tile when play is open
    b.h.key(kKeyDelete);
    b.h.press(100, 100);
    b.h.move(200, 200);
    EXPECT_EQ(b.probe->steps, steps);
    EXPECT_EQ(b.probe->timers, 0);
    EXPECT_EQ(b.probe->keys, 0);
    EXPECT_EQ(b.probe->pointer, pointer);
    EXPECT_EQ(b.h.game().frameCount(), frame);
    EXPECT_EQ(row(b.h), empty);
    EXPECT_EQ(b.h.messageBoxes().size(), 1u);  // a press alone does not close it

    b.h.release(200, 200);
    EXPECT_TRUE(b.h.messageBoxes().empty());
    EXPECT_EQ(b.probe->pointer, pointer);  // the closing release is the box's
    b.h.frames(1);
    EXPECT_EQ(b.probe->timers, 1);  // the game goes on where it stood
    EXPECT_EQ(b.probe->steps, steps + 1);
    EXPECT_EQ(row(b.h), empty);
}

TEST(MessageBox, ATapEnterOrTheBackKeyClosesItAndNothingElseHappens) {
    const std::vector<std::pair<const char*, std::function<void(BoxOnPuzzle&)>>> closers = {
        {"tap on a tile", [](BoxOnPuzzle& b) { b.h.tapAt(*b.firstTile()); }},
        {"Enter", [](BoxOnPuzzle& b) { b.h.key(kKeyEnter); }},
        {"back key", [](BoxOnPuzzle& b) { b.h.backKey(); }},
    };
    for (const auto& [name, close] : closers) {
        BoxOnPuzzle b;
        ASSERT_NE(b.firstTile(), nullptr);
        const std::string empty = row(b.h);
        const int keys = b.probe->keys, pointer = b.probe->pointer;
        close(b);
        EXPECT_TRUE(b.h.messageBoxes().empty()) << name;
        b.h.frames(30);
        EXPECT_EQ(b.h.game().screen(), "lvl0") << name;  // the back key did not leave the puzzle
        EXPECT_EQ(row(b.h), empty) << name;              // the tap did not place the tile
        EXPECT_EQ(b.probe->keys, keys) << name;
        EXPECT_EQ(b.probe->pointer, pointer) << name;
        // Play is open again: the same tap now places the tile.
        b.h.tapAt(*b.firstTile());
        b.h.frames(2);
        EXPECT_NE(row(b.h), empty) << name;
    }
}

TEST(MessageBox, BoxesAskedForInOneFrameShowOneAfterTheOther) {
    test::Harness h;
    h.toPuzzle();
    auto* probe = h.game().create<Probe>(0, 0);
    probe->boxes = {"First box", "Second box"};
    probe->startTimer(0, 1);
    h.frames(1);
    ASSERT_EQ(h.messageBoxes(), (std::vector<std::string>{"First box", "Second box"}));
    auto shown = [&h](const std::string& text) {
        const auto texts = h.draw().texts();
        return std::count(texts.begin(), texts.end(), text) > 0;
    };
    EXPECT_TRUE(shown("First box"));
    EXPECT_FALSE(shown("Second box"));

    // Two taps that arrive between the same two frames close one box: the
    // second box shows for at least a frame.
    for (int i = 0; i < 2; ++i) {
        h.game().pointerPress(290, 500);
        h.game().pointerRelease(290, 500);
    }
    h.frames(1);
    EXPECT_EQ(h.messageBoxes(), std::vector<std::string>{"Second box"});
    EXPECT_TRUE(shown("Second box"));
    h.key(kKeyEnter);
    EXPECT_TRUE(h.messageBoxes().empty());
    EXPECT_FALSE(shown("Second box"));
}

TEST(MessageBox, AFingerDownBeforeTheBoxOpenedDoesNotCloseIt) {
    test::Harness h;
    h.toPuzzle();
    auto* probe = h.game().create<Probe>(0, 0);
    probe->boxes = {"Opened under a finger"};
    probe->startTimer(0, 2);
    h.press(290, 745);
    h.frames(1);
    ASSERT_EQ(h.messageBoxes().size(), 1u);
    h.release(290, 745);
    EXPECT_EQ(h.messageBoxes().size(), 1u);
    h.tap(290, 500);
    EXPECT_TRUE(h.messageBoxes().empty());
}

TEST(MessageBox, IsDrawnOverTheGameBehindANeutralDim) {
    BoxOnPuzzle b;
    const auto& calls = b.h.draw().calls();
    std::size_t dim = calls.size(), lastTile = 0, panel = 0, text = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& c = calls[i];
        if (c.type == DrawCall::Fill && c.rect.x1 == 0 && c.rect.y1 == 0 && c.rect.x2 == kCanvasWidth &&
            c.rect.y2 == kCanvasHeight && c.color.r == 0 && c.color.g == 0 && c.color.b == 0)
            dim = i;
        if (c.type == DrawCall::Image && c.image.sprite == "spBTN_input") lastTile = i;
        if (c.type == DrawCall::Image && c.image.sprite == "spr_msgbox") panel = i;
        if (c.type == DrawCall::Text && c.text == b.h.messageBoxes()[0]) text = i;
    }
    ASSERT_LT(dim, calls.size());
    EXPECT_NEAR(calls[dim].color.a / 255.0, 0.55, 0.01);
    EXPECT_GT(dim, lastTile);  // the game as it stood, under the dim
    EXPECT_GT(panel, dim);
    EXPECT_GT(text, panel);
}

}  // namespace
}  // namespace kv
