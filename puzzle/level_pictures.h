// The four pictures of the level in play, from the level-picture strip:
// picture k of level n is frame 4n + k.
#pragma once
#include "core/game.h"

namespace kv {

inline constexpr const char* kLevelStrip = "spr_level_pictures";
inline constexpr int kLevelStripFrames = 4 * kLevels;
inline constexpr int kPictureSize = 240;

class LevelPicture : public Obj {
public:
    explicit LevelPicture(int k) : k_(k) { sprite = kLevelStrip; }
    void create() override;
    void describe(FieldWriter& out) const override;
    int pictureIndex() const { return k_; }

private:
    int k_;
};

class img_lvl : public LevelPicture {
public:
    KV_KIND(img_lvl)
    img_lvl() : LevelPicture(0) {}
};
class img_lvl_2 : public LevelPicture {
public:
    KV_KIND(img_lvl_2)
    img_lvl_2() : LevelPicture(1) {}
};
class img_lvl_3 : public LevelPicture {
public:
    KV_KIND(img_lvl_3)
    img_lvl_3() : LevelPicture(2) {}
};
class img_lvl_4 : public LevelPicture {
public:
    KV_KIND(img_lvl_4)
    img_lvl_4() : LevelPicture(3) {}
};

// The strip frame of picture k of level n, wrapped into the strip.
int levelPictureFrame(int level, int k, int stripLength);

void createLevelPictures(Game& game);

// Adds the level-picture strip to a catalogue: the content's four pictures
// per level, in level order. Levels without content show the placeholder.
void addLevelStrip(SpriteCatalog& catalog, const ContentData& content);

}  // namespace kv
