// Fuzz target for the reader of the more-games and daily-game feeds: whatever
// the reply holds, the feed has no games or exactly as many as it counts, and
// every field read is text that stood between that field's tags in the reply.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "outreach/feeds.h"

namespace {
void require(bool ok) {
    if (!ok) std::abort();
}

void requireTagged(const std::string& reply, const char* tag, const std::string& value) {
    if (!value.empty())
        require(reply.find("<" + std::string(tag) + ">" + value + "</" + std::string(tag) + ">") != std::string::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const kv::Feed feed = kv::readFeed(reply);
    require(feed.gameCount >= 0);
    require(feed.entries.empty() || static_cast<int>(feed.entries.size()) == feed.gameCount);
    requireTagged(reply, "moreGames", kv::tagText(reply, "moreGames"));
    for (const kv::FeedEntry& e : feed.entries) {
        requireTagged(reply, "gameName", e.name);
        requireTagged(reply, "gameDescription", e.description);
        requireTagged(reply, "gameImage", e.imageAddress);
        requireTagged(reply, "gameURL", e.address);
        requireTagged(reply, "gamePrice", e.price);
        require(e.pictureRequest == 0 && !e.picture);
    }
    return 0;
}
