// One frame of each screen, drawn with real pixels off screen as the program
// draws it, against a bare SDL frame of the same output measured in the same
// run; the puzzle also in a 1080x1920 window. The bare frames use SDL alone,
// not the game's video, so that a video that skips unchanged frames cannot
// make them free.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "options/options_panel.h"
#include "outreach/loading.h"
#include "platform/sdl/video.h"
#include "puzzle/answer_board.h"
#include "puzzle/level_pictures.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "support/shipped_video.h"

namespace kv {
namespace {

constexpr int kWindowWidth = 1080, kWindowHeight = 1920;

using GamePtr = std::unique_ptr<test::Harness>;

// A scene that no longer comes where its script leads is not measured.
void expect(bool reached, const char* what) {
    if (!reached) throw std::runtime_error(std::string("did not reach ") + what);
}

// A puzzle in play: three letters placed, so slots, tiles and pictures all draw.
GamePtr puzzleInPlay() {
    auto h = std::make_unique<test::Harness>();
    h->toPuzzle();
    h->frames(60);  // past the fade-in cover
    for (int i = 0; i < 3; ++i) h->tapTile(h->all<LetterTile>()[0]->letter);
    return h;
}

GamePtr home() {
    auto h = std::make_unique<test::Harness>();
    h->frames(3 + 30);
    expect(h->game().onScreen(Screen::home), "the home screen");
    return h;
}

// Home, with Play just tapped: the card shrinks behind a fade and the puzzle's
// opening card lifts.
GamePtr playTapped() {
    auto h = std::make_unique<test::Harness>();
    h->frames(3);
    h->tap(290, 640);
    expect(h->game().onScreen(Screen::home), "the home screen");
    return h;
}

// The frame before the win panel comes, a second and a half after the row was solved.
GamePtr beforeWinPanel(test::HarnessOptions options = {}) {
    auto h = std::make_unique<test::Harness>(std::move(options));
    h->toPuzzle();
    expect(h->solve(), "a solved row");
    h->frames(seconds(1.5));
    return h;
}

GamePtr winPanel() {
    auto h = beforeWinPanel();
    h->frames(1 + 120);  // built, and its prize counted
    expect(h->find<NextButton>(), "the win panel");
    return h;
}

// The last level of the first chapter won and NEXT tapped: the chapter screen's first frame.
GamePtr chapterScreen() {
    auto h = beforeWinPanel(test::HarnessOptions().saved("[SAVE]\nCAT1=9\n"));
    h->frames(1);
    expect(h->find<NextButton>(), "the win panel");
    h->tapAt(*h->find<NextButton>());
    for (int i = 0; i < 30 && !h->game().onScreen(Screen::chapterDone); ++i) h->frames(1);
    expect(h->game().onScreen(Screen::chapterDone), "the chapter screen");
    return h;
}

GamePtr enlargedPicture() {
    auto h = puzzleInPlay();
    auto* pic = findLevelPicture(h->game(), 2);
    h->tap(pic->x, pic->y);
    h->frames(20);  // the pulse, then the view fades in
    expect(h->find<EnlargedPicture>(), "the enlarged picture");
    return h;
}

GamePtr optionsPanel() {
    auto h = puzzleInPlay();
    h->tap(522, 64);  // the gear
    h->frames(15);
    expect(h->find<OptionsPanelPlate>(), "the options panel");
    return h;
}

GamePtr reportDialog() {
    auto h = winPanel();
    expect(h->find<ReportButton>(), "the report button");
    h->tapAt(*h->find<ReportButton>());
    h->frames(15);
    expect(h->find<ReportDialogPanel>(), "the report dialog");
    return h;
}

// Nine games with a picture each, on an Android phone of a player who has
// solved every level (Play leads to the list).
GamePtr moreGames() {
    auto h = std::make_unique<test::Harness>(test::HarnessOptions().saved("[SAVE]\nCAT1=400\n"));
    h->device.system = "Android";
    h->frames(3);
    h->tap(290, 640);
    h->frames(20);
    expect(h->game().onScreen(Screen::moreGames), "the more-games list");
    std::string feed = "<html><moreGames>";
    for (int i = 0; i < 9; ++i) {
        const std::string n = "Game " + std::to_string(i + 1);
        feed += "<game><gameName>" + n + "</gameName><gameDescription>A word game of pictures and letters, number " +
                std::to_string(i + 1) + "</gameDescription><gameImage>http://img.test/" + std::to_string(i) +
                ".png</gameImage><gameURL>https://store.test/" + std::to_string(i) +
                "</gameURL><gamePrice>Free</gamePrice></game>";
    }
    feed += "</moreGames></html>";
    HttpReply list;
    list.id = static_cast<int>(h->http.requests.size());
    list.status = 200;
    list.body = feed;
    h->http.pending.push_back(list);
    h->frames(1);
    for (int id : h->http.pictureRequests) {
        auto p = std::make_shared<Picture>();
        p->width = p->height = p->pixelWidth = p->pixelHeight = 192;
        p->rgba.resize(192 * 192 * 4);
        for (std::size_t i = 0; i < p->rgba.size(); ++i) p->rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i);
        p->serial = 5000 + static_cast<std::uint64_t>(id);
        HttpReply r;
        r.id = id;
        r.status = 200;
        r.picture = p;
        h->http.pending.push_back(r);
    }
    h->frames(10);
    expect(!h->find<LoadingSpinner>(), "the more-games list shown");
    return h;
}

struct Scene {
    const char* id;     // the benchmark's name after BM_Screen/
    const char* label;  // its row in the table
    std::function<GamePtr()> enter;
    int cycle;  // 0: a screen that stays; else the frames of a passage, entered again after them
};

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"Home", "home", home, 0},
        {"PlayTapped", "Play tapped: the cards lift", playTapped, 20 + 45},
        {"Puzzle", "puzzle in play", puzzleInPlay, 0},
        {"WinPanelAppearing", "win panel appearing", [] { return beforeWinPanel(); }, 1 + 90},
        {"WinPanel", "win panel", winPanel, 0},
        {"ChapterScreen", "chapter screen", chapterScreen, 90},
        {"EnlargedPicture", "enlarged picture", enlargedPicture, 0},
        {"OptionsPanel", "options panel", optionsPanel, 0},
        {"ReportDialog", "report dialog", reportDialog, 0},
        {"MoreGames", "more games", moreGames, 0},
    };
    return all;
}

