// The canvas that draws real pixels with an SDL renderer. Positions are in
// canvas units; the window decides how units map to the render target and
// how many pixels a unit has, and pictures and text are rasterised at that
// pixel density.
#pragma once
#include <SDL.h>

#include <functional>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "platform/http.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sdl/video.h"
#include "platform/sprites.h"

namespace kv::sdl {

class SdlCanvas : public Canvas {
public:
    using Log = std::function<void(const std::string&)>;

    SdlCanvas(SDL_Renderer* renderer, const VideoConfig& config, Log log);

    std::string checkFonts() { return text_.checkFonts(); }
    // targetPerUnit: render-target coordinates per canvas unit;
    // pixelsPerUnit: the real pixels a unit covers on the screen.
    void setTarget(double targetPerUnit, double pixelsPerUnit);
    // The renderer lost its textures (a reset graphics device).
    void dropTextures();

    void clear(Color c) override;
    void image(const ImageDraw& d) override;
    void text(double x, double y, const std::string& s, const TextStyle& style) override;
    void rect(const Rect& r, Color c, double alpha) override;
    TextSize measure(const std::string& s, const TextStyle& style) override;
    void prefetch(const std::string& sprite, int frame, double scale) override;
    void picture(const Picture& p, const Rect& r, double alpha) override;

    void roundedRect(const Rect& r, double radius, Color c, double alpha);

private:
    const SpriteInfo* sprite(const std::string& name);
    // A rectangle in canvas units as target coordinates, its corner put on a
    // whole pixel so that text and pictures drawn at their size stay sharp.
    SDL_FRect toTarget(double x, double y, double w, double h) const;
    SDL_FRect scaled(const Rect& r) const;  // exact, for fills

    SDL_Renderer* renderer_;
    const SpriteCatalog* sprites_;
    Log log_;
    ImageCache images_;
    TextRenderer text_;
    double targetPerUnit_ = 1, pixelsPerUnit_ = 1;
    std::set<std::string> reported_;
    // Downloaded pictures as textures, by picture serial; bounded like the sprites.
    LruCache<std::uint64_t, TexturePtr> pictures_{32u << 20, 256};
};

}  // namespace kv::sdl
