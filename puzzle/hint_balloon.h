// The hint balloon: points new players at the free letter hint the first
// time it unlocks, then fades away after 9 s, at a tap, once a letter hint
// is used (it has done its job), or as soon as play closes (a dialog, the
// win): it speaks of play.
#pragma once
#include "puzzle/win_balloon.h"

namespace kv {

class HintBalloon : public WinBalloon {
public:
    KV_KIND("hud_baloon_call")
    HintBalloon();
    void create() override;
    void step() override;
    void timer(int n) override;
    void release() override;
    void draw(Canvas& canvas) override;
    // Starts the fade; again does nothing.
    void close();

    std::string message;

    // The frame with room for the text (the tail to the left).
    static constexpr int kTextFrame = 2;
    // Only the first chapter teaches it.
    static bool shownAtLevel(int levelCounter) { return levelCounter < kLevelsPerChapter; }
};

}  // namespace kv
