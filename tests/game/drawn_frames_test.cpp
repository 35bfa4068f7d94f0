// The game drawn with real pixels frame after frame, as a player sees it:
// every frame repaired from the one before must equal the frame drawn whole.
#include <gtest/gtest.h>

#include <random>

#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/video.h"
#include "puzzle/answer_board.h"
#include "support/env_var.h"
#include "support/harness.h"
#include "support/shipped_video.h"

namespace kv {
namespace {

TEST(DrawnFrames, EveryRepairedFrameEqualsTheFrameDrawnWhole) {
    test::EnvVar driver("SDL_VIDEODRIVER", "dummy");
    sdl::Video video;
    ASSERT_EQ(video.open(test::shippedVideoConfig()), "");
    auto& canvas = static_cast<sdl::SdlCanvas&>(video.canvas());
    canvas.checkRepairs(true);

    test::Harness h;
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.frames(1);
            canvas.clear(kBlack);
            h.game().draw(canvas);
            video.present();
        }
    };
    play(5);
    h.tap(290, 640);  // the card lifts into the first level
    play(120);
    // Tiles into the slots and back, one at a time.
    for (double x : {63.0, 153.0, 243.0}) {
        h.tap(x, 842);
        play(8);
    }
    for (const auto* slot : h.slots()) {
        h.tapAt(*slot);
        play(8);
    }
    ASSERT_TRUE(h.solve());
    play(240);  // the win sequence and its panel
    // Then anything a player might touch: tiles, pictures, hints, dialogs, options.
    std::mt19937 random(7);
    for (int i = 0; i < 160; ++i) {
        h.tap(random() % 580, random() % 1030);
        play(1 + static_cast<int>(random() % 12));
        if (random() % 20 == 0) h.backKey();
    }
    EXPECT_EQ(canvas.faultyRepairs(), 0) << "of " << canvas.checkedRepairs();
    EXPECT_GT(canvas.checkedRepairs(), 100);
}

}  // namespace
}  // namespace kv
