// The more-games and daily-game pages as a player meets them, with the feed
// and its pictures answered by the test.
#include <gtest/gtest.h>

#include "outreach/daily_game.h"
#include "outreach/loading.h"
#include "outreach/more_games.h"
#include "support/harness.h"

namespace kv {
namespace {

std::string feedOf(const std::vector<std::string>& names) {
    std::string s = "<html><moreGames>";
    for (const auto& n : names)
        s += "<game><gameName>" + n + "</gameName><gameDescription>About " + n +
             "</gameDescription><gameImage>http://img.test/" + n + ".png</gameImage><gameURL>https://store.test/" + n +
             "</gameURL><gamePrice>Free</gamePrice></game>";
    return s + "</moreGames></html>";
}

// Four bytes a pixel, all 255, so the default picture holds 100 * 80 * 4 = 32000 bytes. The static
// counter gives every picture its own serial, so no two made here can be taken for the same one.
std::shared_ptr<const Picture> aPicture(int w = 100, int h = 80) {
    auto p = std::make_shared<Picture>();
    p->width = p->pixelWidth = w;
    p->height = p->pixelHeight = h;
    p->rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
    static std::uint64_t serial = 1000;
    p->serial = ++serial;
    return p;
}

// A player who has solved every level, on an Android phone.
struct Pages {
    test::Harness h{test::HarnessOptions().saved("[SAVE]\nCAT1=400\n")};
    Pages() { h.device.system = "Android"; }

