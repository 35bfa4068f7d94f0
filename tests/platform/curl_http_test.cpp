// The libcurl backend against a real HTTP server on 127.0.0.1: feeds and
// pictures, and the hostile answers a server can give, each ending in a
// failed reply with bounded memory.
#include "platform/sdl/curl_http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "outreach/loading.h"
#include "outreach/more_games.h"
#include "support/harness.h"
#include "support/serving.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

// Limits short enough that a stall fails within a second or two.
sdl::HttpLimits testLimits() {
    // The low-speed pair is meant for a peer that goes quiet, such as /stall. A peer that keeps
    // sending never trips it, so /endless needs another bound. The total of 4 s stays well under
    // the 15 s that the tests wait for a reply.
    sdl::HttpLimits l;
    l.connectTimeoutMs = 2000;
    l.totalTimeoutMs = 4000;
    l.lowSpeedBytesPerSecond = 100;
    l.lowSpeedSeconds = 1;
    return l;
}

class Server {
public:
    Server() {
        const std::string png = test::fileText(std::string(KELVARO_SOURCE_DIR) + "/assets/sprites/spr_lang_0.png");
        s_.Get("/pic.png", [png](const httplib::Request&, httplib::Response& r) { r.set_content(png, "image/png"); });
        s_.Get("/moregames.html", [this](const httplib::Request&, httplib::Response& r) {
            std::string feed = "<html><moreGames>";
            for (const char* n : {"One", "Kelvaro 1", "Three"})
                feed += std::string("<game><gameName>") + n + "</gameName><gameDescription>d</gameDescription>" +
                        "<gameImage>" + base() + "/pic.png</gameImage><gameURL>https://store.test/" + n +
                        "</gameURL><gamePrice>Free</gamePrice></game>";
            r.set_content(feed + "</moreGames></html>", "text/html");
        });
        s_.Get("/404(/.*)?", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        s_.Get("/500(/.*)?", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("<moreGames></moreGames>", "text/html");
        });
        s_.Get("/stall(/.*)?", [this](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider(
                "text/html",
                [this](size_t, httplib::DataSink& sink) {
                    ++streaming_;
                    sink.write("<moreGames>", 11);
                    while (!stopping_ && sink.is_writable()) std::this_thread::sleep_for(10ms);
                    return false;
                },
                [this](bool) { ++streamsEnded_; });
        });
        s_.Get("/endless(/.*)?", [this](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider(
                "text/html",
                [this](size_t offset, httplib::DataSink& sink) {
                    if (offset == 0) ++streaming_;
                    static const std::string chunk(4096, 'x');
                    return !stopping_ && sink.write(chunk.data(), chunk.size());
                },
                [this](bool) { ++streamsEnded_; });
        });
        s_.Get("/huge", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(100u << 20, "image/png", [this](size_t, size_t length, httplib::DataSink& sink) {
                static const std::string chunk(65536, '\0');
                return !stopping_ && sink.write(chunk.data(), std::min(length, chunk.size()));
            });
        });
        s_.Get("/truncated(/.*)?", [](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(1000, "text/html", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // the connection drops after 10 of 1000 bytes
                sink.write("<moreGames", 10);
                return true;
            });
        });
        s_.Get("/garbage", [](const httplib::Request&, httplib::Response& r) {
            std::string bytes;
            for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) & 0xFF);
            r.set_content(bytes, "image/png");
        });
        s_.Get("/text.png", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "image/png"); });
        s_.Get("/bomb.png", [](const httplib::Request&, httplib::Response& r) {
            // A PNG header that claims 100000 x 100000 pixels.
            std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
            r.set_content(b + std::string(64, '\0'), "image/png");
        });
        s_.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
        s_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("ftp://127.0.0.1/x"); });
        s_.Get("/to-pic", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/pic.png"); });
        serving_.start(s_);
    }
    ~Server() { stop(); }
    void stop() {
        stopping_ = true;
        serving_.stop();
    }
    std::string base() const { return serving_.base(); }
    // The /stall and /endless answers begun, and those whose client has gone.
    int streaming() const { return streaming_; }
    int streamsEnded() const { return streamsEnded_; }

