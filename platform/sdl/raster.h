// Pictures as plain pixels, for tools that compare how pictures render.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kv::sdl {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // row by row, 4 bytes a pixel
};

// Rasterises an SVG at size x size with the game's own renderer; a PNG is
// read as it is. False, with error set, when the file cannot be read.
bool loadPixels(const std::string& path, int size, Pixels& out, std::string& error);

}  // namespace kv::sdl
