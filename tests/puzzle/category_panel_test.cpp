// The category panel: its labels and thumbnails from the level counters, and
// what a press and a release on a category do.
#include "puzzle/category_panel.h"

#include <gtest/gtest.h>

#include "puzzle/level_pictures.h"
#include "support/harness.h"
#include "support/lookups.h"

namespace kv {
namespace {

// Three frames get the game through start-up with the save loaded. The panel is then created by
// hand, and one more frame is run so that the draw calls include it.
struct Panel {
    test::Harness h;
    explicit Panel(const std::string& saved = "") : h(test::HarnessOptions().saved(saved)) {
        h.frames(3);
        createCategoryPanel(h.game());
        h.frames(1);
    }
    // The order of `all` is kept, and callers index the result by picture number, 0 to 3.
    std::vector<CategoryThumbnail*> thumbs(int c) {
        std::vector<CategoryThumbnail*> out;
        for (auto* t : h.all<CategoryThumbnail>())
            if (t->category() == c) out.push_back(t);
        return out;
    }
    // Positions are compared exactly, so a label one unit off does not match. The outlined text
    // below relies on this to tell its two layers apart.
    bool drew(const std::string& text, double x, double y) {
        for (const auto& c : h.draw().calls())
            if (c.type == DrawCall::Text && c.text == text && c.x == x && c.y == y) return true;
        return false;
    }
};

TEST(CategoryPanel, LabelsAndThumbnailsFollowTheLevelCounters) {
    // The keys count from 1 and the code from 0, so CAT1 is category 0 and CAT3 is category 2. A
    // counter of 50 completes category 2.
    Panel p("[SAVE]\nCAT1=0\nCAT2=3\nCAT3=50\n");
    auto* b1 = findCategoryButton(p.h.game(), 0);
    ASSERT_NE(b1, nullptr);
    EXPECT_TRUE(p.drew("Beginner", b1->x, b1->y - 105));
    EXPECT_TRUE(p.drew("Level  1", b1->x, b1->y + 105));
    // A complete category: black under white, one unit apart each way.
    auto* b3 = findCategoryButton(p.h.game(), 2);
    EXPECT_TRUE(p.drew("completed", b3->x + 1, b3->y + 106));
    EXPECT_TRUE(p.drew("completed", b3->x - 1, b3->y + 104));
    EXPECT_TRUE(p.drew("Medium", b3->x - 1, b3->y - 106));

    auto a = p.thumbs(0);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(std::string(a[0]->kind()), "subimg_A01");
    EXPECT_EQ(a[0]->x, 117);
    EXPECT_EQ(a[3]->y, 311);
    for (int k = 0; k < 4; ++k) {
        // A level takes four consecutive frames, so with the counter at 0 the thumbnails show
        // frames 0 to 3.
        EXPECT_EQ(a[static_cast<std::size_t>(k)]->frame, k);  // the first level's pictures
        EXPECT_EQ(a[static_cast<std::size_t>(k)]->scale, 0.5);
    }
    // Frames are counted over the whole panel, not just category 0, because each one carries only
    // its picture index here.
    int frames = 0;
    for (auto* f : p.h.all<PictureFrame>())
        if (f->pictureIndex() == 0) {
            ++frames;
            EXPECT_EQ(std::string(f->kind()), "img_recuadro1");
        }
    EXPECT_EQ(frames, 4);
}

TEST(CategoryPanel, FramesComeFromTheCategoryStripModuloItsLength) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT2=3\n"));
    h.frames(3);
    // The strip is set before the panel is created because the thumbnails take their frames from
    // it as they are built. Counter 3 gives 4 * 3 = 12 to 15, which a strip of 200 leaves
    // unchanged by the modulo.
    h.state().play.setPictureStrip(1, kCategoryStrip);  // a strip of 200 frames
    createCategoryPanel(h.game());
    std::vector<int> frames;
    for (auto* t : h.all<CategoryThumbnail>())
        if (t->category() == 1) frames.push_back(t->frame);
    EXPECT_EQ(frames, (std::vector<int>{12, 13, 14, 15}));
}

TEST(CategoryPanel, AReleaseStartsAnIncompleteCategoryAndSlidingOffStartsNothing) {
    // Category 0 is much longer than category 2: 57 solved levels still leave it open, and 400
    // complete it.
    struct Case {
        std::string saved;
        bool starts;
    } cases[] = {{"[SAVE]\nCAT1=57\n", true}, {"[SAVE]\nCAT1=400\n", false}};
    for (const auto& c : cases) {
        Panel p(c.saved);
        auto* b1 = findCategoryButton(p.h.game(), 0);
        p.h.press(b1->x, b1->y);
        // The thumbnails shrink with the button, by the same factor: 0.5 * 0.9 = 0.45. Both must
        // come back on release even when nothing starts.
        for (auto* t : p.thumbs(0)) EXPECT_EQ(t->scale, 0.45);
        EXPECT_EQ(b1->scale, 0.9);
        p.h.release(b1->x, b1->y);
        for (auto* t : p.thumbs(0)) EXPECT_EQ(t->scale, 0.5);
        // The screen changes a few frames after the release, so it is read only once five have
        // passed.
        p.h.frames(5);
        EXPECT_EQ(p.h.game().screen(), c.starts ? "lvl0" : "lvlMap") << c.saved;
        EXPECT_EQ(p.h.state().progress.chosenCategory(), 0);
    }
    Panel p("[SAVE]\nCAT2=3\n");
    auto* b2 = findCategoryButton(p.h.game(), 1);
    p.h.press(b2->x, b2->y);
    // The finger leaves the button while still down. That alone restores the sizes, and the
    // release out there must not count as a press of the category.
    p.h.move(20, 1000);
    for (auto* t : p.thumbs(1)) EXPECT_EQ(t->scale, 0.5);
    EXPECT_EQ(b2->scale, 1);
    p.h.release(20, 1000);
    // One frame more than a start needs, so a start that was merely slow would still be caught.
    p.h.frames(6);
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
}

}  // namespace
}  // namespace kv
