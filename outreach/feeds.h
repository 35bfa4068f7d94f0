// The feeds of the maker's other games: where they come from, how they are
// read, and the page that fetches one and downloads its pictures. The
// more-games and daily-game pages build on that page.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/http.h"

namespace kv {

// The text between the first "<name>" and the first "</name>" after it
// begins; empty when either tag is missing or the closing tag comes first.
std::string tagText(const std::string& text, const std::string& name);

struct FeedEntry {
    std::string name, description, imageAddress, address, price;
    int pictureRequest = 0;
    std::shared_ptr<const Picture> picture;  // none until it arrives
};

struct Feed {
    int gameCount = 0;  // the number of "<game>" tags, whether the feed was read or not
    std::vector<FeedEntry> entries;
};

// Reads the games of a feed in order. A feed whose "<game>" and "</game>"
// counts differ gives no entries. Each element is taken from its first
// occurrence in what is left of the feed, so a game that lacks one takes it
// from the next game that has it.
Feed readFeed(const std::string& reply);

enum class FeedKind { MoreGames, DailyGame };

// The feed's address for a system type; "" for systems that are sent none.
std::string feedAddress(const OutreachSettings& settings, const std::string& systemType, FeedKind kind);
// The system type the feeds are chosen for: the setting, else the device's.
std::string feedSystemType(Game& game);

// A page of other games: on creation it sets the back state, puts up the
// loading spinner and asks for its feed; it reads the reply, downloads every
// game's picture and knows when the list is ready and which entry is this game.
class FeedPage : public Obj {
public:
    void create() override;
    void httpReply(const HttpReply& reply) override;
    void describe(FieldWriter& out) const override;

    const Feed& feed() const { return feed_; }
    bool loaded() const { return loaded_; }
    // Whether the reply to the feed request has come, good or bad.
    bool answered() const { return read_; }
    // This game's own entry in the feed, known once that entry's picture has arrived.
    std::optional<int> ownEntryIndex() const { return ownEntry_; }
    // The entries shown, in order: all of them, less this game once the list is ready.
    std::vector<const FeedEntry*> shownEntries() const;

protected:
    FeedPage(FeedKind kind, const char* ownFeedName) : kind_(kind), ownFeedName_(ownFeedName) {}
    // When the last entry's picture has arrived.
    virtual void onLoaded() {}

private:
    FeedKind kind_;
    const char* ownFeedName_;
    int request_ = 0;  // 0: none sent
    bool read_ = false;
    Feed feed_;
    bool loaded_ = false;
    std::optional<int> ownEntry_;
};

}  // namespace kv
