// Level pictures.
#include "puzzle/level_pictures.h"

#include <algorithm>

namespace kv {

int levelPictureFrame(int level, int k, int stripLength) {
    if (stripLength <= 0) return 0;
    const long long f = (4LL * level + k - kLevelStripFrames) % stripLength;
    return static_cast<int>(f < 0 ? f + stripLength : f);
}

void LevelPicture::create() {
    const GameState& g = G();
    const int cat = std::clamp(g.Gtgcat, 0, kCategories - 1);
    frame = levelPictureFrame(g.Gcatlvl[static_cast<std::size_t>(cat)], k_, frameCount());
}

void LevelPicture::describe(FieldWriter& out) const { out.field("frame", frame); }

void createLevelPictures(Game& game) {
    // Two rows of two, centred above the answer row.
    const double xs[2] = {158, 422}, ys[2] = {158, 422};
    game.create<img_lvl>(xs[0], ys[0]);
    game.create<img_lvl_2>(xs[1], ys[0]);
    game.create<img_lvl_3>(xs[0], ys[1]);
    game.create<img_lvl_4>(xs[1], ys[1]);
}

void addLevelStrip(SpriteCatalog& catalog, const ContentData& content) {
    SpriteInfo strip;
    strip.name = kLevelStrip;
    strip.width = strip.height = kPictureSize;
    strip.originX = strip.originY = kPictureSize / 2.0;
    strip.frames.resize(kLevelStripFrames);
    for (int n = 0; n < content.levels() && n < kLevels; ++n)
        for (int k = 0; k < 4; ++k) {
            auto it = content.pictureFiles.find(content.pictures[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
            if (it != content.pictureFiles.end()) strip.frames[static_cast<std::size_t>(4 * n + k)] = it->second;
        }
    catalog.add(std::move(strip));
}

}  // namespace kv
