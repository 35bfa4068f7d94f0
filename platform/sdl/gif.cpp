// Decoding a GIF's first image.
#include "platform/sdl/gif.h"

#include <array>
#include <cstdint>

#include "platform/sdl/picture_header.h"
#include "platform/sdl/sdl_handles.h"

namespace kv::sdl {

namespace {
// The codes of the image's data, least significant bit first, read across its sub-blocks.
class CodeReader {
public:
    // Keeps a reference to the bytes, so they must outlive the reader; `at` is the length byte of
    // the first sub-block.
    CodeReader(const std::string& b, std::size_t at) : b_(b), at_(at) {}
    // -1 once the data ends.
    int next(int width) {
        while (bits_ < width) {
            if (left_ == 0) {
                if (at_ >= b_.size()) return -1;
                // Each sub-block starts with its length, and a length of 0 closes the data. Moving
                // to the end of the bytes makes later calls return -1 too.
                left_ = static_cast<unsigned char>(b_[at_++]);
                if (left_ == 0) {
                    at_ = b_.size();  // the end of the data
                    return -1;
                }
            }
            if (at_ >= b_.size()) return -1;
            buffer_ |= std::uint32_t{static_cast<unsigned char>(b_[at_++])} << bits_;
            bits_ += 8;
            --left_;
        }
        // The low bits are the older ones. With 3-bit codes, a byte of 140 (binary 10001100) gives
        // 4, then 1, and its top two bits wait to become the low bits of the next code.
        const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
        buffer_ >>= width;
        bits_ -= width;
        return code;
    }

private:
    const std::string& b_;
    std::size_t at_;
    std::size_t left_ = 0;  // bytes left in this sub-block
    std::uint32_t buffer_ = 0;
    int bits_ = 0;
};

// Where the n-th decoded pixel goes: row by row, or in the four passes of an interlaced image.
class Rows {
public:
    Rows(int height, bool interlaced) : height_(height), interlaced_(interlaced) {}
    // The row of the next pixel run, -1 when every row is done.
    int row() const { return row_; }
    // Interlaced rows come in passes: for a height of 10 they are 0, 8, then 4, then 2, 6, then 1,
    // 3, 5, 7, 9.
    void advance() {
        if (!interlaced_) {
            row_ = row_ + 1 < height_ ? row_ + 1 : -1;
            return;
        }
        static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
        row_ += step[pass_];
        // A loop, because a low image can have passes without rows: at height 1 all the later
        // passes are skipped at once.
        while (row_ >= height_) {
            if (++pass_ == 4) {
                row_ = -1;
                return;
            }
            row_ = start[pass_];
        }
    }

private:
    int height_;
    bool interlaced_;
    int row_ = 0, pass_ = 0;
};
}  // namespace

SDL_Surface* loadGif(const std::string& bytes, std::string& error) {
    GifImage image;
    if (!findGifImage(bytes, image, error)) return nullptr;
    // Entries beyond the file's colour table stay 0, which is fully transparent, and 256 of them
    // cover every value an 8-bit index can take.
    std::array<std::uint32_t, 256> colours{};
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    for (unsigned i = 0; i < image.colours && i < 256; ++i) {
        const auto at = image.colourTable + 3 * i;
        colours[i] = SDL_MapRGBA(surface->format, static_cast<Uint8>(bytes[at]), static_cast<Uint8>(bytes[at + 1]),
                                 static_cast<Uint8>(bytes[at + 2]), 255);
    }
    if (image.transparent >= 0) colours[static_cast<std::size_t>(image.transparent)] = 0;

    constexpr int kMaxCodes = 4096;
    // The string table as linked lists: a code's string is that of its `prefix` followed by the
    // letter `suffix`, and `first` keeps its opening letter so that it need not be walked for.
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{}, first{};
    std::array<std::uint8_t, kMaxCodes> stack{};
    const int clear = 1 << image.codeSize, end = clear + 1;
    int width = image.codeSize + 1, next = clear + 2, previous = -1;
    for (int i = 0; i < clear; ++i)
        suffix[static_cast<std::size_t>(i)] = first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);

    Rows rows(image.height, image.interlaced);
    int x = 0;
    // Pixels beyond the last row are ignored, so a string longer than the room left does no harm.
    auto put = [&](std::uint8_t index) {
        if (rows.row() < 0) return;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     static_cast<std::size_t>(rows.row()) * surface->pitch);
        row[x] = colours[index];
        if (++x == image.width) {
            x = 0;
            rows.advance();
        }
    };

    CodeReader reader(bytes, image.data);
    for (int code; rows.row() >= 0 && (code = reader.next(width)) >= 0;) {
        if (code == clear) {
            width = image.codeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) break;
        // The first code after a clear must be a plain letter, as there is no earlier string to
        // extend; it adds no table entry.
        if (previous < 0) {
            if (code >= clear) break;  // the data is broken; what came so far is kept
            put(static_cast<std::uint8_t>(code));
            previous = code;
            continue;
        }
        // At most one code ahead of the table can be meant, and only while there is room to make
        // it.
        if (code > next || (code == next && next >= kMaxCodes)) break;
        // A code known, or the one about to be made: the previous string and its own first letter.
        const int known = code < next ? code : previous;
        std::size_t depth = 0;
        // Pushed first so that it comes out last: if the previous string is "ab", the code about
        // to be made stands for "aba".
        if (code == next) stack[depth++] = first[static_cast<std::size_t>(previous)];
        // The chain gives the letters from last to first, so they go through the stack to be drawn
        // in order.
        for (int c = known;; c = prefix[static_cast<std::size_t>(c)]) {
            stack[depth++] = suffix[static_cast<std::size_t>(c)];
            if (c < clear) break;
        }
        const std::uint8_t head = stack[depth - 1];
        while (depth > 0) put(stack[--depth]);
        // Once the table is full no more strings are added, and decoding goes on with those it has
        // until a clear code.
        if (next < kMaxCodes) {
            prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previous);
            suffix[static_cast<std::size_t>(next)] = head;
            first[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(previous)];
            ++next;
            // Codes widen as soon as the next entry needs another bit: with a code size of 2,
            // codes have 3 bits and entries start at 6, and after 6 and 7 are made the width
            // becomes 4. It stops at 12.
            if (next == 1 << width && width < 12) ++width;
        }
        previous = code;
    }
    // Broken or short data also ends here, with the pixels drawn so far; the caller now owns the
    // surface.
    return surface.release();
}

}  // namespace kv::sdl
