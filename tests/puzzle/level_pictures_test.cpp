// The level pictures: strip frames, the press pulse, the enlarged view and
// its close region, and the credit line of the info button.
#include "puzzle/level_pictures.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/lookups.h"

namespace kv {
namespace {

// Four frames a level: frame = 4 * level + picture, so level 399 with picture 3 gives 1599, the
// last of a 1600-frame strip.
TEST(LevelPictures, FramesComeFromTheStripByLevel) {
    EXPECT_EQ(levelPictureFrame(0, 0, 1600), 0);
    EXPECT_EQ(levelPictureFrame(0, 3, 1600), 3);
    EXPECT_EQ(levelPictureFrame(399, 0, 1600), 1596);
    EXPECT_EQ(levelPictureFrame(399, 3, 1600), 1599);
    // A short strip wraps. The sum 21 - 1600 is negative and % keeps the sign of its left operand,
    // so a multiple of 7 is added first: 5421 % 7 = 3.
    EXPECT_EQ(levelPictureFrame(5, 1, 7), (4 * 5 + 1 - 1600 + 7 * 1000) % 7);
    // An empty strip yields frame 0 instead of a division by zero.
    EXPECT_EQ(levelPictureFrame(5, 1, 0), 0);
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=3\n"));
    h.toPuzzle();
    // Three solved levels put the puzzle at level index 3, so its pictures are frames 12 to 15.
    EXPECT_EQ(findLevelPicture(h.game(), 0)->frame, 12);
    EXPECT_EQ(findLevelPicture(h.game(), 3)->frame, 15);
    // The pictures were handed to the canvas to decode before they first show.
    const auto& asked = h.draw().prefetched();
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::string(kLevelStrip) + ":12"), asked.end());
}

TEST(LevelPictures, APulseThenTheEnlargedViewFadesInAndCloseRegionKeepsItOpen) {
    test::Harness h;
    h.state().player.setSound(1);
    h.toPuzzle();
    h.state().player.setSound(1);
    auto* pic = findLevelPicture(h.game(), 2);
    auto* frame = findPictureFrame(h.game(), 2);
    h.tap(pic->x, pic->y);
    // The steps take a frame each: picture and frame shrink together, then both the size and the
    // click sound are back, then the view is created.
    h.frames(1);
    EXPECT_NEAR(pic->scale, 0.9, 1e-9);
    EXPECT_NEAR(frame->scale, 0.9, 1e-9);
    h.frames(1);
    EXPECT_EQ(pic->scale, 1);
    EXPECT_EQ(h.audio.played.back(), "sound_button");
    EXPECT_EQ(h.game().count<EnlargedPicture>(), 0);
    h.frames(1);
    auto* view = h.find<EnlargedPicture>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->x, 288);
    EXPECT_EQ(view->y, 355);
    EXPECT_EQ(view->scale, 2);
    EXPECT_EQ(view->frame, 2);
    EXPECT_EQ(h.state().play.picture(), 2);
    EXPECT_TRUE(h.state().play.pictureOpen());
    EXPECT_EQ(h.state().back.state(), BackState::enlargedPicture);
    // The small picture is hidden while its enlarged view is up, and closing the view must show it
    // again.
    EXPECT_FALSE(pic->visible);
    h.frames(10);
    EXPECT_EQ(view->alpha, 1);

    // Inside the region x <= 113, 260 <= y <= 366 (edges included) the view stays.
    for (auto [x, y] : {std::pair{113.0, 260.0}, {0.0, 366.0}, {56.0, 313.0}}) {
        h.tap(x, y);
        EXPECT_EQ(h.game().count<EnlargedPicture>(), 1) << x << "," << y;
    }
    // Half a unit past the right edge with y still in range, so x alone decides that this tap
    // closes the view.
    h.tap(113.5, 300);
    EXPECT_EQ(h.game().count<EnlargedPicture>(), 0);
    EXPECT_FALSE(h.state().play.pictureOpen());
    EXPECT_EQ(h.state().back.state(), BackState::screen);
    // The info button depends on this: it credits the last opened picture even after its view has
    // closed.
    EXPECT_EQ(h.state().play.picture(), 2);  // closing leaves it
    EXPECT_TRUE(pic->visible);
    EXPECT_TRUE(frame->visible);

    h.state().play.holdPicture();  // as while the single-picture variant is held
    // A held picture ignores the tap altogether: neither the pulse nor the view may follow.
    h.tap(pic->x, pic->y);
    h.frames(4);
    EXPECT_EQ(pic->scale, 1);
    EXPECT_EQ(h.game().count<EnlargedPicture>(), 0);
}

