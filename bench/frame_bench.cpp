// One frame of the puzzle screen: the logic alone, the logic plus drawing
// real pixels off-screen, and a bare clear-and-present frame for scale.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "app/app_assets.h"
#include "platform/sdl/video.h"
#include "puzzle/answer_board.h"
#include "support/harness.h"

namespace kv {
namespace {

// A puzzle in play: three letters placed, so slots, tiles and pictures all draw.
std::unique_ptr<test::Harness> puzzleInPlay() {
    auto h = std::make_unique<test::Harness>();
    h->toPuzzle();
    h->frames(60);  // past the fade-in cover
    for (int i = 0; i < 3; ++i) h->tapTile(h->all<btn_input>()[0]->c);
    return h;
}

sdl::Video& offscreen() {
    static sdl::Video video;
    static bool opened = [] {
        sdl::VideoConfig config;
        config.offscreen = true;
        config.fonts = gameFonts(KELVARO_SOURCE_DIR);
        config.sprites = &test::shippedData().sprites;
        const std::string error = video.open(config);
        if (!error.empty()) std::cerr << "cannot open the off-screen canvas: " << error << '\n';
        return error.empty();
    }();
    (void)opened;
    return video;
}

void BM_PuzzleFrameLogic(benchmark::State& state) {
    auto h = puzzleInPlay();
    for (auto _ : state) h->frames(1);
}
BENCHMARK(BM_PuzzleFrameLogic);

void BM_PuzzleFrameDrawn(benchmark::State& state) {
    auto h = puzzleInPlay();
    sdl::Video& video = offscreen();
    for (auto _ : state) {
        h->frames(1);
        video.canvas().clear(kBlack);
        h->game().draw(video.canvas());
        video.present();
    }
}
BENCHMARK(BM_PuzzleFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_BareFrame(benchmark::State& state) {
    sdl::Video& video = offscreen();
    for (auto _ : state) {
        video.canvas().clear(kBlack);
        video.present();
    }
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

// Prints how a drawn puzzle frame compares with a bare one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) ns_[r.benchmark_name()] = r.GetAdjustedRealTime() * nsPer(r.time_unit);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto drawn = ns_.find("BM_PuzzleFrameDrawn"), bare = ns_.find("BM_BareFrame"),
             logic = ns_.find("BM_PuzzleFrameLogic");
        if (drawn != ns_.end() && bare != ns_.end() && bare->second > 0)
            std::cout << "drawn puzzle frame / bare frame = " << drawn->second / bare->second << '\n';
        if (drawn != ns_.end() && logic != ns_.end() && drawn->second > 0)
            std::cout << "logic share of a drawn frame = " << 100 * logic->second / drawn->second << " %\n";
    }

private:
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
    benchmark::Initialize(&argc, argv);
    kv::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
