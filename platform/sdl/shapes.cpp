// Rounded rectangles for placeholders and notices.
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kv::sdl {

void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    constexpr int kSegments = 6;  // per quarter circle
    constexpr float kQuarter = 1.5707963f;
    const SDL_FPoint corners[4] = {{rect.x + rect.w - radius, rect.y + radius},
                                   {rect.x + radius, rect.y + radius},
                                   {rect.x + radius, rect.y + rect.h - radius},
                                   {rect.x + rect.w - radius, rect.y + rect.h - radius}};
    std::vector<SDL_Vertex> v;
    v.push_back(SDL_Vertex{{rect.x + rect.w / 2, rect.y + rect.h / 2}, color, {0, 0}});
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kSegments; ++i) {
            float a = kQuarter * (static_cast<float>(c) + static_cast<float>(i) / kSegments);
            v.push_back(
                SDL_Vertex{{corners[c].x + radius * std::cos(a), corners[c].y - radius * std::sin(a)}, color, {0, 0}});
        }
    std::vector<int> indices;
    const int rim = static_cast<int>(v.size()) - 1;
    for (int i = 1; i <= rim; ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i == rim ? 1 : i + 1);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace kv::sdl
