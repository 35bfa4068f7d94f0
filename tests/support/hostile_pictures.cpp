// Building the hostile pictures.
#include "support/hostile_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <vector>

namespace kv::test {

namespace {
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
    const int failed = jpeg ? IMG_SaveJPG_RW(s, rw, 0, 90) : IMG_SavePNG_RW(s, rw, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (failed) throw std::runtime_error(SDL_GetError());
    return std::string(buffer.data(), size);
}

std::string gifImage(unsigned w, unsigned h, char codeSize) {
    // The data: clear code, pixel 0, end code, in three-bit codes.
    return std::string(",") + le16(0) + le16(0) + le16(w) + le16(h) + '\0' + codeSize +
           std::string("\x02\x44\x01\x00", 4);
}

std::string gifPicture(unsigned screenW, unsigned screenH, const std::string& images) {
    return "GIF89a" + le16(screenW) + le16(screenH) + std::string("\x80\x00\x00", 3) +
           std::string("\x00\x00\x00\xff\xff\xff", 6) + images + ";";
}

std::string farCurvesPicture(int curves) {
    std::string d = "M0 0c";
    for (int i = 0; i < curves; ++i) d += "9e9 0 0 9e9 9e9 9e9 ";
    return svgPicture("viewBox=\"0 0 72 72\"", "<path d=\"" + d + "\"/>");
}

}  // namespace kv::test
