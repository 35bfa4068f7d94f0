// Fonts, line layout and text textures.
#include "platform/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>

namespace kv::sdl {

namespace {
// Turns text into cached textures and works out where they go on the canvas. Measuring and placing
// both choose a face for the style, fetch the broken lines from the layout cache and convert pixel
// sizes into canvas units; placing then looks up a finished texture and renders one on a miss.
// Fonts, layouts and textures are all keyed by pixel size, so a new raster scale empties all three
// together.
constexpr std::size_t kTextTextureBudget = 32u << 20;
constexpr std::size_t kTextTextures = 256;
// Layouts are limited by this count: their cache gets the largest size_t as its budget, and
// layout() charges 1 per entry.
constexpr std::size_t kLayouts = 1024;

// Serves as a cache key only, with red in the top byte and alpha in the lowest, unlike the ARGB
// pixels below.
std::uint32_t pack(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// Text bigger than its font size is rendered at a larger size in quarter
// steps, so enlarged text stays sharp while a pulsing text needs only a
// couple of renderings; smaller text is scaled down from the font size.
double sizeStep(double scale) { return scale <= 1 ? 1.0 : std::min(4.0, std::ceil(scale * 4) / 4); }

// Puts src over dst at (dx, dy), both ARGB8888 with straight alpha, so that
// outline and fill combine without darkening the edges of either.
void blendOver(SDL_Surface* dst, const SDL_Surface* src, int dx, int dy) {
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        auto* s =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            std::uint32_t sp = s[x], dp = d[tx];
            std::uint32_t sa = sp >> 24, da = dp >> 24;
            if (sa == 0) continue;
            // An opaque source hides what lies below, and an empty destination has no colour to
            // mix in.
            if (sa == 255 || da == 0) {
                d[tx] = sp;
                continue;
            }
            // Weights stay scaled by 255 to keep the sums in integers. Alpha 128 over an opaque
            // pixel gives keep 32385 and oa 65025, so the result is opaque, and a channel of 255
            // over 0 becomes 128. oa never exceeds 65025, so the channel sums fit in 32 bits.
            std::uint32_t keep = da * (255 - sa);
            std::uint32_t oa = sa * 255 + keep;
            std::uint32_t out = (oa / 255) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                std::uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                out |= ((sc * sa * 255 + dc * keep) / oa) << shift;
            }
            d[tx] = out;
        }
    }
}

// Null for an empty line or a failure; render() then leaves that line's place blank.
SurfacePtr renderLine(TTF_Font* font, const std::string& line, Color c) {
    if (line.empty()) return nullptr;
    SurfacePtr s(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{c.r, c.g, c.b, c.a}));
    // blendOver() reads each pixel as one 32-bit ARGB word, so another format would garble the
    // colours.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::vector<FontSpec> fonts, Log log)
    : renderer_(renderer),
      specs_(std::move(fonts)),
      log_(std::move(log)),
      layouts_(static_cast<std::size_t>(-1), kLayouts),
      textures_(kTextTextureBudget, kTextTextures) {}

// Tries each font at its plain size, whatever the raster scale. An empty font list passes, and
// resolve() then refuses every style.
std::string TextRenderer::checkFonts() {
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        const FontSpec& spec = specs_[i];
        if (spec.size <= 0) return "font " + spec.name + ": size must be positive";
        if (!font(static_cast<int>(i), spec.size, 0))
            return "font " + spec.name + ": cannot open " + spec.file + " (" + TTF_GetError() + ")";
    }
    return "";
}

void TextRenderer::setRasterScale(double pixelsPerUnit) {
    if (pixelsPerUnit == rasterScale_) return;
    rasterScale_ = pixelsPerUnit;
    // Textures and fonts of the old scale would never be asked for again.
    fonts_.clear();
    layouts_.clear();
    textures_.clear();
}

