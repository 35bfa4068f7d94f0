// Reading the feeds of other games, and where they are asked for.
#include "outreach/feeds.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The first opening and the first closing tag must stand in that order; a later pair is not tried.
// Tags match exactly, so another case or a space inside the tag finds nothing, and the text
// between them is not trimmed.
TEST(TagText, TakesTheTextBetweenTheFirstTagsOrNothing) {
    struct Case {
        const char* text;
        const char* out;
    } cases[] = {
        {"a<x>one</x><x>two</x>", "one"},
        {"<x></x>", ""},
        {"<x>open only", ""},
        {"close only</x>", ""},
        {"</x>before<x>after", ""},  // the first closing tag comes first
        {"<X>case</X>", ""},
        {"<x >spaced</x>", ""},
        {"<x> kept as is </x>", " kept as is "},
    };
    for (const auto& c : cases) EXPECT_EQ(tagText(c.text, "x"), c.out) << c.text;
}

TEST(ReadFeed, OnlyTheContainerCountsAndUnevenGamesReadNothing) {
    const std::string game = "<game><gameName>G</gameName></game>";
    Feed f = readFeed("<html><game><gameName>Outside</gameName></game><moreGames>" + game + game +
                      "</moreGames><game></game></html>");
    EXPECT_EQ(f.gameCount, 2);
    ASSERT_EQ(f.entries.size(), 2u);
    EXPECT_EQ(f.entries[0].name, "G");

    // Three games open and only two close, so nothing is read although gameCount still says 3.
    // Code that walks the games must go by entries, not by the count.
    f = readFeed("<moreGames>" + game + game + "<game></moreGames>");
    EXPECT_EQ(f.gameCount, 3);
    EXPECT_TRUE(f.entries.empty());
    EXPECT_TRUE(readFeed("no container at all").entries.empty());
    EXPECT_TRUE(readFeed("<moreGames></moreGames>").entries.empty());
}

// Each game is searched from its own start to the end of the feed, not just to its closing tag. A
// and B both get B's price of 1,99, but B gets no address, since the only one stands before it.
TEST(ReadFeed, AnElementAGameLacksComesFromTheNextGameThatHasIt) {
    const Feed f = readFeed(
        "<moreGames>"
        "<game><gameName>A</gameName><gameDescription>a#b</gameDescription><gameImage>http://p/a.png</gameImage>"
        "<gameURL>https://s/a</gameURL></game>"
        "<game><gameName>B</gameName><gamePrice>1,99</gamePrice></game>"
        "<game><gameName>C</gameName></game>"
        "</moreGames>");
    ASSERT_EQ(f.entries.size(), 3u);
    EXPECT_EQ(f.entries[0].description, "a#b");
    EXPECT_EQ(f.entries[0].imageAddress, "http://p/a.png");
    EXPECT_EQ(f.entries[0].address, "https://s/a");
    EXPECT_EQ(f.entries[0].price, "1,99");  // from B
    EXPECT_EQ(f.entries[1].price, "1,99");
    EXPECT_EQ(f.entries[1].address, "");  // nothing follows
    EXPECT_EQ(f.entries[2].name, "C");
    EXPECT_EQ(f.entries[2].price, "");
}

// The server is given without a closing slash and the daily folder with one, so the two addresses
// are joined differently. iOS has pages of its own with an "i" in front. A system with no feeds
// gets an empty address, which means that nothing is asked for.
TEST(FeedAddress, BySystemType) {
    OutreachSettings s;
    s.moreGamesServer = "http://a.test";
    s.dailyGameFolder = "http://b.test/day/";
    struct Case {
        const char* system;
        FeedKind kind;
        const char* address;
    } cases[] = {
        {"Android", FeedKind::MoreGames, "http://a.test/moregames.html"},
        {"Windows", FeedKind::MoreGames, "http://a.test/moregames.html"},
        {"iOS", FeedKind::MoreGames, "http://a.test/imoregames.html"},
        {"Android", FeedKind::DailyGame, "http://b.test/day/daygame.html"},
        {"iOS", FeedKind::DailyGame, "http://b.test/day/idaygame.html"},
        {"Linux", FeedKind::MoreGames, ""},
        {"Mac OS X", FeedKind::DailyGame, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(feedAddress(s, c.system, c.kind), c.address) << c.system;
}

}  // namespace
}  // namespace kv
