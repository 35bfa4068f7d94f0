// Drawing pictures, text and rectangles on the SDL renderer.
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/shapes.h"

namespace kv::sdl {

namespace {
Uint8 opacity(double alpha, Uint8 own = 255) {
    if (!(alpha > 0)) return 0;  // also when it is no number
    return static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * own));
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const VideoConfig& config, Log log)
    : renderer_(renderer),
      sprites_(config.sprites),
      log_(log),
      images_(renderer, log, config.decodeAhead.value_or(!config.offscreen)),
      text_(renderer, config.fonts, log) {}

void SdlCanvas::setTarget(double targetPerUnit, double pixelsPerUnit) {
    targetPerUnit_ = targetPerUnit;
    pixelsPerUnit_ = pixelsPerUnit;
    text_.setRasterScale(pixelsPerUnit);
}

void SdlCanvas::dropTextures() {
    images_.clear();
    pictures_.clear();
    text_.clearTextures();
}

SDL_FRect SdlCanvas::toTarget(double x, double y, double w, double h) const {
    const double toPixels = pixelsPerUnit_, back = targetPerUnit_ / pixelsPerUnit_;
    auto snap = [&](double v) { return static_cast<float>(std::round(v * toPixels) * back); };
    return SDL_FRect{snap(x), snap(y), static_cast<float>(w * targetPerUnit_), static_cast<float>(h * targetPerUnit_)};
}

SDL_FRect SdlCanvas::scaled(const Rect& r) const {
    return SDL_FRect{static_cast<float>(r.x1 * targetPerUnit_), static_cast<float>(r.y1 * targetPerUnit_),
                     static_cast<float>((r.x2 - r.x1) * targetPerUnit_),
                     static_cast<float>((r.y2 - r.y1) * targetPerUnit_)};
}

void SdlCanvas::clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::rect(const Rect& r, Color c, double alpha) {
    Uint8 a = opacity(alpha, c.a);
    if (a == 0) return;
    SDL_FRect area = scaled(r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, a);
    SDL_RenderFillRectF(renderer_, &area);
}

const SpriteInfo* SdlCanvas::sprite(const std::string& name) {
    const SpriteInfo* info = sprites_ ? sprites_->find(name) : nullptr;
    if (!info && reported_.insert("sprite:" + name).second) log_("sprite " + name + " is not known");
    return info;
}

void SdlCanvas::roundedRect(const Rect& r, double radius, Color c, double alpha) {
    SDL_FRect area = scaled(r);
    fillRoundedRect(renderer_, area, static_cast<float>(radius * targetPerUnit_),
                    SDL_Color{c.r, c.g, c.b, opacity(alpha, c.a)});
}

void SdlCanvas::image(const ImageDraw& d) {
    const SpriteInfo* info = sprite(d.sprite);
    if (!info) return;
    Uint8 alpha = opacity(d.alpha, d.tint.a);
    double w = info->width * d.xscale, h = info->height * d.yscale;
    if (alpha == 0 || w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h)) return;
    // A negative scale mirrors the picture around the element's position.
    double left = d.x - info->originX * d.xscale, top = d.y - info->originY * d.yscale;
    int flip = SDL_FLIP_NONE;
    if (w < 0) {
        left += w;
        w = -w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (h < 0) {
        top += h;
        h = -h;
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_Texture* texture = nullptr;
    if (info->frameCount() > 0) {
        int n = info->frameCount();
        const std::string& file = info->frames[static_cast<std::size_t>(((d.frame % n) + n) % n)];
        texture = images_.get(file, w * pixelsPerUnit_, h * pixelsPerUnit_).texture;
    } else if (reported_.insert("frames:" + d.sprite).second) {
        log_("sprite " + d.sprite + " has no picture file");
    }
    if (!texture) {
        // Stands in for a picture that cannot be read, at the picture's place and size.
        roundedRect(Rect{left, top, left + w, top + h}, std::min(w, h) / 8, Color{214, 214, 214, 255}, d.alpha);
        return;
    }
    SDL_FRect area = toTarget(left, top, w, h);
    SDL_SetTextureColorMod(texture, d.tint.r, d.tint.g, d.tint.b);
    SDL_SetTextureAlphaMod(texture, alpha);
    // Turned around the sprite's origin, as the element's position refers to it.
    SDL_FPoint centre{static_cast<float>((d.x - left) * targetPerUnit_),
                      static_cast<float>((d.y - top) * targetPerUnit_)};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &area, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::picture(const Picture& p, const Rect& r, double alpha) {
    Uint8 a = opacity(alpha);
    if (a == 0 || p.pixelWidth <= 0 || p.pixelHeight <= 0 ||
        p.rgba.size() != static_cast<std::size_t>(p.pixelWidth) * static_cast<std::size_t>(p.pixelHeight) * 4)
        return;
    TexturePtr* texture = pictures_.find(p.serial);
    if (!texture) {
        TexturePtr made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.pixelWidth,
                                          p.pixelHeight));
        if (!made || SDL_UpdateTexture(made.get(), nullptr, p.rgba.data(), p.pixelWidth * 4) != 0) return;
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        texture = &pictures_.insert(p.serial, std::move(made), p.rgba.size());
    }
    SDL_SetTextureAlphaMod(texture->get(), a);
    SDL_FRect area = scaled(r);
    SDL_RenderCopyF(renderer_, texture->get(), nullptr, &area);
}

void SdlCanvas::prefetch(const std::string& name, int frame, double scale) {
    const SpriteInfo* info = sprite(name);
    if (!info || info->frameCount() == 0 || !std::isfinite(scale) || scale == 0) return;
    int n = info->frameCount();
    const std::string& file = info->frames[static_cast<std::size_t>(((frame % n) + n) % n)];
    images_.prefetch(file, std::fabs(info->width * scale) * pixelsPerUnit_,
                     std::fabs(info->height * scale) * pixelsPerUnit_);
}

void SdlCanvas::text(double x, double y, const std::string& s, const TextStyle& style) {
    Uint8 alpha = opacity(style.alpha);
    if (alpha == 0 || s.empty()) return;
    TextRenderer::Placed p = text_.place(x, y, s, style);
    if (!p.texture) return;
    SDL_FRect area = toTarget(p.x, p.y, p.w, p.h);
    SDL_SetTextureAlphaMod(p.texture, alpha);
    SDL_RenderCopyF(renderer_, p.texture, nullptr, &area);
}

TextSize SdlCanvas::measure(const std::string& s, const TextStyle& style) { return text_.measure(s, style); }

}  // namespace kv::sdl
