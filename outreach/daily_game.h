// The daily-game page: one featured game of the maker over a full-screen
// background, with a store badge that opens it and an exit corner.
#pragma once
#include "outreach/feeds.h"

namespace kv {

class DailyGamePage : public FeedPage {
public:
    KV_KIND("oDailyGame")
    DailyGamePage() : FeedPage(FeedKind::DailyGame, "Kelvaro") {}
    void step() override;
    void draw(Canvas& canvas) override;
    void releaseAnywhere() override;
    void timer(int n) override;

    static constexpr int kLeave = 0;
};

}  // namespace kv
