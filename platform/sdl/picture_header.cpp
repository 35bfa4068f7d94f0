// Reading the sizes that picture headers declare.
#include "platform/sdl/picture_header.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace kv::sdl {

namespace {
// The cast keeps a byte such as 0xFF at 255 where char is signed, as a negative value would spoil
// the shifts and comparisons below. The index is not checked here, so callers have to know that it
// lies within the bytes.
unsigned byteAt(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

// Each step shifts the value up by one byte and puts the next in at the bottom, so 00 00 01 2C
// gives 300. At most four bytes fit the result.
std::uint32_t bigEndian(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | byteAt(b, at + static_cast<std::size_t>(i));
    return v;
}

unsigned littleEndian16(const std::string& b, std::size_t at) { return byteAt(b, at) | byteAt(b, at + 1) << 8; }

// Needs the 24 bytes that pictureFormat() asks of a PNG: the size fields end at byte 23, and
// compare() would throw on fewer than 12 bytes.
bool pngSize(const std::string& b, DeclaredSize& out, std::string& error) {
    if (b.compare(12, 4, "IHDR") != 0) {
        error = "the PNG does not begin with its header";
        return false;
    }
    const std::uint32_t w = bigEndian(b, 16, 4), h = bigEndian(b, 20, 4);
    // libpng refuses sides above 2^31 - 1; what is left fits an int.
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
        error = "the PNG declares an impossible size";
        return false;
    }
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    // Widened before multiplying, since two sides of up to 31 bits each overflow 32 bits.
    out.pixels = std::uint64_t{w} * h;
    return true;
}

// libjpeg reads the markers up to the first start-of-frame, which gives the
// size; each marker but the stand-alone ones carries its own length. Anything
// else (garbage between markers, which libjpeg would skip) is refused.
bool jpegSize(const std::string& b, DeclaredSize& out, std::string& error) {
    // Starts after the two-byte start marker that pictureFormat() has matched.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) break;
        const unsigned m = byteAt(b, i + 1);
        if (m == 0xFF) {  // a fill byte before the marker
            ++i;
            continue;
        }
        // These markers stand alone: no length follows, so reading one would take the next marker
        // for it.
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        if (m == 0xD8 || m == 0xD9 || m == 0xDA) break;  // no frame before the image data
        const std::size_t length = bigEndian(b, i + 2, 2);
        // The length counts its own two bytes, so a smaller one is broken.
        if (length < 2) break;
        // C0 to CF are frame headers except C4, C8 and CC, which hold no picture size.
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            // The frame's height and width take bytes 5 to 8 from the marker, so both the declared
            // segment and the file must reach that far.
            if (length < 8 || i + 9 > b.size()) break;
            out.height = static_cast<int>(bigEndian(b, i + 5, 2));
            out.width = static_cast<int>(bigEndian(b, i + 7, 2));
            out.pixels = std::uint64_t(out.width) * static_cast<std::uint64_t>(out.height);
            return true;
        }
        // The length leaves out the marker's two bytes: a segment at 2 with length 16 is followed
        // by the marker at 20.
        i += 2 + length;
    }
    error = "the JPEG declares no frame";
    return false;
}

bool gifSize(const std::string& b, DeclaredSize& out, std::string& error) {
    GifImage image;
    if (!findGifImage(b, image, error)) return false;
    out.width = image.width;
    out.height = image.height;
    // The screen and the image declare their sizes separately, and the larger area counts: a 10 x
    // 10 image on a 1000 x 1000 screen gives 1,000,000 pixels, though width and height stay 10.
    out.pixels = std::max(std::uint64_t{littleEndian16(b, 6)} * littleEndian16(b, 8),
                          std::uint64_t(image.width) * static_cast<std::uint64_t>(image.height));
    return true;
}

// The start tag of the document's first <svg> element, "" if there is none.
std::string rootTag(const std::string& text) {
    for (std::size_t at = text.find("<svg"); at != std::string::npos; at = text.find("<svg", at + 4)) {
        const std::size_t after = at + 4;
        if (after < text.size() && !std::isspace(static_cast<unsigned char>(text[after])) && text[after] != '>' &&
            text[after] != '/')
            continue;  // <svgfoo>
        const std::size_t end = text.find('>', after);
        if (end == std::string::npos) return "";
        // What is returned begins just after "<svg", so the first attribute still has the white
        // space before it that attribute() looks for.
        return text.substr(after, end - after);
    }
    return "";
}

// The value of attribute `name` in a start tag; false when it has none.
bool attribute(const std::string& tag, const std::string& name, std::string& value) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // Looking for "width" also finds the end of "stroke-width"; the '-' before it rules that
        // one out.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // part of another name
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return false;
        value = tag.substr(i + 1, close - i - 1);
        return true;
    }
    return false;
}

// A length in pixels at 96 per inch; false for a relative one (%, em, ex) or no number.
bool length(const std::string& text, double& out) {
    const char* s = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    // strtod leaves end at the start when it finds no number. It also accepts "inf" and "nan",
    // which svgSize() turns away later.
    if (end == s) return false;
    std::string unit(end);
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }), unit.end());
    static const struct {
        const char* name;
        double pixels;
    } units[] = {{"", 1}, {"px", 1}, {"pt", 96 / 72.0}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    // The unit must match exactly, case included, once white space is gone: "12 pt" gives 12 * 96
    // / 72 = 16 pixels, while "100%" matches nothing.
    for (const auto& u : units)
        if (unit == u.name) {
            out = v * u.pixels;
            return true;
        }
    return false;
}