// The outline is a setting of the opened font, so each outline width gets its own entry and the
// fill font stays plain. The map owns the fonts; the pointer lasts until setRasterScale() changes
// the scale. A failed open is not stored and gives null.
TTF_Font* TextRenderer::font(int index, int pixelSize, int outline) {
    auto key = std::make_tuple(index, pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(specs_[index].file.c_str(), pixelSize));
    if (f && outline > 0) TTF_SetFontOutline(f.get(), outline);
    TTF_Font* raw = f.get();
    if (raw) fonts_[key] = std::move(f);
    return raw;
}

bool TextRenderer::resolve(const TextStyle& style, Face& face) {
    // Text shrunk to nothing (or given a scale that is no number) takes no room.
    if (specs_.empty() || !(style.scale > 0) || !std::isfinite(style.scale)) return false;
    face.index = 0;
    auto named = std::find_if(specs_.begin(), specs_.end(), [&](const FontSpec& f) { return f.name == style.font; });
    if (named != specs_.end())
        face.index = static_cast<int>(named - specs_.begin());
    else if (unknownFonts_.insert(style.font).second)
        log_("font " + style.font + " is not known; drawing with " + specs_[0].name);
    const FontSpec& spec = specs_[face.index];
    // Size 24 at raster scale 1.5 and style scale 1.1 uses step 1.25, so 45 pixels. unitsPerPixel
    // is then 24/45, which, times 1.1, shows the text at 26.4 units. Dividing by the rounded pixel
    // size keeps rounding out of the final size.
    face.pixelSize = std::max(1, static_cast<int>(std::lround(spec.size * rasterScale_ * sizeStep(style.scale))));
    face.unitsPerPixel = static_cast<double>(spec.size) / face.pixelSize;
    // Opening the font here lets layout() and lineHeight() use it without a null check.
    return font(face.index, face.pixelSize, 0) != nullptr;
}

// The result belongs to the cache and a later insertion may evict it, so callers finish with it
// before asking for another layout.
const TextRenderer::Layout* TextRenderer::layout(const Face& face, const std::string& s, const TextStyle& style) {
    // Lines depend on the scale only when they are wrapped.
    LayoutKey key{face.index, face.pixelSize, s, style.wrapWidth, style.wrapWidth > 0 ? style.scale : 0.0};
    if (const Layout* hit = layouts_.find(key)) return hit;
    TTF_Font* f = font(face.index, face.pixelSize, 0);
    auto pixels = [f](const std::string& line) {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    // Wrapping compares widths in canvas units, but maxWidth stays in pixels so that unwrapped
    // text can share one layout across scales.
    const double unitsPerPixel = face.unitsPerPixel * style.scale;
    Layout out;
    out.lines = layoutLines(s, style.wrapWidth, [&](const std::string& line) { return pixels(line) * unitsPerPixel; });
    for (const std::string& line : out.lines) out.maxWidth = std::max(out.maxWidth, pixels(line));
    return &layouts_.insert(key, std::move(out), 1);
}

double TextRenderer::lineHeight(const Face& face, const TextStyle& style) {
    if (style.lineSpacing > 0) return style.lineSpacing * style.scale;
    return TTF_FontLineSkip(font(face.index, face.pixelSize, 0)) * face.unitsPerPixel * style.scale;
}

// The outline is not counted, so adding one does not move or resize a layout.
TextSize TextRenderer::measure(const std::string& s, const TextStyle& style) {
    Face face;
    if (!resolve(style, face)) return {};
    const Layout* l = layout(face, s, style);
    return TextSize{l->maxWidth * face.unitsPerPixel * style.scale,
                    lineHeight(face, style) * static_cast<double>(l->lines.size())};
}

TextRenderer::Placed TextRenderer::place(double x, double y, const std::string& s, const TextStyle& style) {
    Face face;
    if (!resolve(style, face)) return {};
    const Layout* l = layout(face, s, style);
    const double unit = face.unitsPerPixel * style.scale;  // canvas units per texture pixel
    const double width = l->maxWidth * unit;
    const double height = lineHeight(face, style) * static_cast<double>(l->lines.size());
    double left = style.halign == HAlign::Center ? x - width / 2 : style.halign == HAlign::Right ? x - width : x;
    double top = style.valign == VAlign::Middle ? y - height / 2 : style.valign == VAlign::Bottom ? y - height : y;

    // At least one pixel, so a thin outline does not round away. The style's scale is left out
    // because the whole texture is scaled by it later.
    int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline / face.unitsPerPixel))) : 0;
    int spacing =
        style.lineSpacing > 0 ? std::max(1, static_cast<int>(std::lround(style.lineSpacing / face.unitsPerPixel))) : 0;
    std::string joined;
    // Keying on the broken lines lets different wrap widths share a texture when the breaks agree.
    // Scale and alpha are not in the key: scales 1.1 and 1.2 share step 1.25, and a fade needs no
    // new rendering.
    for (const std::string& line : l->lines) joined += line + '\n';
    TextureKey key{face.index,
                   face.pixelSize,
                   outline,
                   pack(style.color),
                   outline > 0 ? pack(style.outlineColor) : 0,
                   static_cast<int>(style.halign),
                   spacing,
                   joined};
    Rendered* r = textures_.find(key);
    if (!r) {
        // A rendering without a texture is cached too, at 0 bytes, so blank text is not rendered
        // again while its entry lasts.
        Rendered fresh = render(face, *l, style, outline, spacing);
        fresh.serial = ++serials_;
        std::size_t bytes = static_cast<std::size_t>(fresh.width) * static_cast<std::size_t>(fresh.height) * 4;
        r = &textures_.insert(key, std::move(fresh), bytes);
    }
    if (!r->texture) return {};
    // Shifts by the margin so that the letters, not the outline's edge, sit at the aligned
    // position.
    return Placed{r->texture.get(), left - r->margin * unit, top - r->margin * unit,
                  r->width * unit,  r->height * unit,        r->serial};
}

