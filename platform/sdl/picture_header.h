// What a picture file says about itself before a pixel of it is decoded: its
// format, recognised from its first bytes, and the size it declares, read the
// way SDL_image's loader for that format will read it, so that a small file
// cannot ask for a huge decode.
#pragma once
#include <cstdint>
#include <string>

namespace kv::sdl {

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Svg };

PictureFormat pictureFormat(const std::string& bytes);

struct DeclaredSize {
    int width = 0, height = 0;  // of the picture the loader makes
    std::uint64_t pixels = 0;   // the most any part of the file declares (a GIF's screen or its image)
};

// The size a PNG, JPEG or GIF header declares; false, with a reason in
// `error`, when it says none or is broken before it does.
bool rasterSize(const std::string& bytes, PictureFormat format, DeclaredSize& out, std::string& error);

// The size an SVG's root element declares, in pixels at 96 per inch: its
// width and height, else its viewBox's. False, with a reason in `error`,
// when it declares none, or one that is not a number, not above 0, or
// absurdly large.
bool svgSize(const std::string& text, double& width, double& height, std::string& error);

}  // namespace kv::sdl