private:
    httplib::Server s_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> streaming_{0}, streamsEnded_{0};
    test::Serving serving_;
};

// Polls until the reply to `id` has come; gives up after 15 s of wall time.
HttpReply await(Http& http, int id) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline) {
        // Replies to other requests that come out of the same poll are dropped, so this helper
        // suits one open request at a time.
        for (HttpReply& r : http.poll())
            if (r.id == id) return r;
        std::this_thread::sleep_for(5ms);
    }
    // The failure is recorded without ending the test, and the caller goes on with an empty reply.
    ADD_FAILURE() << "no reply to request " << id;
    return {};
}

TEST(CurlHttp, FetchesAFeedAndDecodesAPictureEvenThroughARedirect) {
    Server server;
    sdl::CurlHttp http(testLimits());
    HttpReply feed = await(http, http.get(server.base() + "/moregames.html"));
    EXPECT_TRUE(feed.ok()) << feed.error;
    EXPECT_NE(feed.body.find("<gameName>One</gameName>"), std::string::npos);
    for (const char* path : {"/pic.png", "/to-pic"}) {
        HttpReply pic = await(http, http.getPicture(server.base() + path));
        ASSERT_TRUE(pic.ok()) << path << ": " << pic.error;
        ASSERT_NE(pic.picture, nullptr);
        EXPECT_EQ(pic.picture->width, 300);  // its own size, whatever is kept
        // The buffer is measured by the pixel size actually kept, which may differ from width. The
        // casts come before the product so that it is not computed in int.
        EXPECT_EQ(pic.picture->rgba.size(), static_cast<std::size_t>(pic.picture->pixelWidth) *
                                                static_cast<std::size_t>(pic.picture->pixelHeight) * 4);
    }
}

TEST(CurlHttp, EveryHostileAnswerEndsInAFailedReply) {
    Server server;
    sdl::CurlHttp http(testLimits());
    // The flag chooses between a picture request and a text request. The last path has no route,
    // so the server itself answers 404.
    struct Case {
        const char* path;
        bool picture;
    } cases[] = {
        {"/404", false},     {"/500", false},       {"/stall", false},  {"/endless", false},
        {"/huge", true},     {"/truncated", false}, {"/garbage", true}, {"/text.png", true},
        {"/bomb.png", true}, {"/to-file", false},   {"/to-ftp", false}, {"/nothing-here", true},
    };
    // All at once, as a page asks for its pictures together.
    std::vector<std::pair<int, const Case*>> asked;
    for (const auto& c : cases)
        asked.emplace_back(c.picture ? http.getPicture(server.base() + c.path) : http.get(server.base() + c.path), &c);
    std::map<int, HttpReply> replies;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    // Replies may come in any order, so they are filed by id. The loop ends early once all are in;
    // one that never came shows up below as a count of 0.
    while (replies.size() < asked.size() && std::chrono::steady_clock::now() < deadline) {
        for (HttpReply& r : http.poll()) replies[r.id] = std::move(r);
        std::this_thread::sleep_for(5ms);
    }
    for (const auto& [id, c] : asked) {
        ASSERT_EQ(replies.count(id), 1u) << c->path;
        const HttpReply& r = replies[id];
        // A failed reply must carry a reason and no data, even where the server did send some, as
        // /500 and /truncated do.
        EXPECT_FALSE(r.ok()) << c->path;
        EXPECT_FALSE(r.error.empty()) << c->path;
        EXPECT_TRUE(r.body.empty()) << c->path;
        EXPECT_EQ(r.picture, nullptr) << c->path;
    }
    // Other schemes are refused before anything is sent.
    HttpReply r = await(http, http.get("file:///etc/passwd"));
    // A refused request still gets an id and a reply through poll; otherwise await would record a
    // failure of its own.
    EXPECT_FALSE(r.ok());
}

// Waits for a condition another thread makes true; false if 15 s of wall time pass first.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return condition();
}

