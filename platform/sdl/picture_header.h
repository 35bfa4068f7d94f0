// What a picture file says about itself before a pixel of it is decoded: its
// format, recognised from its first bytes, and the size it declares, read the
// way the loader for that format will read it (libpng and libjpeg through
// SDL_image, the game's own GIF decoder), so that a small file cannot ask for
// a huge decode.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kv::sdl {

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Svg };

PictureFormat pictureFormat(const std::string& bytes);

struct DeclaredSize {
    int width = 0, height = 0;  // of the picture the loader makes
    std::uint64_t pixels = 0;   // the most any part of the file declares (a GIF's screen or its image)
};

// Where the first image of a GIF that can be decoded lies in its bytes.
struct GifImage {
    int width = 0, height = 0;
    bool interlaced = false;
    int transparent = -1;         // the colour index drawn transparent, -1 for none
    std::size_t colourTable = 0;  // where its colours (3 bytes each) begin; 0 for none
    unsigned colours = 0;
    int codeSize = 0;      // the LZW code size, 1 to 11
    std::size_t data = 0;  // where its data sub-blocks begin
};
bool findGifImage(const std::string& bytes, GifImage& out, std::string& error);

// The size a PNG, JPEG or GIF header declares; false, with a reason in
// `error`, when it says none or is broken before it does.
bool rasterSize(const std::string& bytes, PictureFormat format, DeclaredSize& out, std::string& error);

// The size an SVG's root element declares, in pixels at 96 per inch: its
// width and height, else its viewBox's. False, with a reason in `error`,
// when it declares none, or one that is not a number, not above 0, or
// absurdly large.
bool svgSize(const std::string& text, double& width, double& height, std::string& error);

}  // namespace kv::sdl