sdl::Video& openVideo(bool offscreen) {
    auto open = [](bool off) {
        auto video = std::make_unique<sdl::Video>();
        sdl::VideoConfig config = test::shippedVideoConfig(off);
        config.decodeAhead = true;  // as in the program's window
        config.windowWidth = kWindowWidth;
        config.windowHeight = kWindowHeight;
        const std::string error = video->open(config);
        if (!error.empty()) std::cerr << "cannot open the game's video: " << error << '\n';
        return video;
    };
    static std::unique_ptr<sdl::Video> off = open(true);
    if (offscreen) return *off;
    static std::unique_ptr<sdl::Video> window = open(false);
    return *window;
}

// One frame as the program runs it.
void drawnFrame(test::Harness& h, sdl::Video& video) {
    h.frames(1);
    video.canvas().clear(kBlack);
    h.game().draw(video.canvas());
    video.present();
}

void BM_PuzzleFrameLogic(benchmark::State& state) {
    auto h = puzzleInPlay();
    for (auto _ : state) h->frames(1);
}
BENCHMARK(BM_PuzzleFrameLogic);

void BM_Screen(benchmark::State& state, const Scene& scene) {
    sdl::Video& video = openVideo(true);
    GamePtr h;
    try {
        h = scene.enter();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    // Pictures decoded in a screen's first frames are the play-through's
    // business; here the screen is timed as it is seen again and again.
    if (scene.cycle == 0) {
        drawnFrame(*h, video);
    } else {
        for (int i = 0; i < scene.cycle; ++i) drawnFrame(*h, video);
        h.reset();
        h = scene.enter();
    }
    int frame = 0;
    for (auto _ : state) {
        if (scene.cycle > 0 && frame == scene.cycle) {
            state.PauseTiming();
            h.reset();
            h = scene.enter();
            frame = 0;
            state.ResumeTiming();
        }
        drawnFrame(*h, video);
        ++frame;
    }
}

void BM_PuzzleWindow(benchmark::State& state) {
    sdl::Video& video = openVideo(false);
    auto h = puzzleInPlay();
    drawnFrame(*h, video);
    const std::uint64_t shown = video.presents();
    for (auto _ : state) drawnFrame(*h, video);
    // An idle screen shows nothing new: what share of the frames reached the window.
    state.counters["shown"] = static_cast<double>(video.presents() - shown) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PuzzleWindow)->Unit(benchmark::kMicrosecond);

// The least a frame of the off-screen canvas costs: clear and flush.
void BM_BareFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

// The least a frame of the window costs: the kept canvas, at the window's
// pixel density, copied letterboxed into the cleared window.
void BM_BareWindowFrame(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    const double s = std::min(static_cast<double>(w) / kCanvasWidth, static_cast<double>(h) / kCanvasHeight);
    SDL_Rect dst{0, 0, static_cast<int>(std::lround(kCanvasWidth * s)),
                 static_cast<int>(std::lround(kCanvasHeight * s))};
    dst.x = (w - dst.w) / 2;
    dst.y = (h - dst.h) / 2;
    SDL_Texture* frame = renderer && dst.w > 0 && dst.h > 0 ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                                SDL_TEXTUREACCESS_TARGET, dst.w, dst.h)
                                                            : nullptr;
    if (frame) {
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer, frame);
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
        for (auto _ : state) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, frame, nullptr, &dst);
            SDL_RenderPresent(renderer);
        }
        state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareWindowFrame)->Unit(benchmark::kMicrosecond);

