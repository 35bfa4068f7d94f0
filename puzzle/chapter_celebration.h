// The chapter screen's celebration: "Chapter complete!" (or, after the last
// level, "Every level solved!") over the cards, a burst of stars from the
// finished chapter's card and the victory sound.
#pragma once
#include <vector>

#include "core/game.h"

namespace kv {

class ChapterCelebration : public Obj {
public:
    KV_KIND("obj_chapter_celebration")
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override;

    // The title's key: the game's end has its own.
    const char* titleKey() const;

    static constexpr double kTitleY = 150, kTitleRoom = 460;  // a tenth of the screen free each side
    static constexpr int kStars = 28;
    static constexpr int kStarFrames = 90;  // from the burst until the last star has faded

private:
    struct Star {
        double x, y, vx, vy, spin, angle, size;
    };
    std::vector<Star> stars_;
    int frames_ = 0;
};

}  // namespace kv
