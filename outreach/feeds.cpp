// Reading feeds and fetching their pictures.
#include "outreach/feeds.h"

#include "core/draw_order.h"
#include "outreach/loading.h"

namespace kv {

namespace {
// Turns a feed's text into entries and keeps a page's entries in step with their pictures. create
// sends the feed request; httpReply takes that reply once, has readFeed parse it and sends one
// picture request per entry. Later replies are matched to entries by request id, so they may come
// in any order. The last entry's picture marks the list ready, and shownEntries gives the pages
// what to draw.
int occurrences(const std::string& text, const std::string& tag) {
    int n = 0;
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + tag.size())) ++n;
    return n;
}

std::string joined(std::string base, const char* file) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base + file;
}
}  // namespace

std::string tagText(const std::string& text, const std::string& name) {
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    const std::size_t a = text.find(open), b = text.find(close);
    if (a == std::string::npos || b == std::string::npos) return "";
    // For "<gameName>Ab</gameName>" the text starts at 10 and the closing tag is at 12, so two
    // characters are returned.
    const std::size_t from = a + open.size();
    if (b < from) return "";
    return text.substr(from, b - from);
}

Feed readFeed(const std::string& reply) {
    Feed out;
    const std::string feed = tagText(reply, "moreGames");
    out.gameCount = occurrences(feed, "<game>");
    // With two opening tags and one closing tag gameCount stays 2 but entries stays empty, so no
    // picture is requested and the page does not become loaded.
    if (out.gameCount != occurrences(feed, "</game>")) return out;
    std::string rest = feed;
    for (int i = 0; i < out.gameCount; ++i) {
        FeedEntry e;
        e.name = tagText(rest, "gameName");
        e.description = tagText(rest, "gameDescription");
        e.imageAddress = tagText(rest, "gameImage");
        e.address = tagText(rest, "gameURL");
        e.price = tagText(rest, "gamePrice");
        out.entries.push_back(std::move(e));
        // Everything up to the first "</game>" goes, with that tag's "<".
        const std::size_t end = rest.find("</game>");
        // The rest now starts with "/game>", which no longer matches, so the next pass finds the
        // following game's closing tag.
        rest.erase(0, end == std::string::npos ? rest.size() : end + 1);
    }
    return out;
}

std::string feedAddress(const OutreachSettings& settings, const std::string& systemType, FeedKind kind) {
    const bool more = kind == FeedKind::MoreGames;
    const std::string& base = more ? settings.moreGamesServer : settings.dailyGameFolder;
    if (systemType == "Android" || systemType == "Windows")
        return joined(base, more ? "moregames.html" : "daygame.html");
    if (systemType == "iOS") return joined(base, more ? "imoregames.html" : "idaygame.html");
    return "";
}

std::string feedSystemType(Game& game) {
    return game.settings.systemType.empty() ? game.device().systemType() : game.settings.systemType;
}

void FeedPage::create() {
    state().back.toScreen();
    game().create<LoadingSpinner>(kCentreX, kCanvasHeight / 2.0);
    const std::string address = feedAddress(game().settings, feedSystemType(game()), kind_);
    // Without an address request_ stays 0 and the page waits under its spinner.
    if (!address.empty()) request_ = game().http().get(address);
}

void FeedPage::httpReply(const HttpReply& reply) {
    // 0 stands for no request, both in request_ and in an entry's pictureRequest, so such a reply
    // must not reach the comparisons below.
    if (reply.id == 0) return;
    if (reply.id == request_ && !read_) {
        // Set before the status check, so a failed reply also counts as answered.
        read_ = true;
        if (!reply.ok()) return;
        feed_ = readFeed(reply.body);
        for (FeedEntry& e : feed_.entries) e.pictureRequest = game().http().getPicture(e.imageAddress);
        return;
    }
    for (std::size_t i = 0; i < feed_.entries.size(); ++i) {
        FeedEntry& e = feed_.entries[i];
        if (e.pictureRequest != reply.id) continue;
        if (!reply.ok() || !reply.picture) {
            // The row keeps its grey square; the log says why.
            game().device().debugLog("picture " + e.imageAddress +
                                     " not shown: " + (reply.error.empty() ? "no picture" : reply.error));
            continue;
        }
        e.picture = reply.picture;
        const int index = static_cast<int>(i);
        // With a gameCount of 3 this is index 2; pictures of earlier entries may still be on their
        // way. Testing loaded_ keeps onLoaded to a single call.
        if (index == feed_.gameCount - 1 && !loaded_) {
            loaded_ = true;
            onLoaded();
        }
        if (e.name == ownFeedName_) ownEntry_ = index;
    }
}

// The pointers lead into feed_.entries and hold only while that vector is unchanged. Positions
// here can differ from feed indexes: with four entries and this game at index 1, the result holds
// entries 0, 2 and 3.
std::vector<const FeedEntry*> FeedPage::shownEntries() const {
    std::vector<const FeedEntry*> out;
    for (std::size_t i = 0; i < feed_.entries.size(); ++i)
        if (!(loaded_ && ownEntry_ && *ownEntry_ == static_cast<int>(i))) out.push_back(&feed_.entries[i]);
    return out;
}

void FeedPage::describe(FieldWriter& out) const {
    out.field("gameCount", feed_.gameCount);
    out.field("loaded", loaded_ ? 1 : 0);
    out.field("shown", static_cast<int>(shownEntries().size()));
}

}  // namespace kv
