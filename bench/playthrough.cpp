// Plays the game from its first level as a player would, drawing every frame
// through the off-screen video as the program does, and reports the slow
// frames and the memory held as the levels go by:
//   kelvaro_playthrough [--levels N] [--trace FILE]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/frame_trace.h"
#include "outreach/review_prompt.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/video.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "support/shipped_video.h"

namespace kv {
namespace {

constexpr double kBudgetMs = 1000.0 / kFrameRate;
// A player's pace: a look at a new panel before tapping on, and the time
// between two tiles.
constexpr int kLookFrames = 30, kTileFrames = 8;
// A level that is not won in this many frames means the player is stuck.
constexpr int kStuckFrames = 6000;

struct Settings {
    int levels = 31;
    std::string trace;
    bool realtime = false;  // frames at 60 a second, as a player has them, not back to back
};

const char* const kUsage = "usage: kelvaro_playthrough [--levels N] [--trace FILE] [--realtime]\n";

bool parseSettings(int argc, char** argv, Settings& s, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--levels" || arg == "--trace") && i + 1 >= argc) {
            error = "option " + arg + " needs a value";
            return false;
        }
        if (arg == "--levels") {
            const std::string value = argv[++i];
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || n < 1 || n > kLevels) {
                error = "--levels takes a number of levels from 1 to " + std::to_string(kLevels) + ", not \"" + value +
                        "\"";
                return false;
            }
            s.levels = static_cast<int>(n);
        } else if (arg == "--trace") {
            s.trace = argv[++i];
        } else if (arg == "--realtime") {
            s.realtime = true;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

struct Memory {
    double residentMb = 0, peakMb = 0;
};

Memory memoryNow() {
    Memory m;
    long pages = 0, resident = 0;
    if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident)
        m.residentMb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) m.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return m;
}

struct FrameTime {
    double ms;
    std::uint64_t frame;
    const std::string* screen;  // one of Player's names, so that a long play holds little
};

// Runs the game a frame at a time, each drawn and timed as the program's loop does it.
class Player {
public:
    Player(test::Harness& h, sdl::Video& video, FrameTrace& trace, bool realtime)
        : h_(h), video_(video), trace_(trace), realtime_(realtime) {}

    void frame() {
        if (realtime_) {
            next_ += std::chrono::microseconds(1000000 / kFrameRate);
            std::this_thread::sleep_until(next_);
        }
        FrameMarks m;
        m.start = m.input = FrameClock::now();
        h_.game().frame();
        m.logic = FrameClock::now();
        video_.canvas().clear(kBlack);
        h_.game().draw(video_.canvas());
        m.drawn = FrameClock::now();
        video_.present();
        m.presented = FrameClock::now();
        const std::chrono::duration<double, std::milli> ms = m.presented - m.start;
        const std::string* screen = &*screens_.insert(h_.game().screen()).first;
        times_.push_back({ms.count(), h_.game().frameCount(), screen});
        trace_.add(h_.game().frameCount(), h_.game().screen(), m);
    }
    void wait(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }
    // A press in one frame and its release in the next, as a finger taps.
    void tap(double x, double y) {
        h_.game().pointerMove(x, y);
        h_.game().pointerPress(x, y);
        frame();
        h_.game().pointerMove(x, y);
        h_.game().pointerRelease(x, y);
        frame();
    }
    void tapAt(const Element& e) { tap(e.x, e.y); }

    const std::vector<FrameTime>& times() const { return times_; }

private:
    test::Harness& h_;
    sdl::Video& video_;
    FrameTrace& trace_;
    bool realtime_;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
    std::vector<FrameTime> times_;
    std::set<std::string> screens_;
};

// What a player does on seeing the screen, a step at a time: a button is
// looked at for a moment before it is tapped, and tapped once; tiles are
// tapped in the word's order at a steady pace.
class Mind {
public:
    Mind(test::Harness& h, Player& p) : h_(h), p_(p) {}

    // Returns true when NEXT was tapped on a win panel.
    bool step() {
        if (Element* button = nextButton()) {
            if (button->serial() != looking_) {
                looking_ = button->serial();
                lookedFor_ = 0;
            }
            if (++lookedFor_ < kLookFrames) {
                p_.wait(1);
                return false;
            }
            tapped_.insert(looking_);
            const bool panel = h_.find<NextButton>() == button && h_.game().onScreen(Screen::puzzle);
            p_.tapAt(*button);
            return panel;
        }
        if (h_.game().onScreen(Screen::puzzle) && h_.state().play.gateOpen()) {
            if (LetterTile* tile = nextTile()) {
                Rect r = tile->bounds();
                p_.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
                p_.wait(kTileFrames - 2);
                return false;
            }
        }
        p_.wait(1);
        return false;
    }

private:
    // The button a player would tap next on this screen, if any is up and not tapped yet.
    Element* nextButton() {
        auto fresh = [this](Element* e) { return e && e->visible && e->active && !tapped_.count(e->serial()); };
        if (auto* prompt = h_.find<ReviewPrompt>()) {
            Element* star = findRatingStar(h_.game(), 5);
            if (prompt->question == ReviewQuestion::rating && fresh(star)) return star;
            Element* yes = findReviewAnswer(h_.game(), true);
            return fresh(yes) ? yes : nullptr;
        }
        if (h_.game().onScreen(Screen::home)) {
            Element* play = h_.find<PlayButton>();
            return fresh(play) ? play : nullptr;
        }
        Element* next = h_.find<NextButton>();
        return fresh(next) ? next : nullptr;
    }

