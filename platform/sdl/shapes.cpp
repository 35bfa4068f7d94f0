// Rounded rectangles for placeholders and notices.
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kv::sdl {

// Filled as horizontal bands, each inset by the corner's curve at its middle:
// the software renderer fills rectangles far faster than triangles, and bands
// that never overlap blend each pixel once.
void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color) {
    if (!(rect.w > 0 && rect.h > 0)) return;
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    const int rows = static_cast<int>(std::ceil(radius));
    const float band = rows > 0 ? radius / static_cast<float>(rows) : 0;
    std::vector<SDL_FRect> bands;
    bands.reserve(static_cast<std::size_t>(2 * rows + 1));
    for (int i = 0; i < rows; ++i) {
        const float dy = radius - (static_cast<float>(i) + 0.5f) * band;
        const float inset = radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        const float top = rect.y + static_cast<float>(i) * band,
                    bottom = rect.y + rect.h - static_cast<float>(i + 1) * band;
        bands.push_back(SDL_FRect{rect.x + inset, top, rect.w - 2 * inset, band});
        bands.push_back(SDL_FRect{rect.x + inset, bottom, rect.w - 2 * inset, band});
    }
    bands.push_back(SDL_FRect{rect.x, rect.y + radius, rect.w, rect.h - 2 * radius});
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectsF(renderer, bands.data(), static_cast<int>(bands.size()));
}

}  // namespace kv::sdl
