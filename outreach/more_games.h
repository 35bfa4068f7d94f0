// The more-games page: the maker's other games as a list that scrolls, each
// row with its picture, name, description, price and a play icon that opens
// the game's address.
#pragma once
#include "outreach/feeds.h"

namespace kv {

namespace more_games {
inline constexpr Color kPage{236, 236, 236, 255};      // "white": the page
inline constexpr Color kOffwhite{242, 241, 239, 255};  // every second row's band
inline constexpr Color kBlues{52, 152, 219, 255};      // the price
inline constexpr Color kGreens{46, 204, 113, 255};     // the play icon
inline constexpr Color kName{0, 0, 0, 255};
inline constexpr Color kDescription{64, 64, 64, 255};
inline constexpr double kMargin = 32;
inline constexpr double kPicture = 144;
inline constexpr double kRowPitch = 176;  // picture plus margin
inline constexpr double kTextColumn = 208;
inline constexpr double kViewHeight = 960;  // what the scroll bound takes the view's height as
inline constexpr double kScrollPerGame = 180;
// The description font's point size (as the program loads fntDescription);
// its lines are 1.25 times that apart.
inline constexpr double kDescriptionPointSize = 26;
}  // namespace more_games

// The scroller: moves the view over the page while the pointer is held.
class MoreGamesScroller : public Obj {
public:
    KV_KIND("obj_view")
    explicit MoreGamesScroller(int gameCount) : gameCount_(gameCount) {}
    void create() override { lastY_ = engine().pointerY(); }
    void pressAnywhere() override { lastY_ = engine().pointerY(); }
    void heldAnywhere() override;
    void describe(FieldWriter& out) const override { out.field("top", top); }

    double top = 0;  // the page's y at the view's top edge
    // The lowest the view's top may go: gameCount x 180 - 960, at least 0.
    double bound() const;

private:
    int gameCount_;
    double lastY_ = 0;
};

class MoreGamesPage : public FeedPage {
public:
    KV_KIND("oMoreGames")
    MoreGamesPage() : FeedPage(FeedKind::MoreGames, "Kelvaro 1") {}
    void step() override;
    void draw(Canvas& canvas) override;
    void releaseAnywhere() override;

    // The play icon's centre of row i in page coordinates.
    double iconCentreX() const;
    double iconCentreY(int row) const;

protected:
    void onLoaded() override;

private:
    double viewTop() const;
};

}  // namespace kv