    // The tile that fills the first slot still wrong, if there is one.
    LetterTile* nextTile() {
        for (AnswerSlot* slot : h_.slots()) {
            if (slot->placedLetter == slot->rightLetter) continue;
            for (LetterTile* t : h_.all<LetterTile>())
                if (t->letter == slot->rightLetter) return t;
            return nullptr;
        }
        return nullptr;
    }

    test::Harness& h_;
    Player& p_;
    std::uint64_t looking_ = 0;
    int lookedFor_ = 0;
    std::set<std::uint64_t> tapped_;
};

double percentile(std::vector<double> sorted, double q) {
    if (sorted.empty()) return 0;
    const std::size_t i = std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())));
    return sorted[i];
}

void report(const std::vector<FrameTime>& times, int levels, const std::vector<std::pair<int, Memory>>& memory) {
    std::vector<double> ms;
    ms.reserve(times.size());
    for (const FrameTime& t : times) ms.push_back(t.ms);
    std::sort(ms.begin(), ms.end());
    const std::size_t slow = static_cast<std::size_t>(
        std::count_if(times.begin(), times.end(), [](const FrameTime& t) { return t.ms > kBudgetMs; }));
    std::printf("levels played       %d\n", levels);
    std::printf("frames              %zu\n", times.size());
    std::printf("frames over %.1f ms %zu\n", kBudgetMs, slow);
    std::vector<const FrameTime*> worst;
    for (const FrameTime& t : times) worst.push_back(&t);
    const std::size_t shown = std::min<std::size_t>(5, worst.size());
    std::partial_sort(worst.begin(), worst.begin() + static_cast<std::ptrdiff_t>(shown), worst.end(),
                      [](const FrameTime* a, const FrameTime* b) { return a->ms > b->ms; });
    if (shown > 0)
        std::printf("worst frame         %.2f ms, frame %llu, %s\n", worst[0]->ms,
                    static_cast<unsigned long long>(worst[0]->frame), worst[0]->screen->c_str());
    std::printf("median frame        %.3f ms\n", percentile(ms, 0.5));
    std::printf("p99 frame           %.3f ms\n", percentile(ms, 0.99));
    std::printf("slowest frames     ");
    for (std::size_t i = 0; i < shown; ++i)
        std::printf(" %.2f (%llu %s)", worst[i]->ms, static_cast<unsigned long long>(worst[i]->frame),
                    worst[i]->screen->c_str());
    std::printf("\n\n%-12s %8s %10s %10s %10s\n", "screen", "frames", "median ms", "p99 ms", "worst ms");
    std::map<std::string, std::vector<double>> byScreen;
    for (const FrameTime& t : times) byScreen[*t.screen].push_back(t.ms);
    for (auto& [screen, list] : byScreen) {
        std::sort(list.begin(), list.end());
        std::printf("%-12s %8zu %10.3f %10.3f %10.2f\n", screen.c_str(), list.size(), percentile(list, 0.5),
                    percentile(list, 0.99), list.back());
    }
    std::printf("\n%-12s %12s %12s\n", "after level", "resident MB", "peak MB");
    for (const auto& [level, m] : memory) std::printf("%-12d %12.1f %12.1f\n", level, m.residentMb, m.peakMb);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    using namespace kv;
    Settings settings;
    std::string error;
    if (!parseSettings(argc, argv, settings, error)) {
        std::cerr << "kelvaro_playthrough: " << error << '\n' << kUsage;
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);

    FrameTrace trace;
    if (!settings.trace.empty()) {
        error = trace.open(settings.trace);
        if (!error.empty()) {
            std::cerr << "kelvaro_playthrough: " << error << '\n';
            return 1;
        }
    }
    sdl::Video video;
    sdl::VideoConfig config = test::shippedVideoConfig();
    config.decodeAhead = true;  // as in the program's window
    error = video.open(config);
    if (!error.empty()) {
        std::cerr << "kelvaro_playthrough: cannot open the off-screen canvas: " << error << '\n';
        return 1;
    }

    test::Harness h;
    Player player(h, video, trace, settings.realtime);
    Mind mind(h, player);
    std::vector<std::pair<int, Memory>> memory;
    const int firstLevel = h.state().progress.levelsSolved(0);
    int won = 0, framesAtLastWin = 0;
    player.wait(3);  // start-up, then the home screen
    for (;;) {
        const bool panelLeft = mind.step();
        const int nowWon = h.state().progress.levelsSolved(0) - firstLevel;
        if (nowWon > won) {
            won = nowWon;
            framesAtLastWin = static_cast<int>(player.times().size());
            if (won == 1 || won == 10 || won == 31 || won % 100 == 0) memory.emplace_back(won, memoryNow());
        }
        // The last level is played out: its panel left and the next screen come.
        if (won >= settings.levels && panelLeft) {
            player.wait(kLookFrames);
            break;
        }
        if (static_cast<int>(player.times().size()) - framesAtLastWin > kStuckFrames) {
            std::cerr << "kelvaro_playthrough: stuck after " << won << " levels, on this screen:\n";
            h.game().dumpElements(std::cerr);
            return 1;
        }
    }
    if (memory.empty() || memory.back().first != won) memory.emplace_back(won, memoryNow());
    error = trace.close();
    report(player.times(), won, memory);
    // The cost of decoding ahead: pictures a frame left out while they were decoded.
    std::printf("pictures awaited    %llu (picture draws left out while still decoding)\n",
                static_cast<unsigned long long>(static_cast<sdl::SdlCanvas&>(video.canvas()).picturesAwaited()));
    if (!error.empty()) {
        std::cerr << "kelvaro_playthrough: " << error << '\n';
        return 1;
    }
    std::fflush(stdout);
    return std::ferror(stdout) ? 1 : 0;
}
