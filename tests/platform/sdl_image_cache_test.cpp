// The picture cache: which size an SVG is rasterised at as its drawn size
// holds or moves, decoding ahead of the frames, failures reported once, and
// the memory budget giving way to what a frame draws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/image_cache.h"
#include "support/harness.h"

namespace kv::sdl {
namespace {

const char* const kCardSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64' width='64' height='64'>"
    "<rect x='0' y='0' width='64' height='64' fill='#ff0000'/></svg>";

// A software renderer on a surface of the given size, and a folder of pictures.
struct Fixture {
    test::TempDir dir;
    SurfacePtr target;
    SDL_Renderer* renderer = nullptr;
    std::vector<std::string> log;

    explicit Fixture(int w = 580, int h = 1030) {
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(target.get());
    }
    ~Fixture() { SDL_DestroyRenderer(renderer); }
    std::string file(const std::string& name, const std::string& content = kCardSvg) const {
        dir.write(name, content);
        return dir.file(name);
    }
    ImageCache::Log logger() {
        return [this](const std::string& line) { log.push_back(line); };
    }
};

// Each frame draws the card at the sizes `sizes(frame)` gives; the rule must
// pick the exact size when it holds and a few size steps while it moves.
TEST(SdlImageCache, SteadySizesAreExactAndMovingOnesShareSizeSteps) {
    struct Case {
        const char* name;
        int frames;
        std::function<std::vector<double>(int)> sizes;
        std::vector<int> lastWidths;  // what the last frame gets
        int maxDecodes;
    };
    const int settled = ImageCache::kSteadyFrames + 1;
    const Case cases[] = {
        {"appears at its size", 30, [](int) { return std::vector<double>{84.4}; }, {84}, 1},
        {"drawn at two sizes at once",
         30,
         [](int) {
             return std::vector<double>{60, 200.6};
         },
         {60, 201},
         2},
        {"grows, then rests",
         20 + settled,
         [](int f) { return std::vector<double>{f < 20 ? 40.0 + 3 * f : 100}; },
         {100},
         10},
        {"pulses without end", 600, [](int f) { return std::vector<double>{100 + 8 * std::sin(f / 5.0)}; }, {112}, 4},
        {"creeps a pixel every third frame", 120, [](int f) { return std::vector<double>{100.0 + f / 3}; }, {160}, 5},
        {"comes back at another size",
         40,
         [](int f) {
             return f < 10 ? std::vector<double>{50} : f < 20 ? std::vector<double>{} : std::vector<double>{90};
         },
         {90},
         2},
    };
    for (const Case& c : cases) {
        Fixture fx;
        ImageCache cache(fx.renderer, fx.logger());
        const std::string card = fx.file("card.svg");
        std::set<std::uint64_t> serials;
        std::vector<int> widths;
        for (int frame = 0; frame < c.frames; ++frame) {
            cache.beginFrame();
            widths.clear();
            for (double size : c.sizes(frame)) {
                CachedImage image = cache.get(card, size, size);
                ASSERT_NE(image.texture, nullptr) << c.name;
                EXPECT_FALSE(image.pending) << c.name;
                EXPECT_EQ(image.width, image.height) << c.name;
                EXPECT_GE(image.width, std::lround(size)) << c.name << " frame " << frame;
                serials.insert(image.serial);
                widths.push_back(image.width);
            }
        }
        EXPECT_EQ(widths, c.lastWidths) << c.name;
        EXPECT_LE(static_cast<int>(serials.size()), c.maxDecodes) << c.name;
    }
}

TEST(SdlImageCache, DecodingAheadHandsOutWhatIsReadyAndFinishesOnRequest) {
    Fixture fx;
    ImageCache cache(fx.renderer, fx.logger(), true);
    const std::string card = fx.file("card.svg"), broken = fx.file("broken.svg", "no picture");

    cache.beginFrame();
    CachedImage first = cache.get(card, 64, 64);
    EXPECT_EQ(first.texture, nullptr);
    EXPECT_TRUE(first.pending);
    EXPECT_TRUE(cache.get(broken, 64, 64).pending);
    EXPECT_TRUE(cache.pending());
    cache.finishPending();
    EXPECT_FALSE(cache.pending());

    cache.beginFrame();
    CachedImage ready = cache.get(card, 64, 64);
    ASSERT_NE(ready.texture, nullptr);
    EXPECT_FALSE(ready.pending);
    EXPECT_EQ(ready.width, 64);
    EXPECT_TRUE(ready.opaque);

    // A picture that appears at a new size is drawn from the one there is until its own is made.
    cache.beginFrame();
    cache.beginFrame();
    CachedImage standIn = cache.get(card, 120, 120);
    EXPECT_EQ(standIn.texture, ready.texture);
    EXPECT_EQ(standIn.width, 64);
    EXPECT_TRUE(standIn.pending);
    cache.finishPending();
    CachedImage grown = cache.get(card, 120, 120);
    EXPECT_EQ(grown.width, 120);
    EXPECT_FALSE(grown.pending);
    EXPECT_NE(grown.serial, ready.serial);

    // Asked ahead, it is there when first drawn.
    const std::string next = fx.file("next.svg");
    cache.prefetch(next, 40, 40);
    EXPECT_TRUE(cache.pending());
    cache.finishPending();
    cache.beginFrame();
    CachedImage fetched = cache.get(next, 40, 40);
    EXPECT_NE(fetched.texture, nullptr);
    EXPECT_EQ(fetched.width, 40);

    // The broken file, asked for again at other sizes, is not decoded again nor reported twice.
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame();
        CachedImage none = cache.get(broken, 64 + frame * 30, 64);
        EXPECT_EQ(none.texture, nullptr);
        EXPECT_FALSE(none.pending);
        cache.prefetch(broken, 200, 200);
        cache.finishPending();
    }
    ASSERT_EQ(fx.log.size(), 1u);
    EXPECT_NE(fx.log[0].find("broken.svg"), std::string::npos);

    // Without decoding ahead, the first ask returns the finished picture.
    ImageCache inFrame(fx.renderer, fx.logger());
    inFrame.beginFrame();
    CachedImage now = inFrame.get(card, 64, 64);
    EXPECT_NE(now.texture, nullptr);
    EXPECT_FALSE(now.pending);
    EXPECT_FALSE(inFrame.pending());
}

TEST(SdlImageCache, OverTheBudgetAFrameKeepsEveryPictureItDraws) {
    Fixture fx;
    const std::size_t picture = 64 * 64 * 4;
    ImageCache cache(fx.renderer, fx.logger(), false, 2 * picture);
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i) files.push_back(fx.file("card" + std::to_string(i) + ".svg"));

    cache.beginFrame();
    std::vector<CachedImage> drawn;
    for (const std::string& f : files) drawn.push_back(cache.get(f, 64, 64));
    EXPECT_EQ(cache.bytes(), 4 * picture);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(cache.get(files[i], 64, 64).serial, drawn[i].serial) << "decoded again within its frame";

    cache.beginFrame();
    cache.get(fx.file("other.svg"), 64, 64);  // the last frame's pictures may go now
    EXPECT_LE(cache.bytes(), 2 * picture);
    EXPECT_NE(cache.get(files[0], 64, 64).serial, drawn[0].serial);

    // The budget follows the output's pixel density.
    Fixture sharp(2 * 580, 2 * 1030);
    ImageCache normal(fx.renderer, fx.logger()), dense(sharp.renderer, sharp.logger());
    EXPECT_EQ(dense.budget(), 4 * normal.budget());
}

}  // namespace
}  // namespace kv::sdl
