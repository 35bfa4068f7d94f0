// The SDL video backend drawing real pixels off screen and in a (dummy
// driver) window, reporting unreadable pictures, measuring text and turning
// SDL events into engine input.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/element.h"
#include "platform/engine.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/video.h"
#include "support/env_var.h"
#include "support/harness.h"

namespace kv::sdl {
namespace {

// Scene::open loads this file unless told otherwise, so a test that asserts an empty error from it
// needs the font at this absolute path.
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Writes a file into the folder and gives its path.
std::string writeFile(const test::TempDir& dir, const std::string& name, const std::string& content) {
    dir.write(name, content);
    return dir.file(name);
}

// Ints rather than bytes leave room for -1, which one test returns when its screenshot cannot be
// loaded. Alpha is not kept.
struct Pixel {
    int r, g, b;
};

// Loads a picture file and holds it in one known pixel layout that at() can read directly. The
// constructor does not report failure: ask ok() first, since the size and pixel methods
// dereference the surface.
class Screenshot {
public:
    explicit Screenshot(const std::string& path) : s_(IMG_Load(path.c_str())) {
        if (s_) {
            // The conversion makes a second surface, so the loaded one is freed here. If the
            // conversion fails, s_ becomes null and ok() gives false, the same as for a file that
            // did not load.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s_);
            s_ = argb;
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no check here.
    ~Screenshot() { SDL_FreeSurface(s_); }
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    int height() const { return s_->h; }
    Pixel at(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so the row step is pitch /
        // 4 words rather than the width. With a pitch of 2320, at(10, 2) reads word 2 * 580 + 10 =
        // 1170. Coordinates are not checked and must lie inside the picture.
        Uint32 p = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
        return Pixel{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    // Pixels within [x1,x2) x [y1,y2) that are nearly white.
    int whiteIn(int x1, int y1, int x2, int y2) const {
        int n = 0;
        // The box is clamped to the picture, so callers may pass edges outside it. A box that is
        // empty after clamping counts 0.
        for (int y = std::max(0, y1); y < std::min(height(), y2); ++y)
            for (int x = std::max(0, x1); x < std::min(width(), x2); ++x) {
                Pixel p = at(x, y);
                // The comparison adds 0 or 1. All three channels must exceed 200, so the yellow
                // bar (255, 255, 0) does not count as white.
                n += p.r > 200 && p.g > 200 && p.b > 200;
            }
        return n;
    }

private:
    SDL_Surface* s_;
};

::testing::AssertionResult near(Pixel p, Pixel want) {
    // Each channel may differ by up to 40, which leaves room for scaling and smoothing: (230, 20,
    // 0) passes as red, (210, 0, 0) is 45 off and fails.
    if (std::abs(p.r - want.r) <= 40 && std::abs(p.g - want.g) <= 40 && std::abs(p.b - want.b) <= 40)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << "," << p.g << "," << p.b << "), expected (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

// A card whose left half is red and right half blue, so a picture drawn at
// the wrong place, size or side shows.
const char* const kSplitSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64' width='64' height='64'>"
    "<rect x='0' y='0' width='32' height='64' fill='#ff0000'/>"
    "<rect x='32' y='0' width='32' height='64' fill='#0000ff'/></svg>";

// Writes a 16 x 16 picture of solid, opaque green into the folder and gives its path. One plain
// colour stays the same at any scale, so tests can probe it without regard to resampling.
std::string writeGreenPng(const test::TempDir& dir) {
    std::string path = dir.file("green.png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Puts the origin in the middle, so the position given when drawing is the sprite's centre: a 100
// x 100 sprite at (150, 200) covers x 100 to 200 and y 150 to 250. The expected pixels in the
// tests are worked out from this.
void addSprite(SpriteCatalog& catalog, const std::string& name, int w, int h, std::vector<std::string> frames) {
    SpriteInfo info;
    info.name = name;
    info.width = w;
    info.height = h;
    info.originX = w / 2.0;
    info.originY = h / 2.0;
    info.frames = std::move(frames);
    catalog.add(info);
}

// Everything a video test needs, in an order that matters: members are destroyed in reverse, so
// the video goes first, while the catalog it points to, the log it writes to and the files it
// reads still exist. The config holds addresses inside this object, so a Scene must stay where it
// was made.
struct Scene {
    test::TempDir dir;
    SpriteCatalog catalog;
    std::vector<std::string> log;
    Video video;

    // Gives the error text, empty on success. The test on decodeAhead asks whether it has a value,
    // not whether that value is true: a window with nothing given gets false, while an explicit
    // choice or an unset one off screen is passed on as it is.
    std::string open(bool offscreen, std::vector<FontSpec> fonts = {{"fen_01", kFontFile, 40}},
                     std::optional<bool> decodeAhead = std::nullopt) {
        VideoConfig config;
        config.offscreen = offscreen;
        // Unset, off screen decodes in the frame and a window ahead of it; the tests want every picture.
        config.decodeAhead = offscreen || decodeAhead ? decodeAhead : false;
        config.fonts = std::move(fonts);
        config.sprites = &catalog;
        config.log = [this](const std::string& line) { log.push_back(line); };
        return video.open(config);
    }
    // Each call overwrites the same file, so load a Screenshot from it before asking for the next.
    // A failure is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::string shot() {
        std::string path = dir.file("shot.png");
        std::string error = video.saveScreenshot(path);
        EXPECT_EQ(error, "");
        return path;
    }
};

// Builds a draw request with the same scale on both axes and the other fields at their defaults;
// callers then change what they need, such as the sign of xscale to mirror the picture.
ImageDraw at(const std::string& sprite, double x, double y, double scale = 1) {
    ImageDraw d;
    d.sprite = sprite;
    d.x = x;
    d.y = y;
    d.xscale = d.yscale = scale;
    return d;
}

// The parameter is true for drawing off screen and false for a window; both must give the same
// pixels.
class SdlVideoDrawing : public ::testing::TestWithParam<bool> {};

TEST_P(SdlVideoDrawing, PicturesAndTextLandWhereTheyAreDrawn) {
    const bool offscreen = GetParam();
    // SDL reads this variable when its video part starts, so it has to be set before the scene is
    // opened. The dummy driver lets the window case run without a display.
    test::EnvVar driver("SDL_VIDEODRIVER", "dummy");
    Scene scene;
    addSprite(scene.catalog, "card", 100, 100,
              {writeFile(scene.dir, "split.svg", kSplitSvg), writeGreenPng(scene.dir)});
    ASSERT_EQ(scene.open(offscreen), "");

    // The first frame decodes every picture it draws; the second draws from the caches.
    for (int frame = 0; frame < 2; ++frame) {
        Canvas& canvas = scene.video.canvas();
        canvas.clear(kBlack);
        canvas.image(at("card", 150, 200));         // frame 0: the SVG at 100 x 100
        ImageDraw big = at("card", 400, 250, 2.5);  // frame 3 of 2 wraps round to the PNG
        big.frame = 3;
        canvas.image(big);
        ImageDraw mirrored = at("card", 150, 400);
        // Mirroring turns the picture about its origin in the middle, so it still covers x 100 to
        // 200 and just swaps its halves.
        mirrored.xscale = -1;
        canvas.image(mirrored);
        canvas.rect(Rect{0, 1000, 580, 1030}, Color{255, 255, 0, 255}, 1);
        TextStyle style;
        style.outline = 3;
        canvas.text(290, 700, "Kelvaro", style);
        scene.video.present();

        Screenshot shot(scene.shot());
        ASSERT_TRUE(shot.ok());
        ASSERT_EQ(shot.width(), kCanvasWidth);
        ASSERT_EQ(shot.height(), kCanvasHeight);
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The card spans x 100 to 200, so 110 and 190 lie 10 pixels inside its edges, and 90 and
        // 210 lie 10 pixels outside.
        EXPECT_TRUE(near(shot.at(110, 200), {255, 0, 0}));  // left half of the card
        EXPECT_TRUE(near(shot.at(190, 200), {0, 0, 255}));  // right half
        EXPECT_TRUE(near(shot.at(90, 200), {0, 0, 0}));     // just outside it
        EXPECT_TRUE(near(shot.at(210, 200), {0, 0, 0}));
        EXPECT_TRUE(near(shot.at(110, 400), {0, 0, 255}));  // mirrored: blue on the left
        EXPECT_TRUE(near(shot.at(190, 400), {255, 0, 0}));
        // At scale 2.5 the picture is 250 wide and covers x 275 to 525 and y 125 to 375. The two
        // green probes lie 15 pixels inside opposite corners, and x = 540 lies 15 past the right
        // edge.
        EXPECT_TRUE(near(shot.at(290, 140), {0, 255, 0}));  // the PNG, 250 wide around (400, 250)
        EXPECT_TRUE(near(shot.at(510, 360), {0, 255, 0}));
        EXPECT_TRUE(near(shot.at(540, 250), {0, 0, 0}));
        EXPECT_TRUE(near(shot.at(290, 1015), {255, 255, 0}));

        // The text lies inside its measured box around (290, 700), outlined in black.
        TextSize size = canvas.measure("Kelvaro", style);
        // Text is centred on its position, so half the measured size to either side gives its box.
        int x1 = static_cast<int>(290 - size.width / 2), x2 = static_cast<int>(290 + size.width / 2);
        int y1 = static_cast<int>(700 - size.height / 2), y2 = static_cast<int>(700 + size.height / 2);
        // More than 200 white pixels show that the text was drawn at all. The strips to the left
        // and right, starting 6 pixels off the box and reaching 40 above and below it, must hold
        // none, so a width measured too small shows up.
        EXPECT_GT(shot.whiteIn(x1, y1, x2, y2), 200);
        EXPECT_EQ(shot.whiteIn(0, y1 - 40, x1 - 6, y2 + 40), 0);
        EXPECT_EQ(shot.whiteIn(x2 + 6, y1 - 40, kCanvasWidth, y2 + 40), 0);
    }
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty log.
    EXPECT_TRUE(scene.log.empty()) << scene.log.front();
}

// The generator names the two instances, so that a failure reads Offscreen or Window instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Sdl, SdlVideoDrawing, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Offscreen" : "Window"; });

TEST(SdlVideo, UnreadablePicturesDrawAPlaceholderAndAreReportedOnce) {
    Scene scene;
    addSprite(scene.catalog, "missing", 100, 100, {scene.dir.file("nowhere.svg")});
    addSprite(scene.catalog, "broken_png", 100, 100, {writeFile(scene.dir, "broken.png", "not a png at all")});
    ASSERT_EQ(scene.open(true), "");
    const std::vector<std::string> names = {"missing", "broken_png"};

    // Three frames with a prefetch and a draw in each ask for a broken picture six times, yet it
    // may be logged once.
    for (int frame = 0; frame < 3; ++frame) {
        Canvas& canvas = scene.video.canvas();
        canvas.clear(kBlack);
        for (std::size_t i = 0; i < names.size(); ++i) {
            canvas.prefetch(names[i], 0, 1);
            canvas.image(at(names[i], 100 + 150 * static_cast<double>(i), 200));
        }
        // A name not in the catalog has no size to fill, so nothing is drawn for it, not even a
        // placeholder; the last check expects black there.
        canvas.image(at("no_such_sprite", 290, 600));
    }

    ASSERT_EQ(scene.log.size(), 3u);
    // Three lines in all and one mention of each name together rule out both repeats and unrelated
    // messages.
    for (const char* file : {"nowhere.svg", "broken.png", "no_such_sprite"}) {
        int mentions = 0;
        for (const std::string& line : scene.log) mentions += line.find(file) != std::string::npos;
        EXPECT_EQ(mentions, 1) << file;
    }
    // This test does not call present(), so the screenshot has to show what the canvas was told to
    // draw even without it.
    Screenshot shot(scene.shot());
    ASSERT_TRUE(shot.ok());
    for (int i = 0; i < 2; ++i) {
        Pixel p = shot.at(100 + 150 * i, 200);
        // Equal channels mean grey, and above 150 sets it apart from the black background. The
        // sprite ends at y = 250, so the probe at 270 catches a placeholder that is too tall.
        EXPECT_TRUE(p.r > 150 && p.r == p.g && p.g == p.b) << "no grey placeholder for " << names[i];
        EXPECT_TRUE(near(shot.at(100 + 150 * i, 270), {0, 0, 0})) << "placeholder larger than the sprite";
    }
    EXPECT_TRUE(near(shot.at(290, 600), {0, 0, 0}));
}

// A level picture replaced by something that parses to no picture must not
// leave SDL_image's half-built image behind (the sanitizer build fails on
// it), whichever thread decodes it.
TEST(SdlVideo, PicturesThatAreNoSvgLeaveNothingAllocated) {
    test::TempDir dir;
    // The software renderer draws into this surface without owning it, so the surface must outlive
    // it. The cache's textures belong to the renderer in turn, which is why the cache lives in an
    // inner block that ends before the renderer is destroyed.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    const std::string good = writeFile(dir, "good.svg", kSplitSvg);
    const char* const texts[] = {"not a picture", "", "<svg></svg>", "<svg width='-3' height='4'></svg>",
                                 "<svg viewBox='0 0 0 0'><g/></svg>"};
    // Runs the same checks with pictures decoded inside get() and with pictures decoded ahead on
    // another thread.
    for (bool ahead : {false, true}) {
        std::vector<std::string> log;
        {
            ImageCache cache(
                renderer, [&log](const std::string& line) { log.push_back(line); }, ahead);
            // Each thread's error buffer is made once, on first use.
            SDL_GetError();
            // Decoding a good picture first gets one-time allocations out of the way before any
            // are counted, and shows that the cache works in this mode.
            cache.get(good, 64, 64);
            cache.finishPending();
            EXPECT_NE(cache.get(good, 64, 64).texture, nullptr);
            // Numbers the files so that each text has a path of its own, bad00.svg to bad04.svg
            // and then bad10.svg to bad14.svg; a shared path could be answered from the cache
            // without decoding.
            int i = 0;
            for (const char* text : texts) {
                const std::string file =
                    writeFile(dir, "bad" + std::to_string(ahead) + std::to_string(i++) + ".svg", text);
                const int before = SDL_GetNumAllocations();
                // The first get() asks for the picture, finishPending() waits until no decoding is
                // outstanding, and the second get() sees the result. The count is compared only
                // after that, when a surface left behind by either thread would show.
                cache.get(file, 64, 64);
                cache.finishPending();
                EXPECT_EQ(cache.get(file, 64, 64).texture, nullptr) << text;
                EXPECT_EQ(SDL_GetNumAllocations(), before) << text << (ahead ? ", decoded ahead" : "");
            }
        }
        // One line for each of the five bad texts, though each was asked for twice, and none for
        // the good picture.
        EXPECT_EQ(log.size(), 5u);
    }
    SDL_DestroyRenderer(renderer);
}

// A frame never waits for a picture decoded ahead: its place stays empty
// until the picture is ready, and the frame after that shows it.
TEST(SdlVideo, DecodingAheadLeavesAPicturesPlaceEmptyUntilItIsReady) {
    Scene scene;
    addSprite(scene.catalog, "card", 100, 100, {writeFile(scene.dir, "split.svg", kSplitSvg)});
    ASSERT_EQ(scene.open(true, {{"fen_01", kFontFile, 40}}, true), "");
    auto& canvas = static_cast<SdlCanvas&>(scene.video.canvas());
    auto frame = [&] {
        canvas.clear(kBlack);
        canvas.image(at("card", 150, 200));
        scene.video.present();
    };
    frame();
    // The picture was asked for in this frame and could not be drawn yet, so it counts as awaited.
    ASSERT_EQ(canvas.picturesAwaited(), 1u);
    {
        Screenshot shot(scene.shot());
        ASSERT_TRUE(shot.ok());
        EXPECT_TRUE(near(shot.at(110, 200), {0, 0, 0})) << "something was drawn for a picture not decoded yet";
    }
    for (int i = 0; i < 5000; ++i) {  // a few milliseconds of decoding, at most five seconds
        // The count adds up over frames. If it goes from 1 to 2 the frame still lacked the
        // picture; if it stays at 2 the frame just drawn had it, and the loop ends. Should the
        // tries run out, the pixel checks below fail.
        const std::uint64_t awaited = canvas.picturesAwaited();
        frame();
        if (canvas.picturesAwaited() == awaited) break;
        SDL_Delay(1);
    }
    Screenshot shot(scene.shot());
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(near(shot.at(110, 200), {255, 0, 0}));
    EXPECT_TRUE(near(shot.at(190, 200), {0, 0, 255}));
}

// A picture long in coming (its file is a pipe nobody writes yet, as a slow
// download would be) shows the grey placeholder after a tenth of a second.
TEST(SdlVideo, APictureLongInComingShowsThePlaceholderUntilItArrives) {
    Scene scene;
    const std::string slow = scene.dir.file("slow.svg");
    // Opening a pipe for reading blocks until someone opens it for writing, which holds the
    // decoder back for as long as the test wants.
    ASSERT_EQ(mkfifo(slow.c_str(), 0600), 0);
    // Whatever happens, the decoder waiting on the pipe gets its picture.
    struct Writer {
        // The writer is declared after the scene and so destroyed before it. Even when an ASSERT
        // leaves the test early, its destructor feeds a waiting decoder before the video is torn
        // down.
        std::string path;
        bool done = false;
        void write() {
            if (done) return;
            // Set before anything else, so that the destructor does not write a second time after
            // an explicit write().
            done = true;
            // Without O_NONBLOCK this open would itself wait for a reader; with it, it fails at
            // once when there is none.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) return;  // nobody is reading
            const std::string svg = kSplitSvg;
            // The picture is a few hundred bytes and fits into the pipe in one write. Closing the
            // pipe afterwards gives the decoder its end of file.
            EXPECT_EQ(::write(fd, svg.data(), svg.size()), static_cast<ssize_t>(svg.size()));
            ::close(fd);
        }
        ~Writer() { write(); }
    } writer{slow};
    addSprite(scene.catalog, "slow", 100, 100, {slow});
    ASSERT_EQ(scene.open(true, {{"fen_01", kFontFile, 40}}, true), "");
    auto& canvas = static_cast<SdlCanvas&>(scene.video.canvas());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            canvas.clear(kBlack);
            canvas.image(at("slow", 150, 200));
            scene.video.present();
        }
    };
    auto pixel = [&] {
        Screenshot shot(scene.shot());
        return shot.ok() ? shot.at(120, 200) : Pixel{-1, -1, -1};
    };
    // The test counts frames, not time: after five the place is still empty, and after the two
    // more below it is grey, so the placeholder has to appear in the sixth or seventh.
    frames(5);
    SDL_Delay(20);  // the decoder is sure to be waiting at the pipe
    EXPECT_TRUE(near(pixel(), {0, 0, 0})) << "a wait of five frames is not shown";
    frames(2);
    Pixel p = pixel();
    EXPECT_TRUE(p.r > 150 && p.r == p.g && p.g == p.b) << "no placeholder after seven frames";
    writer.write();
    // Looks before it waits, then allows up to 200 rounds of 5 ms. Each round draws a new frame,
    // because the picture can only replace the placeholder when the canvas is asked for it again.
    for (int i = 0; i < 200 && !near(pixel(), {255, 0, 0}); ++i) {
        SDL_Delay(5);
        frames(1);
    }
    EXPECT_TRUE(near(pixel(), {255, 0, 0})) << "the picture never replaced its placeholder";
}

TEST(SdlVideo, ScalesThatAreNoSizeDrawNothing) {
    Scene scene;
    addSprite(scene.catalog, "card", 100, 100, {writeFile(scene.dir, "split.svg", kSplitSvg)});
    ASSERT_EQ(scene.open(true), "");
    Canvas& canvas = scene.video.canvas();
    canvas.clear(kBlack);
    for (double scale : {std::nan(""), 0.0, -2.0}) {
        canvas.prefetch("card", 0, scale);
        TextStyle style;
        style.scale = scale;
        canvas.text(290, 515, "Kelvaro", style);
        EXPECT_EQ(canvas.measure("Kelvaro", style).width, 0) << scale;
        // A negative scale is left out for pictures, where it means mirroring and does draw. NaN
        // compares unequal to -2.0, so it is tried, as is zero.
        if (scale != -2.0) canvas.image(at("card", 290, 515, scale));
    }
    // Nor do places that are no place, or far beyond the canvas.
    for (double far : {std::nan(""), 1e12, -1e300}) {
        // Converting NaN or 1e12 to a 32-bit int is undefined in C++, so such places must not
        // reach integer pixel coordinates.
        canvas.image(at("card", far, 515));
        ImageDraw turned = at("card", far, far);
        turned.angle = far;
        canvas.image(turned);
        // With 1e12 the box starts far to the right of the canvas. With -1e300 it spans the whole
        // width but ends above where it starts, so it has no area to fill.
        canvas.rect(Rect{far, 0, 1e300, far}, kWhite, 1);
    }

    Screenshot shot(scene.shot());
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(near(shot.at(290, 515), {0, 0, 0}));
    EXPECT_TRUE(scene.log.empty());
}

TEST(SdlVideo, OpeningReportsAMissingFontByName) {
    Scene scene;
    // The first font is good, so the error has to come from the second, and it must give both the
    // name used in the game and the path.
    std::string error = scene.open(true, {{"fen_01", kFontFile, 40}, {"font4", "/nowhere/font.ttf", 30}});
    EXPECT_NE(error.find("font4"), std::string::npos) << error;
    EXPECT_NE(error.find("/nowhere/font.ttf"), std::string::npos) << error;
}

TEST(SdlVideo, MeasuredTextFollowsLengthWrappingBreaksAndScale) {
    Scene scene;
    ASSERT_EQ(scene.open(true, {{"fen_01", kFontFile, 40}, {"font4", kFontFile, 20}}), "");
    Canvas& canvas = scene.video.canvas();
    TextStyle style;
    TextSize one = canvas.measure("Clue", style);
    TextSize longer = canvas.measure("Clue Clue Clue", style);
    EXPECT_GT(one.width, 40);
    // Three words and two spaces must come out wider than two and a half words, while the height
    // stays that of one line.
    EXPECT_GT(longer.width, 2.5 * one.width);
    EXPECT_DOUBLE_EQ(longer.height, one.height);

    // Both # and a newline break the line, giving three lines as wide as the widest of them.
    TextSize broken = canvas.measure("Clue#Clue\nClue", style);
    EXPECT_DOUBLE_EQ(broken.width, one.width);
    EXPECT_DOUBLE_EQ(broken.height, 3 * one.height);

    TextStyle wrapped = style;
    // The cast drops the fraction, and adding 1 makes up for it, so exactly two words fit. The
    // third wraps, which gives two lines.
    wrapped.wrapWidth = static_cast<int>(canvas.measure("Clue Clue", style).width) + 1;
    TextSize w = canvas.measure("Clue Clue Clue", wrapped);
    EXPECT_LE(w.width, wrapped.wrapWidth);
    EXPECT_DOUBLE_EQ(w.height, 2 * one.height);
    // A line spacing that is set replaces the font's own line height: 2 lines * 30 = 60.
    wrapped.lineSpacing = 30;
    EXPECT_DOUBLE_EQ(canvas.measure("Clue Clue Clue", wrapped).height, 60);

    TextStyle doubled = style;
    doubled.scale = 2;
    TextSize big = canvas.measure("Clue", doubled);
    // Five percent of slack, since glyphs at twice the size need not be exactly twice as wide.
    EXPECT_NEAR(big.width, 2 * one.width, 0.05 * one.width);
    EXPECT_NEAR(big.height, 2 * one.height, 0.05 * one.height);

    TextStyle small = style;
    small.font = "font4";
    // The same font file at size 20 instead of 40 should be about half as wide; 0.6 leaves room
    // for rounding.
    EXPECT_LT(canvas.measure("Clue", small).width, 0.6 * one.width);
    small.font = "no_such_font";  // falls back to the first font
    EXPECT_DOUBLE_EQ(canvas.measure("Clue", small).width, one.width);
}

// Records the input an element receives.
class InputProbe : public Element {
public:
    KV_KIND("input_probe")
    void keyPressed(int key) override { keys.push_back(key); }
    // Releases are stored as the negated key, so one list shows both what happened and in which
    // order. The pointer positions below use the same sign.
    void keyReleased(int key) override { keys.push_back(-key); }
    void textTyped(const std::string& t) override { text += t; }
    void pressAnywhere() override { points.push_back({engine().pointerX(), engine().pointerY()}); }
    void releaseAnywhere() override { points.push_back({-engine().pointerX(), -engine().pointerY()}); }
    std::vector<int> keys;
    std::string text;
    std::vector<std::pair<double, double>> points;
};

// Puts a key event into SDL's queue as a keyboard would. SDL copies the event, so the local one
// may go, and the zeroed start keeps unset fields from holding stray values.
void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = key;
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    ev.key.repeat = repeat;
    SDL_PushEvent(&ev);
}

void pushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = button;
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
}

TEST(SdlVideo, EventsBecomeEngineInput) {
    Scene scene;
    ASSERT_EQ(scene.open(true), "");
    Engine engine{Services{}};
    auto* probe = engine.create<InputProbe>(0, 0);

    const std::vector<std::pair<SDL_Keycode, int>> keys = {{SDLK_BACKSPACE, kKeyDelete}, {SDLK_ESCAPE, kKeyBack},
                                                           {SDLK_AC_BACK, kKeyBack},     {SDLK_RETURN, kKeyEnter},
                                                           {SDLK_KP_ENTER, kKeyEnter},   {SDLK_DELETE, kKeyDelete}};
    std::vector<int> expected;
    // A key adds its code and then its negation to the expected list; the repeated press in
    // between must add nothing.
    for (auto [sdlKey, key] : keys) {
        pushKey(SDL_KEYDOWN, sdlKey);
        pushKey(SDL_KEYDOWN, sdlKey, true);  // held keys repeat: ignored
        pushKey(SDL_KEYUP, sdlKey);
        expected.push_back(key);
        expected.push_back(-key);
    }
    pushKey(SDL_KEYDOWN, SDLK_KP_MULTIPLY);  // keys the game does not use
    pushKey(SDL_KEYDOWN, SDLK_q);
    for (const char* typed : {"Ü", "a"}) {  // letters come as the layout's text, not as keys
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        // Copies at most the size of the event's fixed buffer and ends it with a zero. The two
        // events must arrive joined, as one text in the order typed.
        SDL_strlcpy(ev.text.text, typed, sizeof ev.text.text);
        SDL_PushEvent(&ev);
    }
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 340);
    // The release of the right button comes between the left button's press and release. Were it
    // passed on, the point (-10, -10) would turn up in the list.
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 125, 345);
    EXPECT_TRUE(scene.video.pumpEvents(engine));
    engine.frame();
    engine.frame();  // the engine holds a release back to the frame after its press
    EXPECT_EQ(probe->keys, expected);
    EXPECT_EQ(probe->text, "Üa");
    using P = std::pair<double, double>;
    EXPECT_EQ(probe->points, (std::vector<P>{{120, 340}, {-125, -345}}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // pumpEvents() gives false once a quit event has been read, which tells the caller to stop.
    EXPECT_FALSE(scene.video.pumpEvents(engine));
}

// Frames are drawn from their recorded calls: a frame is repaired only where
// it differs from the one before. Whatever changes, the repaired frame must
// hold exactly the pixels of the same frame drawn whole.
class FrameRepair {
public:
    // One drawing call as plain data, so that the very same frame can be drawn again, or changed a
    // little, without going back to the random numbers.
    struct Call {
        enum Kind { Picture, Box, Rounded, Words } kind;
        std::string sprite;
        double x, y, scale, alpha, angle;
        Color color;
        std::string text;
    };

    explicit FrameRepair(unsigned seed) : random_(seed) {}

    // A frame: an opaque background, then boxes, pictures (opaque, see-through,
    // turned, mirrored), rounded boxes and text.
    std::vector<Call> scene() {
        // The 16-pixel green picture at scale 580 / 16 = 36.25 covers x 0 to 580 and y 225 to 805.
        // Above and below it the clear colour shows, so later calls land on both kinds of
        // background.
        std::vector<Call> calls{{Call::Picture, "ground", 290, 515, 580.0 / 16, 1, 0, kWhite, ""}};
        for (int i = 0; i < 14; ++i) calls.push_back(any());
        return calls;
    }

    // The same frame with one to three things changed: moved, faded, turned,
    // left out, added, or drawn in another order.
    std::vector<Call> change(std::vector<Call> calls) {
        for (int n = 1 + pick(3); n > 0; --n) {
            // Index 0, the ground, is left alone: with 15 calls pick(14) gives 0 to 13 and i runs
            // from 1 to 14. A frame loses at most three calls per change, so three changes leave
            // at least 6 and an index to choose.
            const std::size_t i = 1 + static_cast<std::size_t>(pick(static_cast<int>(calls.size()) - 1));
            switch (pick(6)) {
                case 0:
                    // Moves by -20 to 19 pixels on each axis, so old and new places often overlap.
                    calls[i].x += pick(40) - 20, calls[i].y += pick(40) - 20;
                    break;
                case 1:
                    calls[i].alpha = pick(100) / 100.0;
                    break;
                case 2:
                    // Turning a card may also mirror it, as draw() flips cards beyond 40 degrees:
                    // 30 becomes 45. Boxes and text ignore the angle, so there the frame stays the
                    // same, which a repair must handle too.
                    calls[i].angle += 15;
                    break;
                case 3:
                    calls.erase(calls.begin() + static_cast<long>(i));
                    break;
                case 4:
                    calls.insert(calls.begin() + static_cast<long>(i), any());
                    break;
                default:
                    // The partner also skips the ground. It may be the same call, which leaves the
                    // order unchanged.
                    std::swap(calls[i], calls[1 + static_cast<std::size_t>(pick(static_cast<int>(calls.size()) - 1))]);
            }
        }
        return calls;
    }

    // Depends on nothing but the calls given, so drawing one list twice asks the canvas for the
    // same frame twice.
    static void draw(Canvas& canvas, const std::vector<Call>& calls) {
        canvas.clear(Color{20, 30, 40, 255});
        for (const Call& c : calls) {
            if (c.kind == Call::Picture) {
                ImageDraw d = at(c.sprite, c.x, c.y, c.scale);
                d.alpha = c.alpha;
                d.angle = c.angle;
                if (c.sprite == "card" && c.angle > 40) d.xscale = -d.xscale;
                canvas.image(d);
            } else if (c.kind == Call::Box) {
                canvas.rect(Rect{c.x, c.y, c.x + 90 * c.scale, c.y + 40 * c.scale}, c.color, c.alpha);
            } else if (c.kind == Call::Rounded) {
                static_cast<SdlCanvas&>(canvas).roundedRect(Rect{c.x, c.y, c.x + 80, c.y + 50}, 12, c.color, c.alpha);
            } else {
                TextStyle style;
                style.alpha = c.alpha;
                style.scale = c.scale;
                style.color = c.color;
                canvas.text(c.x, c.y, c.text, style);
            }
        }
    }

private:
    // Takes the remainder directly instead of using a standard distribution: mt19937's sequence is
    // fixed by the C++ standard while the distributions' results are not, so a failing seed
    // repeats with any standard library.
    int pick(int n) { return n > 0 ? static_cast<int>(random_() % static_cast<unsigned>(n)) : 0; }
    Call any() {
        // Values in braces are evaluated left to right, so the order of the fields is the order of
        // the random draws; moving one changes what every seed produces. Scales run from 0.4 to
        // 2.3, about a third of the calls are half transparent and about a quarter get a multiple
        // of 30 degrees.
        Call c{static_cast<Call::Kind>(pick(4)),
               pick(2) ? "card" : "ring",
               20.0 + pick(540),
               20.0 + pick(990),
               0.4 + pick(20) / 10.0,
               pick(3) ? 1.0 : 0.5,
               pick(4) ? 0.0 : 30.0 * pick(12),
               Color{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256)), 200, 255},
               pick(2) ? "Kelvaro" : "Hallo#Welt"};
        return c;
    }
    std::mt19937 random_;
};

TEST(SdlFrames, ARepairedFrameHoldsThePixelsOfTheFrameDrawnWhole) {
    test::EnvVar driver("SDL_VIDEODRIVER", "dummy");
    Scene scene;
    addSprite(scene.catalog, "ground", 16, 16, {writeGreenPng(scene.dir)});
    addSprite(scene.catalog, "card", 64, 64, {writeFile(scene.dir, "split.svg", kSplitSvg)});
    addSprite(scene.catalog, "ring", 64, 64,
              {writeFile(scene.dir, "ring.svg",
                         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
                         "<circle cx='32' cy='32' r='24' fill='none' stroke='#fc0' "
                         "stroke-width='10' opacity='0.7'/></svg>")});
    // Off screen with decodeAhead unset, pictures are decoded within the frame, so none can arrive
    // between the two drawings that are compared.
    ASSERT_EQ(scene.open(true), "");
    auto& canvas = static_cast<SdlCanvas&>(scene.video.canvas());
    for (unsigned seed = 1; seed <= 16; ++seed) {
        FrameRepair frames(seed);
        std::vector<FrameRepair::Call> calls = frames.scene();
        FrameRepair::draw(canvas, calls);
        // The first frame only gives the canvas something to compare with; the repairs start with
        // the changed frames below.
        scene.video.present();
        for (int step = 0; step < 3; ++step) {
            calls = frames.change(calls);
            FrameRepair::draw(canvas, calls);
            scene.video.present();
            Screenshot repaired(scene.shot());
            // Without its memory of the last frame the canvas has to draw the next one whole. That
            // one is then what the following step's repair starts from.
            canvas.forgetFrame();
            FrameRepair::draw(canvas, calls);
            scene.video.present();
            Screenshot whole(scene.shot());
            ASSERT_TRUE(repaired.ok() && whole.ok());
            int differ = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) {
                    Pixel a = repaired.at(x, y), b = whole.at(x, y);
                    // Compares exactly, without the slack of near(): a repaired pixel that is
                    // blended twice may be off by very little.
                    if (a.r != b.r || a.g != b.g || a.b != b.b) {
                        if (differ++ == 0) firstX = x, firstY = y;
                    }
                }
            ASSERT_EQ(differ, 0) << "seed " << seed << ", step " << step << ": first at " << firstX << "," << firstY;
        }
    }
}

// Pixels put in the target behind the canvas's back stand for a repair that
// skipped their area: the repaired frame keeps them, the frame drawn whole
// does not, and the check must count that frame.
TEST(SdlFrames, TheRepairCheckCountsARepairThatLeftAnAreaUndrawn) {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface);
    ASSERT_TRUE(surface);
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    ASSERT_TRUE(renderer);
    // The canvas stands directly on the test's renderer, so the test can paint behind its back. It
    // is declared last and goes first, before the renderer and then the surface.
    SdlCanvas canvas(renderer.get(), VideoConfig{}, [](const std::string&) {});
    canvas.checkRepairs(true);
    auto frame = [&](double x) {
        canvas.clear(kBlack);
        canvas.rect(Rect{x, 100, x + 50, 150}, Color{255, 0, 0, 255}, 1);
        canvas.finish();
    };
    frame(100);
    // The first frame has nothing before it to repair. This one moves the square from x 100-150 to
    // 120-170 and is the one checked repair.
    frame(120);
    ASSERT_EQ(canvas.checkedRepairs(), 1);
    EXPECT_EQ(canvas.faultyRepairs(), 0) << "a sound repair was counted";

