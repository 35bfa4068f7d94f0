// Building the hostile pictures.
#include "support/hostile_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kv::test {

namespace {
// Builds picture files as byte strings in memory, where a test chooses sizes and structure freely.
// The GIF builders join fixed header bytes to numbers from this helper, which puts the low byte
// first and drops bits above the sixteenth. gifPicture wraps whatever gifImage descriptors it is
// given, while encodedGif runs its own compressor.
std::string le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
}  // namespace

std::string svgPicture(const std::string& rootAttributes, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" + body + "</svg>";
}

std::string savedPicture(int w, int h, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    std::vector<char> buffer(4u << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open so that its position, the length of the file, can still be
    // read. A failure is thrown after the stream and surface are released.
    const int failed = jpeg ? IMG_SaveJPG_RW(s, rw, 0, 90) : IMG_SavePNG_RW(s, rw, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (failed) throw std::runtime_error(SDL_GetError());
    return std::string(buffer.data(), size);
}

// With code size 2 the data bytes 0x44 0x01, read from the lowest bit, give 100, 000 and 101:
// codes 4, 0 and 5.
std::string gifImage(unsigned w, unsigned h, char codeSize) {
    // The data: clear code, pixel 0, end code, in three-bit codes.
    return std::string(",") + le16(0) + le16(0) + le16(w) + le16(h) + '\0' + codeSize +
           std::string("\x02\x44\x01\x00", 4);
}

// The explicit lengths keep the zero bytes, at which a plain literal would end.
std::string gifPicture(unsigned screenW, unsigned screenH, const std::string& images) {
    return "GIF89a" + le16(screenW) + le16(screenH) + std::string("\x80\x00\x00", 3) +
           std::string("\x00\x00\x00\xff\xff\xff", 6) + images + ";";
}

// Needs at least one pixel, since order[0] is read, and w * h entries in indices.
std::string encodedGif(int w, int h, const std::vector<unsigned char>& indices, bool interlaced, int transparent) {
    std::string out =
        "GIF89a" + le16(static_cast<unsigned>(w)) + le16(static_cast<unsigned>(h)) + std::string("\xF7\x00\x00", 3);
    for (int i = 0; i < 256; ++i)
        out += {static_cast<char>(i), static_cast<char>(255 - i), static_cast<char>((3 * i) & 0xFF)};
    if (transparent >= 0) out += std::string("!\xF9\x04\x01\x00\x00", 6) + static_cast<char>(transparent) + '\0';
    out += "," + le16(0) + le16(0) + le16(static_cast<unsigned>(w)) + le16(static_cast<unsigned>(h)) +
           static_cast<char>(interlaced ? 0x40 : 0) + '\x08';
    // The pixels in the order they are stored.
    std::vector<unsigned char> order;
    // Ten interlaced rows are stored as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass)
        for (int y = interlaced ? starts[pass] : 0; y < h; y += interlaced ? steps[pass] : 1)
            order.insert(order.end(), indices.begin() + y * w, indices.begin() + (y + 1) * w);
    std::string data;
    std::uint32_t buffer = 0;
    int bits = 0, width = 9, next = 258;
    auto emit = [&](int code) {
        buffer |= static_cast<std::uint32_t>(code) << bits;
        for (bits += width; bits >= 8; bits -= 8, buffer >>= 8) data += static_cast<char>(buffer & 0xFF);
    };
    std::map<std::pair<int, int>, int> table;
    emit(256);
    int current = order[0];
    for (std::size_t i = 1; i < order.size(); ++i) {
        auto known = table.find({current, order[i]});
        if (known != table.end()) {
            current = known->second;
            continue;
        }
        emit(current);
        table[{current, order[i]}] = next++;
        // A decoder adds its entries one code later, so the width becomes ten bits when next
        // reaches 513, not 512.
        if (next > (1 << width) && width < 12) ++width;
        if (next == 4000) {  // well before the table is full: start again
            // The clear code must go out at the old width, before the reset to nine bits.
            emit(256);
            table.clear();
            next = 258;
            width = 9;
        }
        current = order[i];
    }
    emit(current);
    emit(257);
    if (bits > 0) data += static_cast<char>(buffer & 0xFF);
    // A block's length is one byte, so 600 bytes are split into 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        out += static_cast<char>(block.size()) + block;
    }
    return out + '\0' + ';';
}

std::string farCurvesPicture(int curves) {
    // Lower-case c is relative: each curve starts where the last ended, so three end at 2.7e10 in
    // x and y.
    std::string d = "M0 0c";
    for (int i = 0; i < curves; ++i) d += "9e9 0 0 9e9 9e9 9e9 ";
    return svgPicture("viewBox=\"0 0 72 72\"", "<path d=\"" + d + "\"/>");
}

}  // namespace kv::test
