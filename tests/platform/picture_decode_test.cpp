// Pictures as they arrive from the network, decoded by decodePicture: every
// hostile file ends refused with a reason or as a picture of bounded pixels,
// sized from its header before a pixel is made; drawings are drawn at the
// kept size and never leak.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/curl_http.h"
#include "platform/sdl/picture_header.h"
#include "support/hostile_pictures.h"

namespace kv {
namespace {

using test::gifImage;
using test::gifPicture;
using test::savedPicture;
using test::svgPicture;

// Low byte first, as GIF stores its sizes: le16(16) gives the bytes 0x10 0x00. Values above 0xFFFF
// lose their upper bits.
std::string le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// Emptying the error first matters to callers that reuse one string: a reason left by an earlier
// picture could otherwise pass for this one's. The limits are the defaults.
std::shared_ptr<Picture> decode(const std::string& bytes, std::string& error) {
    error.clear();
    return sdl::decodePicture(bytes, sdl::HttpLimits{}, error);
}

TEST(DecodePicture, HostilePicturesAreRefusedWithAReasonBeforeTheyAreDecoded) {
    const struct {
        const char* what;
        // Held as a std::string because the bytes may contain NULs. The PNG header below is built
        // with its length, 29, for the same reason, and its size fields 00 01 86 a0 each read
        // 100000.
        std::string bytes;
    } cases[] = {
        {"a drawing with a huge viewBox", svgPicture("viewBox=\"0 0 72 722000\"")},
        {"a drawing that declares no size", svgPicture("")},
        {"a drawing sized only in percent", svgPicture("width=\"100%\" height=\"100%\"")},
        {"a drawing of zero width", svgPicture("width=\"0\" height=\"10\"")},
        {"a drawing of infinite height", svgPicture("width=\"10\" height=\"1e999\"")},
        {"a drawing whose viewBox is no number", svgPicture("viewBox=\"0 0 nan 72\"")},
        {"a drawing whose viewBox is short", svgPicture("viewBox=\"0 0 72\"")},
        {"a drawing that needs gigabytes to draw", test::farCurvesPicture(2000)},
        {"a drawing with a one-stop gradient, which its rasteriser reads far past",
         svgPicture("viewBox=\"0 0 8 8\"",
                    "<linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient>"
                    "<rect width=\"8\" height=\"8\" fill=\"url(#g)\"/>")},
        {"a PNG of 2048 x 2048", savedPicture(2048, 2048, false)},
        {"a PNG header claiming 100000 x 100000",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29) +
             std::string(64, '\0')},
        {"a JPEG of 1600 x 1200", savedPicture(1600, 1200, true)},
        {"a GIF whose image is far larger than its screen", gifPicture(16, 16, gifImage(4000, 4000))},
        {"a GIF whose second image is the large one, the first undecodable",
         gifPicture(16, 16, gifImage(10, 10, 13) + gifImage(4000, 4000))},
        {"a GIF whose screen is huge", gifPicture(60000, 60000, gifImage(16, 16))},
        {"a GIF with no image", gifPicture(16, 16, "")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(decode(c.bytes, error), nullptr) << c.what;
        // A null picture alone is not enough: the reason has to come from this very call, since
        // decode emptied the string before it.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The longer side is scaled to 384 and the other follows the aspect: 2in by 1in becomes 384 by
// 192. For 1 by 2600 the width would come to about 0.15, yet a width of 1 is expected.
TEST(DecodePicture, ADrawingIsDrawnInsideTheKeptSquareWhateverItsAspect) {
    const sdl::HttpLimits limits;
    const struct {
        std::string bytes;
        int width, height;
    } cases[] = {
        {svgPicture("width=\"1\" height=\"2600\""), 1, 384},
        {svgPicture("viewBox=\"0 0 2600 1\""), 384, 1},
        {svgPicture("width=\"2in\" height=\"1in\""), 384, 192},
        {svgPicture("viewBox=\"0 0 72 72\""), 384, 384},
    };
    for (const auto& c : cases) {
        std::string error;
        auto p = decode(c.bytes, error);
        ASSERT_NE(p, nullptr) << c.bytes << ": " << error;
        // One pixel of slack leaves room for rounding the scaled side.
        EXPECT_NEAR(p->width, c.width, 1) << c.bytes;
        EXPECT_NEAR(p->height, c.height, 1) << c.bytes;
        EXPECT_LE(std::max(p->pixelWidth, p->pixelHeight), limits.keptPictureSide) << c.bytes;
        // Four bytes a pixel and no padding between rows: 384 by 192 takes 294912 bytes. The cast
        // comes first so that the whole product is computed in size_t.
        EXPECT_EQ(p->rgba.size(), static_cast<std::size_t>(p->pixelWidth) * p->pixelHeight * 4) << c.bytes;
    }
}

// A picture's width and height stay those of the file while its pixels may be fewer: the 1000 by
// 500 PNG still reports 1000 by 500 but is kept 384 pixels across. The 200-wide JPEG is not
// enlarged, and the GIF takes the size of its 12 by 16 image, not of its 16 by 16 screen.
TEST(DecodePicture, EachFormatWithinTheBudgetKeepsItsOwnSize) {
    const struct {
        const char* what;
        std::string bytes;
        int width, height, pixelWidth;
    } cases[] = {
        {"PNG", savedPicture(1000, 500, false), 1000, 500, 384},
        {"JPEG", savedPicture(200, 100, true), 200, 100, 200},
        {"GIF", gifPicture(16, 16, gifImage(12, 16)), 12, 16, 12},
    };
    for (const auto& c : cases) {
        std::string error;
        auto p = decode(c.bytes, error);
        ASSERT_NE(p, nullptr) << c.what << ": " << error;
        EXPECT_EQ(p->width, c.width) << c.what;
        EXPECT_EQ(p->height, c.height) << c.what;
        EXPECT_EQ(p->pixelWidth, c.pixelWidth) << c.what;
    }
    // Recognised as one format, decoded as that one only: a GIF's header on a PNG's body is no picture.
    std::string error;
    // The three zero bytes need their explicit length, as a string built from the bare literal
    // would end at the first NUL and shift what follows.
    EXPECT_EQ(decode("GIF89a" + le16(16) + le16(16) + std::string("\0\0\0", 3) + savedPicture(16, 16, false), error),
              nullptr);
}

TEST(DecodePicture, BrokenDrawingsLeaveNothingAllocated) {
    const std::string broken[] = {
        // The outer element declares a size; the inner one, which the parser takes, declares none.
        svgPicture("width=\"10\" height=\"10\"", "<svg width=\"0\" height=\"0\"/>"),
        svgPicture("viewBox=\"0 0 10 10\"", "<svg viewBox=\"0 0 0 0\"></svg>"),
        test::farCurvesPicture(2000),
    };
    std::string error;
    for (const std::string& b : broken) decode(b, error);  // what SDL makes once is made now
    // SDL counts the blocks obtained from its allocator and not yet freed, so the strings used
    // here do not disturb the number. It has to be read after the warm-up pass above, or one-time
    // allocations would look like leaks.
    const int before = SDL_GetNumAllocations();
    // Repeating makes even a small leak plain: one block lost per decode would leave the count 15
    // higher after five rounds of three drawings.
    for (int round = 0; round < 5; ++round)
        for (const std::string& b : broken) {
            EXPECT_EQ(decode(b, error), nullptr);
            EXPECT_FALSE(error.empty());
        }
    EXPECT_EQ(SDL_GetNumAllocations(), before);
}

// The game decodes GIFs itself: its pixels are those of SDL_image's reader
// on the same well-formed file, and a crafted one whose codes run in circles
// (which drives that reader past its stack) ends in a picture or a refusal.
TEST(DecodePicture, GifsDecodeAsSdlImageDecodesWellFormedOnes) {
    for (bool interlaced : {false, true}) {
        const int w = 211, h = 97;  // enough for the code table to fill and start again
        std::vector<unsigned char> indices;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                indices.push_back(static_cast<unsigned char>((x * 7 + y * y / 3 + x * y / 11) % 256));
        const std::string bytes = test::encodedGif(w, h, indices, interlaced);
        std::string error;
        auto p = decode(bytes, error);
        ASSERT_NE(p, nullptr) << error;
        // The sizes are asserted, not just expected, because the row comparison below indexes the
        // pixels by w and h.
        ASSERT_EQ(p->pixelWidth, w);
        ASSERT_EQ(p->pixelHeight, h);
        // The stream reads the bytes in place, so the string must outlive it. IMG_LoadGIF_RW
        // leaves its source open, hence the close by hand.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* theirs = IMG_LoadGIF_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(theirs, nullptr) << SDL_GetError();
        // RGBA32 names a byte order, red first on any machine, so the rows can be compared with
        // memcmp.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(theirs, SDL_PIXELFORMAT_RGBA32, 0);
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            // Surface rows start pitch bytes apart, which may exceed w * 4, while the decoded rows
            // are packed. Whole surfaces therefore can't be compared in one go.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            differing += std::memcmp(row, p->rgba.data() + static_cast<std::size_t>(y) * w * 4, w * 4) != 0;
            // The first pixel of each row is also checked against the source indices,
            // independently of SDL_image. At y = 30 the index is 300 % 256 = 44, so the green byte
            // must be 211; an interlaced row put in the wrong place would show here.
            const unsigned char i = indices[static_cast<std::size_t>(y * w)];
            EXPECT_EQ(p->rgba[static_cast<std::size_t>(y) * w * 4 + 1], 255 - i) << "row " << y;
        }
        EXPECT_EQ(differing, 0) << (interlaced ? "interlaced" : "row by row");
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(theirs);
    }
    std::string error;
    // Two pixels with indices 7 and 9, where 9 is the transparent one: bytes 3 and 7 are their
    // alphas.
    auto clear = decode(test::encodedGif(2, 1, {7, 9}, false, 9), error);
    ASSERT_NE(clear, nullptr) << error;
    EXPECT_EQ(clear->rgba[3], 255);
    EXPECT_EQ(clear->rgba[7], 0);  // the transparent colour
}

// Units become pixels at 96 to the inch, so 1in and 72pt both give 96. When one side is a
// percentage, both sides come from the viewBox: 50% by 10 with a viewBox of 8 by 4 gives 8 by 4.
// Names must match whole, so neither svgx nor stroke-width counts.
TEST(PictureHeader, TheSizeADrawingDeclares) {
    const struct {
        std::string text;
        bool ok;
        double width, height;
    } cases[] = {
        {svgPicture("width=\"30\" height=\"20\" viewBox=\"0 0 72 72\""), true, 30, 20},
        {svgPicture("viewBox=\"0,0,72,36\""), true, 72, 36},
        {svgPicture("width='1in' height='72pt'"), true, 96, 96},
        {svgPicture("width=\"50%\" height=\"10\" viewBox=\"0 0 8 4\""), true, 8, 4},
        {"<svgx width=\"1\" height=\"1\"/>" + svgPicture("viewBox=\"0 0 5 6\""), true, 5, 6},
        {svgPicture("stroke-width=\"3\" viewBox=\"0 0 5 6\""), true, 5, 6},
        {svgPicture("width=\"-4\" height=\"4\""), false, 0, 0},
        {svgPicture("viewBox=\"0 0 70000 10\""), false, 0, 0},
        {"<svg width=\"4\" height=\"4\"", false, 0, 0},
    };
    for (const auto& c : cases) {
        double w = 0, h = 0;
        std::string error;
        EXPECT_EQ(sdl::svgSize(c.text, w, h, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.text;
            // For a refused drawing only the reason is checked, not what is left in w and h.
            continue;
        }
        EXPECT_DOUBLE_EQ(w, c.width) << c.text;
        EXPECT_DOUBLE_EQ(h, c.height) << c.text;
    }
}

}  // namespace
}  // namespace kv