// After the usual lines, a table of each screen's frame and its ratio to the
// bare frame of the same output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // With repetitions the median stands for the benchmark.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            ns_[r.run_name.function_name] = r.GetAdjustedRealTime() * nsPer(r.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double bare = find("BM_BareFrame"), bareWindow = find("BM_BareWindowFrame");
        std::printf("\n%-34s %10s %10s\n", "frame", "ms", "x bare");
        auto row = [](const std::string& name, double ns, double base) {
            if (ns <= 0) return;
            if (base > 0)
                std::printf("%-34s %10.3f %10.1f\n", name.c_str(), ns / 1e6, ns / base);
            else
                std::printf("%-34s %10.3f %10s\n", name.c_str(), ns / 1e6, "-");
        };
        row("bare 580x1030 off screen", bare, 0);
        for (const Scene& s : scenes()) row(s.label, find(std::string("BM_Screen/") + s.id), bare);
        row("bare 1080x1920 window", bareWindow, 0);
        row("puzzle in play, 1080x1920 window", find("BM_PuzzleWindow"), bareWindow);
        const double logic = find("BM_PuzzleFrameLogic"), drawn = find("BM_Screen/Puzzle");
        if (logic > 0 && drawn > 0) std::printf("logic share of a drawn puzzle frame: %.2f %%\n", 100 * logic / drawn);
        std::fflush(stdout);
    }

private:
    double find(const std::string& name) const {
        auto it = ns_.find(name);
        return it == ns_.end() ? 0 : it->second;
    }
    static double nsPer(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1;
        }
    }
    std::map<std::string, double> ns_;
};

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    for (const kv::Scene& s : kv::scenes())
        benchmark::RegisterBenchmark((std::string("BM_Screen/") + s.id).c_str(), kv::BM_Screen, s)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    kv::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