    // Covers x 400 to 440 and y 800 to 840, while the square stays within x 100 to 190 and y 100
    // to 150, so no repair has a reason to touch it.
    const SDL_Rect farFromTheChange{400, 800, 40, 40};
    SDL_SetRenderDrawColor(renderer.get(), 255, 255, 255, 255);
    SDL_RenderFillRect(renderer.get(), &farFromTheChange);
    frame(140);
    // The counts run on from before: the second repair brings the total to 2, and it alone is
    // faulty, as the white patch is missing from the frame drawn whole.
    EXPECT_EQ(canvas.checkedRepairs(), 2);
    EXPECT_EQ(canvas.faultyRepairs(), 1);
}

TEST(SdlFrames, AWindowShowsOnlyFramesThatChanged) {
    test::EnvVar driver("SDL_VIDEODRIVER", "dummy");
    Scene scene;
    addSprite(scene.catalog, "card", 64, 64, {writeFile(scene.dir, "split.svg", kSplitSvg)});
    ASSERT_EQ(scene.open(false), "");
    Engine engine{Services{}};
    Canvas& canvas = scene.video.canvas();
    auto frame = [&](double x) {
        scene.video.pumpEvents(engine);
        canvas.clear(kBlack);
        canvas.image(at("card", x, 300));
        canvas.text(290, 700, "Kelvaro", TextStyle{});
        scene.video.present();
    };
    frame(100);
    // Later counts are compared with this one, so it does not matter how often opening and the
    // first frame presented.
    const std::uint64_t first = scene.video.presents();
    frame(100);
    frame(100);
    EXPECT_EQ(scene.video.presents(), first) << "an unchanged frame was shown again";
    frame(140);
    EXPECT_EQ(scene.video.presents(), first + 1);
    Screenshot shot(scene.shot());
    ASSERT_TRUE(shot.ok());
    // The card is 64 wide, so x - 16 is the middle of its red left half. At 140 it covers x 108 to
    // 172, which leaves 84 inside the old place only, where black must have returned.
    EXPECT_TRUE(near(shot.at(140 - 16, 300), {255, 0, 0}));
    EXPECT_TRUE(near(shot.at(100 - 16, 300), {0, 0, 0})) << "the picture's old place was not repaired";
}

}  // namespace
}  // namespace kv::sdl