// Commas become spaces, which strtod skips, so "0 0 24,32" and "0,0,24,32" both give 24 by 32. The
// first two numbers are the origin and are dropped; w and h are written once all four have been
// read.
bool viewBoxSize(const std::string& text, double& w, double& h) {
    std::string list = text;
    std::replace(list.begin(), list.end(), ',', ' ');
    const char* s = list.c_str();
    double v[4];
    for (double& x : v) {
        char* end = nullptr;
        x = std::strtod(s, &end);
        if (end == s) return false;
        s = end;
    }
    w = v[2];
    h = v[3];
    return true;
}

// Larger than any raster format can be: no picture for a game's page.
constexpr double kAbsurdSide = 65535;
}  // namespace

// Walks the blocks after the 13 bytes of header and screen description, which the caller must have
// checked are there. The global colour table goes into `out` first as the default for the images,
// so on failure `out` may still hold it.
bool findGifImage(const std::string& b, GifImage& out, std::string& error) {
    out = {};
    std::size_t i = 13;
    const unsigned flags = byteAt(b, 10);
    if (flags & 0x80) {
        // The low three bits give the table's size: 7 means 2 << 7 = 256 colours, which take 768
        // bytes and put the first block at 781.
        out.colours = 2u << (flags & 0x07);
        out.colourTable = i;
        i += 3u * out.colours;
    }
    // Sub-blocks are a count byte and that many bytes, ended by a count of 0. A count that runs
    // past the end stops the loop and then the walk.
    auto skipBlocks = [&b](std::size_t& at) {
        while (at < b.size()) {
            const std::size_t count = byteAt(b, at);
            at += 1 + count;
            if (count == 0) return;
        }
    };
    int transparent = -1;
    while (i < b.size()) {
        const unsigned c = byteAt(b, i++);
        if (c == ';') break;
        if (c == '!') {
            // A graphic control extension names the next image's transparent colour.
            if (i + 6 <= b.size() && byteAt(b, i) == 0xF9 && byteAt(b, i + 1) == 4)
                transparent = (byteAt(b, i + 2) & 1) ? static_cast<int>(byteAt(b, i + 5)) : -1;
            ++i;  // the label
            skipBlocks(i);
            continue;
        }
        if (c != ',') continue;  // a stray byte
        if (i + 9 > b.size()) break;
        const unsigned w = littleEndian16(b, i + 4), h = littleEndian16(b, i + 6), imageFlags = byteAt(b, i + 8);
        i += 9;
        // Starts from the global table; an image with a table of its own replaces it in this copy,
        // leaving the default intact for later images.
        GifImage image = out;
        if (imageFlags & 0x80) {
            image.colours = 2u << (imageFlags & 0x07);
            image.colourTable = i;
            i += 3u * image.colours;
        }
        // The colour table in use must lie wholly within the file, so that a decoder can index it
        // without running off the end.
        if (i >= b.size() || image.colourTable + 3u * image.colours > b.size()) break;
        const unsigned codeSize = byteAt(b, i++);
        // An image that cannot be decoded is passed over, and the walk reads on from here.
        if (codeSize < 1 || codeSize > 11 || w == 0 || h == 0) continue;
        image.width = static_cast<int>(w);
        image.height = static_cast<int>(h);
        image.interlaced = (imageFlags & 0x40) != 0;
        image.transparent = transparent;
        image.codeSize = static_cast<int>(codeSize);
        image.data = i;
        out = image;
        return true;
    }
    error = "the GIF holds no image";
    return false;
}

// The least sizes asked for here are what the readers rely on when they read fixed offsets
// unchecked, so they must not be lowered alone.
PictureFormat pictureFormat(const std::string& b) {
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return PictureFormat::Png;
    if (b.size() >= 4 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8) return PictureFormat::Jpeg;
    if (b.size() >= 13 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0)) return PictureFormat::Gif;
    // "<svg" must begin within the first 1024 bytes, which leaves room for a prolog or comments.
    // When it is absent, find() gives npos, which is not below head either.
    const std::size_t head = std::min<std::size_t>(b.size(), 1024);
    if (b.find("<svg") < head) return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

bool rasterSize(const std::string& bytes, PictureFormat format, DeclaredSize& out, std::string& error) {
    // Cleared first, and the readers fill it in only on success, so a failure leaves zeros.
    out = {};
    switch (format) {
        case PictureFormat::Png:
            return pngSize(bytes, out, error);
        case PictureFormat::Jpeg:
            return jpegSize(bytes, out, error);
        case PictureFormat::Gif:
            return gifSize(bytes, out, error);
        default:
            error = "not a picture";
            return false;
    }
}

bool svgSize(const std::string& text, double& width, double& height, std::string& error) {
    const std::string tag = rootTag(text);
    std::string w, h, box;
    double x = 0, y = 0;
    // Both sides must be usable lengths. With width="100%" the viewBox decides instead,
    // overwriting whatever x already received.
    if (attribute(tag, "width", w) && attribute(tag, "height", h) && length(w, x) && length(h, y)) {
        // width and height in pixels
    } else if (attribute(tag, "viewBox", box)) {
        if (!viewBoxSize(box, x, y)) {
            error = "the drawing's viewBox is not four numbers";
            return false;
        }
    } else {
        error = "the drawing declares no size";
        return false;
    }
    // Written as !(x > 0) so that NaN fails too. The caller's width and height stay untouched on
    // every failure.
    if (!std::isfinite(x) || !std::isfinite(y) || !(x > 0) || !(y > 0)) {
        error = "the drawing declares a size that is not above zero";
        return false;
    }
    if (x > kAbsurdSide || y > kAbsurdSide) {
        error = "the drawing declares an absurd size";
        return false;
    }
    width = x;
    height = y;
    return true;
}

}  // namespace kv::sdl