// Two solved levels open level index 2, which the text shows as level 3; the credit is looked up
// by the name in pictures[2][1].
TEST(LevelPictures, InfoButtonShowsTheCreditOfThePictureLastOpenedAndStaysPressed) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=2\n"));
    h.toPuzzle();
    auto* pic = findLevelPicture(h.game(), 1);
    h.tap(pic->x, pic->y);
    h.frames(5);
    h.tap(300, 700);  // close the view
    const std::string name = h.content.pictures[2][1];
    const Credit& c = h.content.credits.at(name);
    const std::string expected = "Level: 3#Web: " + c.site + " #Author: " + c.author + "#Url: " + c.url;
    auto* info = h.find<PictureInfoButton>();
    h.tapAt(*info);
    h.frames(5);
    EXPECT_EQ(h.messageBoxes(), std::vector<std::string>{expected});
    EXPECT_TRUE(info->pressed);  // a release keeps it pressed
    h.key(kKeyEnter);            // closes the box
    EXPECT_TRUE(h.messageBoxes().empty());
    // Because the button is still pressed, this release alone counts as another click and brings
    // the same box again.
    h.release(info->x, info->y);  // a second release without a new press
    h.frames(5);
    EXPECT_EQ(h.messageBoxes(), std::vector<std::string>{expected});
    h.key(kKeyEnter);
    // Moving the pointer off the button is what finally clears the pressed state.
    h.move(300, 700);
    EXPECT_FALSE(info->pressed);
}

// The arguments after the game are category, picture and level, all counted from 0. A picture
// outside 0 to 3, a level past the last or a category without pictures gives an empty text.
TEST(LevelPictures, CreditKeysByCategory) {
    test::Harness h;
    h.frames(3);
    const ContentData& c = h.content;
    EXPECT_NE(attributionText(h.game(), 0, 0, 0).find(c.credits.at(c.pictures[0][0]).author), std::string::npos);
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(attributionText(h.game(), 0, 0, 0).rfind("Level: 1#Web: ", 0), 0u);
    EXPECT_EQ(attributionText(h.game(), 0, 4, 0), "");
    EXPECT_EQ(attributionText(h.game(), 0, -1, 0), "");
    EXPECT_EQ(attributionText(h.game(), 0, 0, c.levels()), "");
    EXPECT_EQ(attributionText(h.game(), 1, 0, 0), "");  // no pictures ship for the other categories
    EXPECT_EQ(attributionText(h.game(), 5, 0, 0), "");
}

TEST(LevelPictures, SinglePictureVariantOpensTheViewFromPictureZero) {
    test::Harness h;
    h.toPuzzle();
    auto* single = h.game().create<SinglePicture>(300, 600);
    single->sprite = "sp_info";  // the variant's own strip is not set by the game
    // The hit area is set by hand, so that the press at the element's own position lands on it.
    single->hitHalfWidth = single->hitHalfHeight = 30;
    h.press(300, 600);
    // This variant marks the picture open at the press, before any view exists; the view comes
    // after the release.
    EXPECT_TRUE(h.state().play.pictureOpen());
    EXPECT_NEAR(findPictureFrame(h.game(), 0)->scale, 0.9, 1e-9);
    h.release(300, 600);
    EXPECT_EQ(findPictureFrame(h.game(), 0)->scale, 1);
    h.frames(5);
    auto* view = h.find<EnlargedPicture>();
    ASSERT_NE(view, nullptr);
    // The view stands at y 312 here, not at the 355 it has when opened from picture 2.
    EXPECT_EQ(view->y, 312);
    EXPECT_EQ(h.state().play.picture(), 0);
    EXPECT_EQ(h.state().back.state(), BackState::enlargedPicture);
}

}  // namespace
}  // namespace kv