    // Goes through the home screen's button as a player would, and the 20 frames cover the change
    // of screen. A failed ASSERT leaves only this helper, not the test that called it.
    void toMoreGames() {
        h.frames(3);
        h.tap(290, 640);  // "More Games"
        h.frames(20);
        ASSERT_EQ(h.game().screen(), "rMoreGames");
    }
    void toDailyGame() {
        h.frames(3);
        h.game().gotoScreen(Screen::dailyGame);
        h.frames(1);
    }
    // The reply's id is the number of requests made so far, which is the id of the latest one.
    // Picture downloads are counted there too, so call this before the page has asked for any
    // pictures.
    void answerFeed(const std::string& body, int status = 200) {
        HttpReply r;
        r.id = static_cast<int>(h.http.requests.size());
        r.status = status;
        r.body = body;
        h.http.pending.push_back(r);
        h.frames(1);
    }
    // Answers the picture downloads in the order given (indexes into the feed).
    void answerPictures(const std::vector<int>& order, bool ok = true) {
        // All the replies are queued first and handed over in the single frame below, in the order
        // given. An index with no matching download makes at() throw rather than answer the wrong
        // request.
        for (int i : order) {
            HttpReply r;
            r.id = h.http.pictureRequests.at(static_cast<std::size_t>(i));
            r.status = ok ? 200 : 404;
            if (ok) {
                r.picture = aPicture();
            } else {
                r.error = "HTTP status 404";
            }
            h.http.pending.push_back(r);
        }
        h.frames(1);
    }
    std::vector<int> all(int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(i);
        return v;
    }
    // Game names are told apart by their font. The waiting text is left out, so an empty result
    // means that no game is listed even while the spinner is on screen.
    std::vector<std::string> namesDrawn() {
        std::vector<std::string> out;
        for (const auto& c : h.draw().calls())
            if (c.type == DrawCall::Text && c.style.font == "fntTitle" && c.text != "Loading") out.push_back(c.text);
        return out;
    }
};

TEST(MoreGames, TenGamesWithThisOneShowNineRowsThatScrollFromZeroTo840) {
    Pages p;
    p.toMoreGames();
    EXPECT_EQ(p.h.state().back.state(), BackState::screen);
    ASSERT_EQ(p.h.http.requests.size(), 1u);
    EXPECT_EQ(p.h.http.requests[0], "https://games.example.org/moregames.html");
    std::vector<std::string> names{"G0", "G1", "G2", "Kelvaro 1", "G4", "G5", "G6", "G7", "G8", "G9"};
    p.answerFeed(feedOf(names));
    // This game's own picture is asked for like the others, because its entry is only taken out
    // later. Request 0 is the feed, so the pictures start at index 1.
    ASSERT_EQ(p.h.http.pictureRequests.size(), 10u);
    EXPECT_EQ(p.h.http.requests[1], "http://img.test/G0.png");
    // Nothing is shown until the last game's picture is in; the spinner turns meanwhile.
    p.answerPictures({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(p.namesDrawn().empty());
    EXPECT_NE(p.h.find<LoadingSpinner>(), nullptr);
    p.answerPictures({9});
    EXPECT_EQ(p.h.find<LoadingSpinner>(), nullptr);
    EXPECT_EQ(p.namesDrawn(), (std::vector<std::string>{"G0", "G1", "G2", "G4", "G5", "G6", "G7", "G8", "G9"}));
    // Row 3 is G4 now, at the fourth row's place.
    for (const auto& c : p.h.draw().calls()) {
        if (c.type == DrawCall::Text && c.text == "G4") {
            // G4 was fifth in the feed and would sit at 32 + 176 * 4 = 736. With this game's row
            // gone it moves up to 32 + 176 * 3 = 560.
            EXPECT_EQ(c.y, 32 + 176 * 3);
        }
    }

    auto* view = p.h.find<MoreGamesScroller>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->bound(), 840);
    // The finger travels 880 up, more than the 840 the list can move, so top stops at the bound.
    // The way back is 1000 down and stops at 0 in the same manner.
    p.h.press(290, 900);
    p.h.move(290, 100);  // a long drag up
    p.h.move(290, 20);
    EXPECT_EQ(view->top, 840);
    p.h.move(290, 1000);
    p.h.move(290, 1020);
    EXPECT_EQ(view->top, 0);
    p.h.release(290, 1020);
    EXPECT_TRUE(p.h.device.opened.empty());
    // No time-out once the list is shown.
    p.h.frames(seconds(11));
    EXPECT_EQ(p.h.game().screen(), "rMoreGames");
}

// The list appears when the last game's picture arrives, even if earlier ones are still missing.
// This game is removed by the arrival of its own picture, so until then it is drawn like any
// other.
TEST(MoreGames, ThisGamesPictureArrivingAfterTheListStillTakesItOut) {
    Pages p;
    p.toMoreGames();
    p.answerFeed(feedOf({"A", "Kelvaro 1", "C"}));
    p.answerPictures({0, 2});
    EXPECT_EQ(p.namesDrawn(), (std::vector<std::string>{"A", "Kelvaro 1", "C"}));
    p.answerPictures({1});
    EXPECT_EQ(p.namesDrawn(), (std::vector<std::string>{"A", "C"}));
}

// The rows of five games need no scrolling, so even a drag of 800 must leave top at 0.
TEST(MoreGames, FiveGamesDoNotScroll) {
    Pages p;
    p.toMoreGames();
    p.answerFeed(feedOf({"A", "B", "C", "D", "E"}));
    p.answerPictures(p.all(5));
    auto* view = p.h.find<MoreGamesScroller>();
    ASSERT_NE(view, nullptr);
    p.h.press(290, 900);
    p.h.move(290, 100);
    EXPECT_EQ(view->top, 0);
}

// The hit test is a strict distance from the icon's centre, with the width of sPlay as the limit:
// exactly w away misses, half a pixel nearer hits.
TEST(MoreGames, AReleaseCloserThanTheIconsWidthOpensItsGameADragsEndToo) {
    Pages p;
    p.toMoreGames();
    p.answerFeed(feedOf({"A", "B", "C", "D", "E", "F", "G", "H"}));
    p.answerPictures(p.all(8));
    auto* page = p.h.find<MoreGamesPage>();
    const int w = p.h.game().sprites().find("sPlay")->width;
    const double cx = page->iconCentreX(), cy = page->iconCentreY(1);
    p.h.tap(cx - w, cy);  // exactly w away
    EXPECT_TRUE(p.h.device.opened.empty());
    p.h.tap(cx - w + 0.5, cy);
    EXPECT_EQ(p.h.device.opened, (std::vector<std::string>{"https://store.test/B"}));
    // Drag the list up by 176 and let go over the icon that is now where row 1's was.
    p.h.device.opened.clear();
    // The drag of 700 - 524 = 176 is exactly one row, so game C now lies where B was. The release
    // must add the scroll offset to find the row, and it counts as a choice although the finger
    // has moved.
    p.h.press(100, 700);
    p.h.move(100, 524);
    p.h.release(cx, cy);
    EXPECT_EQ(p.h.find<MoreGamesScroller>()->top, 176);
    EXPECT_EQ(p.h.device.opened, (std::vector<std::string>{"https://store.test/C"}));
}

// The page hands the address on as the feed gave it, and the device decides. The refused list
// proves that the tap did reach the icon, which an empty opened list alone would not.
TEST(MoreGames, AnAddressTheDeviceMayNotOpenIsRefused) {
    Pages p;
    p.toMoreGames();
    p.answerFeed(
        "<moreGames><game><gameName>X</gameName><gameImage>i</gameImage>"
        "<gameURL>file:///etc/passwd</gameURL></game></moreGames>");
    p.answerPictures({0});
    auto* page = p.h.find<MoreGamesPage>();
    p.h.tap(page->iconCentreX(), page->iconCentreY(0));
    EXPECT_TRUE(p.h.device.opened.empty());
    EXPECT_EQ(p.h.device.refused, (std::vector<std::string>{"file:///etc/passwd"}));
}

// A status of 0 in the table means that no reply is sent at all. Whatever goes wrong, the page
// draws no names and leaves the way out to the spinner, so each case must end on the same frame.
TEST(MoreGames, EveryFailureShowsNothingAndTheSpinnerReturnsHomeAfterTenSeconds) {
    struct Case {
        const char* what;
        std::string system;
        std::string feed;
        int status;
        bool lastPictureFails;
    } cases[] = {
        {"no request on other systems", "Linux", "", 0, false},
        {"no reply", "Android", "", 0, false},
        {"a failed reply", "Android", feedOf({"A"}), 500, false},
        {"no container", "Android", "<game><gameName>A</gameName></game>", 200, false},
        {"an empty feed", "Android", "<moreGames></moreGames>", 200, false},
        {"uneven games", "Android", "<moreGames><game><game></game></moreGames>", 200, false},
        {"the last picture fails", "Android", feedOf({"A", "B"}), 200, true},
        {"only this game", "Android", feedOf({"Kelvaro 1"}), 200, false},
    };
    for (const auto& c : cases) {
        Pages p;
        p.h.device.system = c.system;
        p.toMoreGames();
        const int started = static_cast<int>(p.h.game().frameCount());
        if (c.system == "Linux") {
            EXPECT_TRUE(p.h.http.requests.empty());
        }
        if (c.status != 0) {
            p.answerFeed(c.feed, c.status);
            if (c.lastPictureFails) {
                p.answerPictures({0});
                p.answerPictures({1}, false);
            } else if (!p.h.http.pictureRequests.empty()) {
                // This matters for the feed that lists only this game: its picture arrives, the
                // entry is taken out, and the empty list must still count as nothing to show.
                p.answerPictures(p.all(static_cast<int>(p.h.http.pictureRequests.size())));
            }
        }
        EXPECT_TRUE(p.namesDrawn().empty()) << c.what;
        // The frames spent on answering are taken off the wait, so the two checks fall one frame
        // before ten seconds and exactly on them, however many replies a case needed.
        p.h.frames(seconds(10) - 1 - (static_cast<int>(p.h.game().frameCount()) - started));
        EXPECT_EQ(p.h.game().screen(), "rMoreGames") << c.what;
        p.h.frames(1);
        EXPECT_EQ(p.h.game().screen(), "lvlMap") << c.what;
    }
}

// The downloads are still open when the page goes away. Their replies must find no page to act on
// and must not disturb the home screen.
TEST(MoreGames, RepliesForAPageThatHasGoneAreDropped) {
    Pages p;
    p.toMoreGames();
    p.answerFeed(feedOf({"A", "B"}));
    p.h.game().gotoScreen(Screen::home);
    p.h.frames(2);
    ASSERT_EQ(p.h.game().screen(), "lvlMap");
    p.answerPictures({0, 1});
    p.h.frames(2);
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
}

// Leaving has to clear the back state too, or the next press of the key would be handled as if the
// page were still open.
TEST(MoreGames, TheBackKeyReturnsHome) {
    Pages p;
    p.toMoreGames();
    EXPECT_EQ(p.h.state().back.state(), BackState::screen);
    p.h.backKey();
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
    EXPECT_EQ(p.h.state().back.state(), BackState::none);
}

TEST(DailyGame, ShowsTheGameAndItsBadgeOpensItWithStrictBounds) {
    Pages p;
    p.toDailyGame();
    EXPECT_EQ(p.h.http.requests.at(0), "https://daily.example.org/daygame/daygame.html");
    p.answerFeed(feedOf({"StarPuzzle"}));
    p.answerPictures({0});
    const auto& calls = p.h.draw().calls();
    bool badge = false, picture = false;
    // Each flag is set by the last matching draw call. The picture is centred as 150 wide on a
    // page of 580, so its left edge is at 215.
    for (const auto& c : calls) {
        if (c.type == DrawCall::Image && c.image.sprite == "spr_gplay") badge = c.x == 290 && c.y == 760;
        if (c.type == DrawCall::Picture) picture = c.rect.x1 == (580 - 150) / 2.0 && c.rect.y1 == 200;
    }
    EXPECT_TRUE(badge);
    EXPECT_TRUE(picture);
    EXPECT_EQ(p.h.find<LoadingSpinner>(), nullptr);
    // These four points lie on the edges of the badge's box, 145 to either side of 290 and 46
    // above and below 760. The edges do not count, while (146, 715), one pixel inside a corner,
    // does.
    for (auto [x, y] : {std::pair{145.0, 760.0}, {290.0, 714.0}, {435.0, 760.0}, {290.0, 806.0}}) p.h.tap(x, y);
    EXPECT_TRUE(p.h.device.opened.empty());
    EXPECT_EQ(p.h.game().screen(), "room_pub");
    p.h.tap(146, 715);
    EXPECT_EQ(p.h.device.opened, (std::vector<std::string>{"https://store.test/StarPuzzle"}));
    // The store opens on the release itself, but the change of screen waits for the following
    // frame.
    EXPECT_EQ(p.h.game().screen(), "room_pub");
    p.h.frames(1);  // one frame after the release
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
}

TEST(DailyGame, TheExitCornerLeavesAtOnceWithBackStateZero) {
    Pages p;
    p.toDailyGame();
    p.answerFeed(feedOf({"StarPuzzle"}));
    p.answerPictures({0});
    // Unlike the badge, the corner needs no further frame: the home screen is there as soon as the
    // tap returns.
    p.h.tap(69, 69);
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
    EXPECT_EQ(p.h.state().back.state(), BackState::none);
}

// The name is recognised here without the " 1" used in the more-games tests. As on that page, it
// is the picture's arrival that acts on it, so the feed alone leaves the page open.
TEST(DailyGame, ThisGameAsTheFeaturedOneReturnsHomeAsItsPictureArrives) {
    Pages p;
    p.toDailyGame();
    p.answerFeed(feedOf({"Kelvaro"}));
    EXPECT_EQ(p.h.game().screen(), "room_pub");
    p.answerPictures({0});
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
}

// The wait is half that of the more-games page, checked to the frame on both sides of the limit.
TEST(DailyGame, GivesUpAfterFiveSeconds) {
    Pages p;
    p.toDailyGame();
    p.h.frames(seconds(5) - 1);
    EXPECT_EQ(p.h.game().screen(), "room_pub");
    p.h.frames(1);
    EXPECT_EQ(p.h.game().screen(), "lvlMap");
}

}  // namespace
}  // namespace kv
