// The real program on the more-games page, fed by a local server whose one
// game shows a hostile picture: whatever the picture, the program ends as
// asked, within a bound on its memory, and says why it refused the picture.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/hostile_pictures.h"
#include "support/serving.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer reserves far more address space than it uses
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer by the macro tested above, Clang through __has_feature; the nested
// #if keeps that call away from compilers that lack it.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Serves /NAME/moregames.html, a feed of one game whose picture is /pictures/NAME.
class FeedServer {
public:
    // Both routes are registered before serving starts. The handlers capture this, so the object
    // has to stay where it was built.
    explicit FeedServer(std::map<std::string, std::string> pictures) : pictures_(std::move(pictures)) {
        // The name in the path picks the picture: /tall_svg/moregames.html gives a feed whose
        // image is /pictures/tall_svg. One server can thus feed every run its own case.
        s_.Get("/([a-z0-9_]+)/moregames.html", [this](const httplib::Request& q, httplib::Response& r) {
            r.set_content("<moreGames><game><gameName>" + q.matches[1].str() +
                              "</gameName><gameDescription>d</gameDescription><gameImage>" + address(q.matches[1]) +
                              "</gameImage><gameURL>https://store.test/</gameURL><gamePrice>Free</gamePrice>"
                              "</game></moreGames>",
                          "text/html");
        });
        s_.Get("/pictures/([a-z0-9_]+)", [this](const httplib::Request& q, httplib::Response& r) {
            auto it = pictures_.find(q.matches[1]);
            if (it == pictures_.end()) {
                r.status = 404;
                return;
            }
            // The content type names no picture format, so the response leaves only the bytes to
            // tell an SVG from a PNG or GIF.
            r.set_content(it->second, "application/octet-stream");
        });
        serving_.start(s_);
    }
    std::string base() const { return serving_.base(); }
    std::string address(const std::string& name) const { return base() + "/pictures/" + name; }

private:
    std::map<std::string, std::string> pictures_;
    httplib::Server s_;
    // Declared last and so destroyed first, while the server and the pictures its handlers read
    // still exist.
    test::Serving serving_;
};

struct Case {
    // Used as feed path, picture key and failure label; it may hold only lower-case letters,
    // digits and underscores, or the routes do not match.
    const char* name;
    std::string picture;
    const char* refusal;  // nullptr: shown
};

TEST(FeedPictures, TheProgramRefusesEachHostilePictureWithAReasonAndStaysInItsMemory) {
    const Case cases[] = {
        {"tall_svg", test::svgPicture("width=\"1\" height=\"2600\""), nullptr},
        {"huge_viewbox_svg", test::svgPicture("viewBox=\"0 0 72 722000\""), "the drawing declares an absurd size"},
        {"far_curves_svg", test::farCurvesPicture(40000), "the drawing needs more than"},
        {"png_4096", test::savedPicture(4096, 4096, false), "picture too large (4096 x 4096)"},
        {"gif_4000_on_16", test::gifPicture(16, 16, test::gifImage(4000, 4000)), "picture too large (4000 x 4000)"},
    };
    std::map<std::string, std::string> pictures;
    for (const Case& c : cases) pictures[c.name] = c.picture;
    FeedServer server(pictures);
    // The runs go side by side; each waits five seconds on the page, the
    // pictures arriving in well under one.
    struct Run {
        // Each run has its own save folder, so programs running at the same time do not share a
        // save.ini.
        test::TempDir dir;
        FILE* out = nullptr;
    };
    std::vector<std::unique_ptr<Run>> runs;
    for (const Case& c : cases) {
        auto run = std::make_unique<Run>();
        run->dir.write("save.ini", "[SAVE]\nCAT1=400\n");
        // 536870912 bytes is 512 MiB of address space. The limit is left out under the sanitizer,
        // whose reservations alone would exceed it.
        const std::string limit = kSanitized ? "" : "prlimit --as=536870912 ";
        // The parentheses let 2>&1 cover the whole command, so messages on standard error and the
        // state dump arrive in the same pipe.
        const std::string cmd =
            "(" + limit + KELVARO_BINARY + " --save-dir " + run->dir.path() +
            " --realtime --setting system_type=Android --setting more_games_server=" + server.base() + "/" + c.name +
            "/ --script 'wait 3; tap 290 640; wait 300' " + "--dump-state) 2>&1";
        // popen returns without waiting for the program, which is what lets the cases overlap.
        run->out = popen(cmd.c_str(), "r");
        ASSERT_NE(run->out, nullptr);
        runs.push_back(std::move(run));
    }
    // Outputs are collected in case order; a later run that fills its pipe meanwhile just waits
    // for its turn to be read. Reading to the end before pclose keeps a program from writing into
    // a closed pipe.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        std::string out;
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), runs[i]->out)) > 0) out.append(buf.data(), n);
        const int status = pclose(runs[i]->out);
        // A program killed by a signal fails here too: the shell reports it as a nonzero status,
        // or dies of the signal itself.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": " << out;
        EXPECT_NE(out.find("screen=rMoreGames\n"), std::string::npos) << c.name << ": " << out;
        // Holds the full address the feed gave, so only a message about this case's own picture
        // matches.
        const std::string notShown = "picture " + server.address(c.name) + " not shown: ";
        if (c.refusal) {
            EXPECT_NE(out.find(notShown), std::string::npos) << c.name << ": " << out;
            EXPECT_NE(out.find(c.refusal), std::string::npos) << c.name << ": " << out;
        } else {
            // The picture expected to show needs both signs: no refusal, and a loaded=1 in the
            // dump, since silence alone could mean it never arrived.
            EXPECT_EQ(out.find(notShown), std::string::npos) << c.name << ": " << out;
            EXPECT_NE(out.find(" loaded=1 "), std::string::npos) << c.name << ": " << out;
        }
    }
}

}  // namespace
}  // namespace kv
