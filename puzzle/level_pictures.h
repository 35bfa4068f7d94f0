// The four pictures of the level in play, from the level-picture strip
// (picture k of level n is frame 4n + k), their frames, the enlarged view,
// the info button with the picture credits and the single-picture variant.
#pragma once
#include <string>

#include "core/draw_order.h"
#include "core/game.h"
#include "widgets/standard_button.h"

namespace kv {

inline constexpr const char* kLevelStrip = "spr_level_pictures";
inline constexpr int kLevelStripFrames = 4 * kLevels;
inline constexpr int kPictureSize = 196;
inline constexpr const char* kCategoryStrip = "spr_category_A";
inline constexpr int kCategoryStripFrames = 200;

// The strip frame of picture k of level n, wrapped into the strip.
int levelPictureFrame(int level, int k, int stripLength);

// The frame of picture k (img_recuadro1 to img_recuadro4); no behaviour of
// its own, its picture scales it. The category panel frames each category's
// thumbnails with the frames of the category's index.
class PictureFrame : public Obj {
public:
    explicit PictureFrame(int k) : k_(k) {
        sprite = "img_recuadro";
        depth = draw_order::kPictureFrames;
    }
    const char* kind() const override;
    int pictureIndex() const { return k_; }

private:
    int k_;
};

// Picture k of the four (img_lvl, img_lvl_2 to img_lvl_4): a release on it
// plays a short pulse and then shows it enlarged.
class LevelPicture : public Obj {
public:
    explicit LevelPicture(int k) : k_(k) {
        sprite = kLevelStrip;
        depth = draw_order::kPictures;
    }
    const char* kind() const override;
    void create() override;
    void release() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;
    int pictureIndex() const { return k_; }

    int pulsePhase = 1;  // 1 shrinking, 2 growing

    static constexpr int kPulse = 0, kOpen = 1;

private:
    void setScales(double s);
    int k_;
};

// The first frame of index k on the screen; nullptr when there is none.
PictureFrame* findPictureFrame(Game& game, int k);

// The enlarged view of picture `image`, fading in at twice the size.
class EnlargedPicture : public Obj {
public:
    KV_KIND("obj_imgmedio")
    EnlargedPicture() {
        sprite = kLevelStrip;
        depth = draw_order::kEnlargedPicture;
    }
    void create() override;
    void step() override;
    void releaseAnywhere() override;
    void describe(FieldWriter& out) const override;
    // Shows the pictures again and removes the view.
    void close();

    // A release inside this region leaves the view open; a button stands there.
    static bool inKeepOpenRegion(double px, double py) { return px <= 113 && py >= 260 && py <= 366; }
};

// Shows the credit of the picture last enlarged. A release inside keeps it
// pressed, so each later release shows the credit again until the pointer leaves.
class PictureInfoButton : public StandardButton {
public:
    KV_KIND("obj_info")
    PictureInfoButton() {
        sprite = "sp_info";
        hitImage = "sp_info";
        keepsPressed = true;
        depth = draw_order::kInfoButton;
    }
    void create() override;

protected:
    void action() override;

private:
    int level_ = 0;
};

// A single picture that opens the same enlarged view; no screen places it.
class SinglePicture : public StandardButton {
public:
    KV_KIND("img_lvl_RESP")
    SinglePicture() { hitImage = "sp_img_cata_0"; }
    void create() override;

protected:
    bool acceptsPress() const override { return state().play.gateOpen() && !state().play.pictureOpen(); }
    bool acceptsRelease() const override { return state().play.gateOpen() && state().play.pictureOpen(); }
    void onPressed() override;
    void onRestored() override;
    void action() override;
};

// The credit line of picture p of level index n in category c, as the info
// button shows it; "" when there is none.
std::string attributionText(const Game& game, int category, int picture, int level);

// Closes the enlarged view, as a release outside it does; the pictures show
// again even when no view is left to remove.
void closeEnlargedView(Game& game);

// Hides or shows the four pictures and their frames together.
void setLevelPicturesVisible(Game& game, bool visible);

void createLevelPictures(Game& game);

// Adds the level-picture strip to a catalogue: the content's four pictures
// per level, in level order. Levels without content show the placeholder.
void addLevelStrip(SpriteCatalog& catalog, const ContentData& content);

}  // namespace kv