TextRenderer::Rendered TextRenderer::render(const Face& face, const Layout& layout, const TextStyle& style, int outline,
                                            int spacing) {
    Rendered out;
    TTF_Font* fill = font(face.index, face.pixelSize, 0);
    TTF_Font* edge = outline > 0 ? font(face.index, face.pixelSize, outline) : nullptr;
    if (!fill || (outline > 0 && !edge)) return out;
    const int step = spacing > 0 ? spacing : TTF_FontLineSkip(fill);

    std::vector<SurfacePtr> fills, edges;
    int width = 0, height = 0;
    // fills and edges stay parallel to the lines, with null for blank ones. A blank line still
    // takes its step when a drawn line follows it.
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        fills.push_back(renderLine(fill, layout.lines[i], style.color));
        edges.push_back(edge ? renderLine(edge, layout.lines[i], style.outlineColor) : nullptr);
        if (fills.back()) {
            width = std::max(width, fills.back()->w);
            height = std::max(height, static_cast<int>(i) * step + fills.back()->h);
        }
    }
    if (width == 0 || height == 0) return out;
    SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return out;
    // Both passes align by the fill's width. The outlined image already extends by the outline on
    // each side, so it goes at the block's edge and the fill is moved in by that amount.
    auto lineX = [&](const SurfacePtr& line) {
        int free = width - line->w;
        return style.halign == HAlign::Center ? free / 2 : style.halign == HAlign::Right ? free : 0;
    };
    // Every outline first, then every fill, so a line's outline never covers
    // the letters of the line above it.
    for (std::size_t i = 0; i < fills.size(); ++i)
        if (fills[i] && edges[i]) blendOver(block.get(), edges[i].get(), lineX(fills[i]), static_cast<int>(i) * step);
    for (std::size_t i = 0; i < fills.size(); ++i)
        if (fills[i])
            blendOver(block.get(), fills[i].get(), lineX(fills[i]) + outline, static_cast<int>(i) * step + outline);

    out.texture.reset(SDL_CreateTextureFromSurface(renderer_, block.get()));
    if (!out.texture) return out;
    SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
    out.width = block->w;
    out.height = block->h;
    out.margin = outline;
    return out;
}

}  // namespace kv::sdl
