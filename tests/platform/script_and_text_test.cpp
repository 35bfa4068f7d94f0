// Input scripts, address checks and line layout.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/script.h"

namespace kv {
namespace {

TEST(Script, ParsesCommandsAndRejectsBadOnes) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(" tap 10 20; wait 5 ;press 1.5 2;move 3 4; release 5 6; back;", steps, error));
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].type, ScriptStep::Tap);
    EXPECT_EQ(steps[0].frames, 2);
    EXPECT_EQ(steps[1].frames, 5);
    EXPECT_EQ(steps[2].x, 1.5);
    for (const char* bad : {"tap 1", "wait -1", "wait x", "jump 1 2", "tap 1 2 3", "back 2", "tap nan 1"}) {
        steps.clear();
        EXPECT_FALSE(parseScript(bad, steps, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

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
    // A word wider than the line is cut inside the word.
    EXPECT_EQ(layoutLines("abcdefghijkl", 50, width), (V{"abcde", "fghij", "kl"}));
    EXPECT_EQ(layoutLines("", 50, width), (V{""}));
}

}  // namespace
}  // namespace kv