TEST(CurlHttp, StopsCleanlyWithTransfersStillRunning) {
    Server server;
    // Limits that would keep the stalled transfer going for ten minutes: only the stop can end it.
    sdl::HttpLimits patient = testLimits();
    patient.totalTimeoutMs = 600000;
    patient.lowSpeedSeconds = 600;
    auto http = std::make_unique<sdl::CurlHttp>(patient);
    http->get(server.base() + "/stall");
    http->get(server.base() + "/endless");
    ASSERT_TRUE(eventually([&] { return server.streaming() == 2; }));
    http.reset();  // joins the worker; a leak or a thread left running fails under the sanitizers
    // Dropped, not left open: the server sees both clients go while it still serves.
    EXPECT_TRUE(eventually([&] { return server.streamsEnded() == 2; })) << server.streamsEnded();
}

// The whole way, as a player meets it: the more-games page fed by a real server.
struct LivePage {
    // The client is declared before the harness that holds its address, so it is built first and
    // destroyed last.
    sdl::CurlHttp http{testLimits()};
    test::Harness h{test::HarnessOptions().saved("[SAVE]\nCAT1=400\n").withNetwork(&http)};
    explicit LivePage(const std::string& server) {
        // System and server address must be set before the tap that opens the page. Android
        // selects moregames.html, the one feed name this server knows.
        h.device.system = "Android";
        h.game().settings.moreGamesServer = server;
        h.frames(3);
        h.tap(290, 640);
        h.frames(20);
    }
    // Steps frames while the network works, until done() or 15 s have passed.
    template <class Done>
    bool runUntil(Done done) {
        // Frames here are simulated but the network runs in real time, so each frame is followed
        // by a short sleep. The condition is tested once more at the end, so that one met by the
        // last frame counts.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            h.frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
};

TEST(CurlHttp, TheMoreGamesPageShowsWhatALocalServerServes) {
    Server server;
    LivePage p(server.base());
    auto* page = p.h.find<MoreGamesPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(p.runUntil([&] {
        for (const FeedEntry& e : page->feed().entries)
            if (!e.picture) return false;
        return page->loaded();
    }));
    std::vector<std::string> names;
    int pictures = 0;
    for (const auto& c : p.h.draw().calls()) {
        if (c.type == DrawCall::Text && c.style.font == "fntTitle") names.push_back(c.text);
        pictures += c.type == DrawCall::Picture;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Three"}));
    EXPECT_EQ(pictures, 2);
    p.h.tap(page->iconCentreX(), page->iconCentreY(1));
    EXPECT_EQ(p.h.device.opened, (std::vector<std::string>{"https://store.test/Three"}));
}

TEST(CurlHttp, AFailedFeedShowsNothingAndTheSpinnerStillReturnsHome) {
    Server server;
    for (const char* path : {"/500/", "/stall/", "/endless/", "/truncated/"}) {
        // The page asks for moregames.html under the server address it is given.
        LivePage p(server.base() + path);
        auto* page = p.h.find<MoreGamesPage>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(p.runUntil([&] { return page->answered(); })) << path;
        EXPECT_FALSE(page->loaded()) << path;
        EXPECT_NE(p.h.find<LoadingSpinner>(), nullptr) << path;
        p.h.frames(seconds(10));
        EXPECT_EQ(p.h.game().screen(), "lvlMap") << path;
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// However many games a feed lists, the pictures held together stay within
// their budget: one past it is refused, and room comes back as they are let go.
TEST(CurlHttp, PicturesHeldTogetherStayWithinTheirBudget) {
    Server server;
    sdl::HttpLimits limits = testLimits();
    limits.maxHeldPictureBytes = 2 * 300 * 300 * 4;  // two of /pic.png, kept at its own 300 x 300
    sdl::CurlHttp http(limits);
    std::vector<std::shared_ptr<const Picture>> kept;
    for (int i = 0; i < 2; ++i) {
        HttpReply r = await(http, http.getPicture(server.base() + "/pic.png"));
        ASSERT_TRUE(r.ok()) << r.error;
        kept.push_back(r.picture);
    }
    HttpReply over = await(http, http.getPicture(server.base() + "/pic.png"));
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.picture, nullptr);
    EXPECT_EQ(over.error, "too many pictures held at once");
    kept.pop_back();
    HttpReply again = await(http, http.getPicture(server.base() + "/pic.png"));
    EXPECT_TRUE(again.ok()) << again.error;
}

}  // namespace
}  // namespace kv
