// Text drawn with the game's fonts: laid out with the shared line breaking
// and the fonts' real measurements, rendered once per distinct text and look
// into a texture (rendering a wrapped, outlined paragraph takes milliseconds)
// and reused while the text stays the same. Fonts and text are rasterised at
// the output's pixels per canvas unit, so they stay sharp on dense screens.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/video.h"

namespace kv::sdl {

class TextRenderer {
public:
    using Log = std::function<void(const std::string&)>;

    TextRenderer(SDL_Renderer* renderer, std::vector<FontSpec> fonts, Log log);

    // Opens every font once: "" or a message naming the first that fails.
    std::string checkFonts();
    void setRasterScale(double pixelsPerUnit);
    void clearTextures() { textures_.clear(); }
    void beginFrame() { textures_.beginFrame(); }

    TextSize measure(const std::string& s, const TextStyle& style);

    // A rendered text and the rectangle it covers, in canvas units.
    struct Placed {
        SDL_Texture* texture = nullptr;
        double x = 0, y = 0, w = 0, h = 0;
        std::uint64_t serial = 0;  // unique to this texture among all the renderer made
    };
    // The texture stays valid until the next beginFrame() after this call.
    Placed place(double x, double y, const std::string& s, const TextStyle& style);

private:
    // A font resolved for one style: which font, the pixel size it is opened
    // at, and canvas units per pixel at scale 1.
    struct Face {
        int index = 0;
        int pixelSize = 0;
        double unitsPerPixel = 1;
    };
    struct Layout {
        std::vector<std::string> lines;
        int maxWidth = 0;  // pixels
    };
    using LayoutKey = std::tuple<int, int, std::string, int, double>;
    using TextureKey = std::tuple<int, int, int, std::uint32_t, std::uint32_t, int, int, std::string>;
    struct Rendered {
        TexturePtr texture;
        int width = 0, height = 0, margin = 0;  // pixels; margin: the outline around the text
        std::uint64_t serial = 0;
    };

    bool resolve(const TextStyle& style, Face& face);
    TTF_Font* font(int index, int pixelSize, int outline);
    const Layout* layout(const Face& face, const std::string& s, const TextStyle& style);
    double lineHeight(const Face& face, const TextStyle& style);  // canvas units
    Rendered render(const Face& face, const Layout& layout, const TextStyle& style, int outline, int spacing);

    SDL_Renderer* renderer_;
    std::vector<FontSpec> specs_;
    Log log_;
    double rasterScale_ = 1;
    std::map<std::tuple<int, int, int>, FontPtr> fonts_;
    std::set<std::string> unknownFonts_;
    LruCache<LayoutKey, Layout> layouts_;
    LruCache<TextureKey, Rendered> textures_;
    std::uint64_t serials_ = 0;
};

}  // namespace kv::sdl
