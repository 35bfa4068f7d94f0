// Input scripts, address checks and line layout.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/script.h"

namespace kv {
namespace {

TEST(Script, ParsesCommandsAndRejectsBadOnes) {
    std::vector<ScriptStep> steps;
    std::string error;
    // Blanks around the semicolons vary on purpose, and the text ends with a separator: six
    // commands must give six steps, with no empty seventh.
    ASSERT_TRUE(parseScript(" tap 10 20; wait 5 ;press 1.5 2;move 3 4; release 5 6; back;", steps, error));
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].type, ScriptStep::Tap);
    // The tap names no duration, yet its step carries 2 frames; for wait, the count is the number
    // in the script, here 5.
    EXPECT_EQ(steps[0].frames, 2);
    EXPECT_EQ(steps[1].frames, 5);
    EXPECT_EQ(steps[2].x, 1.5);
    // Between them these cover too few and too many arguments, a negative or non-numeric count, a
    // coordinate that is not finite, an unknown command, and a missing or unknown key name.
    for (const char* bad : {"tap 1", "wait -1", "wait x", "jump 1 2", "tap 1 2 3", "back 2", "tap nan 1", "type", "key",
                            "key space", "key enter 2"}) {
        steps.clear();
        EXPECT_FALSE(parseScript(bad, steps, error)) << bad;
        // The error text is not cleared between rounds, so looking for this round's command tells
        // a new message from one left by the round before.
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

// Records the keys and text an element receives, in order.
class KeyProbe : public Element {
public:
    KV_KIND("key_probe")
    void keyPressed(int key) override { seen.push_back("down " + std::to_string(key)); }
    void keyReleased(int key) override { seen.push_back("up " + std::to_string(key)); }
    void textTyped(const std::string& text) override { seen.push_back("text " + text); }
    std::vector<std::string> seen;
};

TEST(Script, TypesTextAndPressesNamedKeysOneFrameEach) {
    std::vector<ScriptStep> steps;
    std::string error;
    // The blank before the first semicolon is dropped while the one inside the text stays, and the
    // non-ASCII letter must arrive intact.
    ASSERT_TRUE(parseScript("type Über alles ; key delete; key enter; key back; type x", steps, error)) << error;
    Engine engine{Services{}};
    auto* probe = engine.create<KeyProbe>(0, 0);
    ScriptPlayer player(steps);
    std::vector<std::size_t> perFrame;
    // Input is fed before the frame that handles it, and the loop ends when feed has nothing left
    // to give.
    while (player.feed(engine)) {
        engine.frame();
        perFrame.push_back(probe->seen.size());
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(probe->seen,
              (V{"text Über alles", "down 127", "up 127", "down 13", "up 13", "down 8", "up 8", "text x"}));
    // Running totals: the text adds 1, each key adds its down and up together (3, 5, 7), and the
    // last text makes 8.
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{1, 3, 5, 7, 8}));
}

// Records where the pointer went down and up, frame by frame.
class PointerProbe : public Element {
public:
    KV_KIND("pointer_probe")
    void pressAnywhere() override { note("down"); }
    void releaseAnywhere() override { note("up"); }
    void note(const std::string& what) {
        seen.push_back(what + " " + std::to_string(static_cast<int>(engine().pointerX())) + "," +
                       std::to_string(static_cast<int>(engine().pointerY())));
    }
    std::vector<std::string> seen;
};

// A finger's tap spans frames, so a scripted one does too: what a button shows
// while held is then seen in tools and tests as a player sees it.
TEST(Script, ATapPressesInOneFrameAndReleasesInTheNext) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript("tap 10 20; tap 30 40", steps, error)) << error;
    Engine engine{Services{}};
    auto* probe = engine.create<PointerProbe>(0, 0);
    ScriptPlayer player(steps);
    std::vector<std::vector<std::string>> perFrame;
    while (player.feed(engine)) {
        engine.frame();
        perFrame.push_back(probe->seen);
        probe->seen.clear();
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(perFrame, (std::vector<V>{{"down 10,20"}, {"up 10,20"}, {"down 30,40"}, {"up 30,40"}}));

    // A message box takes all of a frame's input at once: it shows until the second frame.
    engine.messageBox("Hello");
    ScriptPlayer overBox(steps);
    std::vector<bool> open;
    while (overBox.feed(engine)) {
        engine.frame();
        open.push_back(engine.messageBoxOpen());
    }
    EXPECT_EQ(open, (std::vector<bool>{true, false, false, false}));
}

// Schemes match in either case, but one with nothing after it is refused, as is an address holding
// a space or a line break.
TEST(Address, OnlyWebMailAndStoreAddressesOpen) {
    struct Case {
        const char* address;
        bool ok;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:support@example.org?subject=Kelvaro", true},
        {"market://details?id=org.example.kelvaro", true},
        {"itms-apps://itunes.example.org/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-oProxyCommand=evil", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.ok) << c.address;
}

TEST(TextLayout, BreaksAtMarkersAndWrapsAtTheWidth) {
    auto width = [](const std::string& s) { return static_cast<double>(s.size()) * 10; };
    using V = std::vector<std::string>;
    EXPECT_EQ(layoutLines("Game\nCompleted", 0, width), (V{"Game", "Completed"}));
    EXPECT_EQ(layoutLines("Reportar #un error", 0, width), (V{"Reportar ", "un error"}));
    EXPECT_EQ(layoutLines("one two three four", 90, width), (V{"one two", "three", "four"}));
    // A space after a line that is already full makes no blank line.
    EXPECT_EQ(layoutLines("one two #three", 70, width), (V{"one two", "three"}));
    // A word wider than the line is cut inside the word.
    EXPECT_EQ(layoutLines("abcdefghijkl", 50, width), (V{"abcde", "fghij", "kl"}));
    // An address is cut after a "/", where one fits on the line.
    EXPECT_EQ(layoutLines("at https://site.org/library/emoji-1F31E/", 200, width),
              (V{"at", "https://site.org/", "library/emoji-1F31E/"}));
    EXPECT_EQ(layoutLines("", 50, width), (V{""}));
}

}  // namespace
}  // namespace kv
