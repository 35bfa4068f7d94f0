// Recording, comparing and drawing frames on the SDL renderer.
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/sdl/shapes.h"

namespace kv::sdl {

namespace {
// Where an operation's identity came from, so that serials of different
// caches never meet.
constexpr std::uint64_t kFromImages = 1ull << 62, kFromText = 2ull << 62, kFromPictures = 3ull << 62;

// Scales the colour's own alpha by the factor and rounds: 0.5 of 255 gives 128, 0.5 of 128 gives
// 64. Factors above 1 count as 1, so the result fits a Uint8.
Uint8 opacity(double alpha, Uint8 own = 255) {
    if (!(alpha > 0)) return 0;  // also when it is no number
    return static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * own));
}

// A coordinate as a whole pixel, kept far inside int's range: a picture
// flung far off the canvas, or at no place at all, must not overflow.
int pixel(double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1e7, 1e7)); }

// The whole pixels a rectangle touches, with a margin for filtering.
SDL_Rect enclosing(const SDL_FRect& f, int margin) {
    // Rounds outwards, then adds the margin: x 1.2 and width 2.5 with margin 1 give pixels 0 up to
    // 5. As pixel() limits each edge, the differences below stay within int too.
    const int x1 = pixel(std::floor(f.x)) - margin, y1 = pixel(std::floor(f.y)) - margin;
    const int x2 = pixel(std::ceil(f.x + f.w)) + margin, y2 = pixel(std::ceil(f.y + f.h)) + margin;
    return SDL_Rect{x1, y1, x2 - x1, y2 - y1};
}

// The whole pixels a rectangle covers completely.
SDL_Rect inner(const SDL_FRect& f) {
    // Rounds inwards, so a pixel covered only in part is left out: 1.2 to 3.7 keeps just pixel 2.
    // If no whole pixel remains, the result is an empty rectangle, which holds() never accepts as
    // a cover.
    const int x1 = pixel(std::ceil(f.x)), y1 = pixel(std::ceil(f.y));
    const int x2 = pixel(std::floor(f.x + f.w)), y2 = pixel(std::floor(f.y + f.h));
    return x2 > x1 && y2 > y1 ? SDL_Rect{x1, y1, x2 - x1, y2 - y1} : SDL_Rect{};
}

// The pixels of a rectangle turned by angle degrees around area's corner + centre.
SDL_Rect turned(const SDL_FRect& area, SDL_FPoint centre, double angle) {
    // Turns the four corners and takes the box around them. The box starts at the pivot, so it
    // includes that point even when it lies outside the rectangle; a box that is too large only
    // costs some drawing.
    const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double ox = area.x + centre.x, oy = area.y + centre.y;
    double x1 = ox, y1 = oy, x2 = ox, y2 = oy;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the left or right edge and bit 1 the top or bottom, so 0 to 3 visit
        // each corner once.
        const double dx = (i & 1 ? area.x + area.w : area.x) - ox, dy = (i & 2 ? area.y + area.h : area.y) - oy;
        const double x = ox + dx * c - dy * s, y = oy + dx * s + dy * c;
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
    return enclosing(SDL_FRect{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                               static_cast<float>(y2 - y1)},
                     2);
}

// An empty outer rectangle holds nothing, so an operation without an opaque cover can never serve
// as the base in drawArea().
bool holds(const SDL_Rect& outer, const SDL_Rect& r) {
    return outer.w > 0 && outer.h > 0 && r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w &&
           r.y + r.h <= outer.y + outer.h;
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

template <class T>
std::uint64_t bitsOf(T v) {
    // Zeroed first, because a type narrower than eight bytes leaves the remaining bytes untouched
    // and the hash must not depend on them.
    std::uint64_t out = 0;
    static_assert(sizeof(T) <= sizeof(out));
    std::memcpy(&out, &v, sizeof(T));
    return out;
}

// The running hash is shifted into each step, so order counts: the same values for x and y swapped
// lead to a different result.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The longest run of indices that rises, as flags over `indices` (-1 never belongs).
std::vector<bool> risingRun(const std::vector<int>& indices) {
    // tails[k] is the smallest index that ends a rising run of length k + 1, tailAt[k] its
    // position, and before[i] the position preceding i in its run. For {2, 0, 1, -1, 3} tails goes
    // [2], [0], [0, 1], [0, 1, 3], and the positions 1, 2 and 4 are flagged.
    std::vector<int> tails, tailAt, before(indices.size(), -1);
    for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
        if (indices[i] < 0) continue;
        auto pos = std::lower_bound(tails.begin(), tails.end(), indices[i]);
        const auto k = static_cast<std::size_t>(pos - tails.begin());
        if (pos == tails.end()) {
            tails.push_back(indices[i]);
            tailAt.push_back(i);
        } else {
            *pos = indices[i];
            tailAt[k] = i;
        }
        // Must be noted now: a later, smaller index may replace tailAt[k - 1], which would then no
        // longer belong to the run that ends here.
        before[i] = k > 0 ? tailAt[k - 1] : -1;
    }
    std::vector<bool> in(indices.size(), false);
    // The links lead from the end of the longest run back to its start, where before is -1.
    for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = before[i]) in[i] = true;
    return in;
}
}  // namespace

// The identity is compared besides the pointer, since a new texture can get the address of a freed
// one. Bounds and cover are left out: they follow from the compared fields, the texture's content
// and the canvas size, and a change of scale discards the kept frame anyway.
bool SdlCanvas::Op::operator==(const Op& o) const {
    return kind == o.kind && texture == o.texture && identity == o.identity && area.x == o.area.x &&
           area.y == o.area.y && area.w == o.area.w && area.h == o.area.h && radius == o.radius && angle == o.angle &&
           centre.x == o.centre.x && centre.y == o.centre.y && flip == o.flip && sameColor(color, o.color) &&
           blend == o.blend;
}

// The centre is not hashed. Equal operations still hash alike, which is all changedAreas() needs,
// as it confirms each match with ==. A field added here must also be compared there.
std::uint64_t SdlCanvas::Op::hash() const {
    std::uint64_t h = kind;
    for (std::uint64_t v : {bitsOf(texture), identity, bitsOf(area.x), bitsOf(area.y), bitsOf(area.w), bitsOf(area.h),
                            bitsOf(radius), bitsOf(angle), bitsOf(flip), bitsOf(color), bitsOf(blend)})
        h = mix(h, v);
    return h;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const VideoConfig& config, Log log)
    : renderer_(renderer),
      sprites_(config.sprites),
      log_(log),
      images_(renderer, log, config.decodeAhead.value_or(!config.offscreen)),
      text_(renderer, config.fonts, log) {}

// Kept operations are in target coordinates, so after a change of either scale they cannot be
// compared with new ones and the next frame is drawn whole. pixelsPerUnit must not be zero,
// because toTarget() divides by it.
void SdlCanvas::setTarget(double targetPerUnit, double pixelsPerUnit) {
    if (targetPerUnit != targetPerUnit_ || pixelsPerUnit != pixelsPerUnit_) kept_ = false;
    targetPerUnit_ = targetPerUnit;
    pixelsPerUnit_ = pixelsPerUnit;
    text_.setRasterScale(pixelsPerUnit);
}

// Both operation lists hold bare texture pointers, so they have to go together with the caches. A
// frame recorded halfway is given up too: finish() returns false until something is recorded
// again.
void SdlCanvas::dropTextures() {
    images_.clear();
    pictures_.clear();
    text_.clearTextures();
    ops_.clear();
    last_.clear();
    recording_ = false;
    kept_ = false;
}

// The corner is rounded in real pixels and then converted back. With 1 target coordinate and 2
// pixels per unit, x 10.3 becomes 20.6, rounds to 21 and ends at 10.5. Width and height are not
// rounded here; image() adjusts them where the texture fits exactly.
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

// The small subtraction keeps a product that lands a hair above a whole number from gaining an
// extra pixel, while a true fraction such as 539.5 still rounds up to 540.
SDL_Rect SdlCanvas::whole() const {
    return SDL_Rect{0, 0, static_cast<int>(std::ceil(kCanvasWidth * targetPerUnit_ - 1e-6)),
                    static_cast<int>(std::ceil(kCanvasHeight * targetPerUnit_ - 1e-6))};
}

// The first operation after finish() opens the frame. The list must be emptied here, because the
// swap in finish() leaves older operations in it.
void SdlCanvas::startFrame() {
    if (recording_) return;
    recording_ = true;
    ops_.clear();
}

void SdlCanvas::record(Op op) {
    // Compares the drawn size with the texture's for upright copies only, allowing for float
    // rounding. drawArea() relies on the flag to avoid cutting a stretched copy.
    if (op.kind == Op::Copy && op.angle == 0) {
        int w = 0, h = 0;
        SDL_QueryTexture(op.texture, nullptr, nullptr, &w, &h);
        op.stretched = std::fabs(op.area.w - static_cast<float>(w)) > 1e-3f ||
                       std::fabs(op.area.h - static_cast<float>(h)) > 1e-3f;
    }
    if (overlay_) {
        draw(op);
        return;
    }
    // Comes before the test for the canvas, so a frame whose operations all lie outside still
    // counts as a frame and finish() removes what the last one showed.
    startFrame();
    const SDL_Rect all = whole();
    if (!SDL_IntersectRect(&op.bounds, &all, &op.bounds)) return;  // nothing of it on the canvas
    if (!SDL_IntersectRect(&op.cover, &all, &op.cover)) op.cover = SDL_Rect{};
    ops_.push_back(op);
}

// A recorded frame is drawn first, so that the overlay lands on top of it. Overlays must not nest:
// a second call would save the overlay's scale as if it were the frame's.
void SdlCanvas::beginOverlay(double targetPerUnit) {
    finish();
    overlay_ = true;
    frameTargetPerUnit_ = targetPerUnit_;
    targetPerUnit_ = targetPerUnit;
}

void SdlCanvas::endOverlay() {
    // Without an open overlay the saved scale may be out of date, so it must not be restored.
    if (!overlay_) return;
    overlay_ = false;
    targetPerUnit_ = frameTargetPerUnit_;
}

// Ignores the colour's alpha and covers the whole canvas. drawArea() therefore never needs to go
// back beyond the latest clear, and whatever was recorded before it is not drawn.
void SdlCanvas::clear(Color c) {
    Op op;
    op.kind = Op::Fill;
    op.color = SDL_Color{c.r, c.g, c.b, 255};
    op.blend = SDL_BLENDMODE_NONE;
    op.bounds = op.cover = whole();
    op.area = SDL_FRect{0, 0, static_cast<float>(op.bounds.w), static_cast<float>(op.bounds.h)};
    record(op);
}

void SdlCanvas::rect(const Rect& r, Color c, double alpha) {
    Uint8 a = opacity(alpha, c.a);
    if (a == 0) return;
    Op op;
    op.kind = Op::Fill;
    op.area = scaled(r);
    // Written as a negated test so that a size that is no number is rejected along with zero and
    // negative ones.
    if (!(op.area.w > 0 && op.area.h > 0)) return;
    op.color = SDL_Color{c.r, c.g, c.b, a};
    op.blend = a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    op.bounds = enclosing(op.area, 1);
    // Only a fully opaque fill hides what is beneath it, and only in the pixels it fills
    // completely.
    if (a == 255) op.cover = inner(op.area);
    record(op);
}

const SpriteInfo* SdlCanvas::sprite(const std::string& name) {
    // Without a catalogue every name is unknown. The prefix keeps this report apart from the one
    // about missing frames, and each name is logged once.
    const SpriteInfo* info = sprites_ ? sprites_->find(name) : nullptr;
    if (!info && reported_.insert("sprite:" + name).second) log_("sprite " + name + " is not known");
    return info;
}

// Claims no cover, even when opaque, because the corners let the layers below show through.
void SdlCanvas::roundedRect(const Rect& r, double radius, Color c, double alpha) {
    Op op;
    op.kind = Op::Rounded;
    op.area = scaled(r);
    op.radius = static_cast<float>(radius * targetPerUnit_);
    op.color = SDL_Color{c.r, c.g, c.b, opacity(alpha, c.a)};
    if (op.color.a == 0 || !(op.area.w > 0 && op.area.h > 0)) return;
    op.bounds = enclosing(op.area, 1);
    record(op);
}

void SdlCanvas::image(const ImageDraw& d) {
    const SpriteInfo* info = sprite(d.sprite);
    if (!info) return;
    Uint8 alpha = opacity(d.alpha, d.tint.a);
    double w = info->width * d.xscale, h = info->height * d.yscale;
    if (alpha == 0 || w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h)) return;
    // A negative scale mirrors the picture around the element's position.
    double left = d.x - info->originX * d.xscale, top = d.y - info->originY * d.yscale;
    // With width 40, origin 10, x 100 and xscale -1, left starts at 110 and w at -40; the step
    // below gives left 70 and width 40. Unmirrored it would span 90 to 130, so both lie around
    // 100.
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
    CachedImage picture;
    const double pixelWidth = w * pixelsPerUnit_, pixelHeight = h * pixelsPerUnit_;
    const std::string* file = nullptr;
    if (info->frameCount() > 0) {
        int n = info->frameCount();
        // The double remainder wraps negative frames as well: with 4 frames, -1 gives 3 and 9
        // gives 1.
        file = &info->frames[static_cast<std::size_t>(((d.frame % n) + n) % n)];
        picture = images_.get(*file, pixelWidth, pixelHeight);
    } else if (reported_.insert("frames:" + d.sprite).second) {
        log_("sprite " + d.sprite + " has no picture file");
    }
    if (!picture.texture && picture.pending && file) {
        // Not decoded yet: its place stays empty for the frame or two until it
        // arrives, as a grey box flashing there would look like a fault. One
        // that keeps the player waiting (a download) shows the grey box.
        if (awaitedSince_.size() > 512) awaitedSince_.clear();
        // try_emplace keeps the number of the first frame that missed the file. If that was frame
        // 10, its place stays empty through frame 15 and the grey box shows from 16 on. frames_
        // advances only in finish().
        const std::uint64_t since = awaitedSince_.try_emplace(*file, frames_).first->second;
        if (frames_ - since < kQuietWaitFrames) {
            ++picturesAwaited_;
            return;
        }
    } else if (file && !awaitedSince_.empty()) {
        // The wait is over, whether the picture arrived or failed, so a later wait for the same
        // file starts counting afresh.
        awaitedSince_.erase(*file);
    }
    if (!picture.texture) {
        // Stands in for a picture that cannot be read, or is long in coming,
        // at its place and size.
        roundedRect(Rect{left, top, left + w, top + h}, std::min(w, h) / 8, Color{214, 214, 214, 255}, d.alpha);
        return;
    }
    Op op;
    op.kind = Op::Copy;
    op.texture = picture.texture;
    // The source occupies the top two bits and the serial those below, so image 5 and text 5
    // remain different.
    op.identity = kFromImages | picture.serial;
    op.area = toTarget(left, top, w, h);
    // A texture made at the drawn size is copied pixel for pixel, without stretching.
    if (picture.width == std::lround(pixelWidth) && picture.height == std::lround(pixelHeight)) {
        // Takes the size from the texture's whole pixels. At 1.5 pixels and 1 target coordinate
        // per unit, a width of 33 wants 49.5 pixels and the texture has 50, so the area becomes
        // 33.33 wide, exactly 50 pixels.
        const double back = targetPerUnit_ / pixelsPerUnit_;
        op.area.w = static_cast<float>(picture.width * back);
        op.area.h = static_cast<float>(picture.height * back);
    }
    op.color = SDL_Color{d.tint.r, d.tint.g, d.tint.b, alpha};
    op.flip = flip;
    // Turned around the sprite's origin, as the element's position refers to it.
    op.centre =
        SDL_FPoint{static_cast<float>((d.x - left) * targetPerUnit_), static_cast<float>((d.y - top) * targetPerUnit_)};
    // Full turns such as 360 or -720 count as upright, and so does an angle that is not finite.
    // The angle is then stored as exactly 0, which record() tests for.
    const bool upright = !std::isfinite(d.angle) || std::fmod(d.angle, 360.0) == 0;
    op.angle = upright ? 0 : d.angle;
    op.bounds = upright ? enclosing(op.area, 1) : turned(op.area, op.centre, d.angle);
    if (upright && picture.opaque && alpha == 255) {
        op.blend = SDL_BLENDMODE_NONE;  // nothing beneath shows through: a plain copy
        op.cover = inner(op.area);
    }
    record(op);
}

void SdlCanvas::picture(const Picture& p, const Rect& r, double alpha) {
    Uint8 a = opacity(alpha);
    // The buffer must hold four bytes per pixel, so 2 by 3 pixels need exactly 24; anything else
    // would make the upload read past the end or show shifted rows.
    if (a == 0 || p.pixelWidth <= 0 || p.pixelHeight <= 0 ||
        p.rgba.size() != static_cast<std::size_t>(p.pixelWidth) * static_cast<std::size_t>(p.pixelHeight) * 4)
        return;
    // The pixels are uploaded only when the serial is not in the cache, so a picture with new
    // content needs a new serial to be seen.
    TexturePtr* texture = pictures_.find(p.serial);
    if (!texture) {
        TexturePtr made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.pixelWidth,
                                          p.pixelHeight));
        if (!made || SDL_UpdateTexture(made.get(), nullptr, p.rgba.data(), p.pixelWidth * 4) != 0) return;
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        texture = &pictures_.insert(p.serial, std::move(made), p.rgba.size());
    }
    Op op;
    op.kind = Op::Copy;
    op.texture = texture->get();
    op.identity = kFromPictures | p.serial;
    // Scaled without snapping, and given no cover, as the pixels may carry alpha of their own.
    op.area = scaled(r);
    if (!(op.area.w > 0 && op.area.h > 0)) return;
    op.color = SDL_Color{255, 255, 255, a};
    op.bounds = enclosing(op.area, 1);
    record(op);
}

// Works out the file and size just as image() does for equal scales on both axes, so the picture
// made ahead is the one asked for later. A mirrored scale needs the same pixels, hence the
// absolute value.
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
    Op op;
    op.kind = Op::Copy;
    op.texture = p.texture;
    op.identity = kFromText | p.serial;
    op.area = toTarget(p.x, p.y, p.w, p.h);
    // White leaves the texture's colours as they are; only the alpha is applied while drawing.
    op.color = SDL_Color{255, 255, 255, alpha};
    op.bounds = enclosing(op.area, 1);
    record(op);
}

TextSize SdlCanvas::measure(const std::string& s, const TextStyle& style) { return text_.measure(s, style); }

std::vector<SDL_Rect> SdlCanvas::changedAreas() const {
    if (ops_ == last_) return {};
    // Each operation is paired with an equal one of the kept frame; the pairs
    // that keep their order among themselves left their pixels as they were.
    std::unordered_map<std::uint64_t, std::vector<int>> kept;
    // Filled from the end, so that each list has its earliest operation at the back, where the
    // search below begins.
    for (int i = static_cast<int>(last_.size()) - 1; i >= 0; --i) kept[last_[i].hash()].push_back(i);
    std::vector<int> partner(ops_.size(), -1);
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        auto it = kept.find(ops_[i].hash());
        if (it == kept.end()) continue;
        auto& candidates = it->second;  // the earliest last
        for (auto c = candidates.rbegin(); c != candidates.rend(); ++c)
            if (last_[static_cast<std::size_t>(*c)] == ops_[i]) {
                // A kept operation is used up by its partner, so duplicates pair one to one.
                // std::next(c).base() is the forward iterator to the same element; erasing spoils
                // the iterators, hence the break.
                partner[i] = *c;
                candidates.erase(std::next(c).base());
                break;
            }
    }
    // If the kept frame was A B C and this one is B A C, the partners are 1, 0, 2. A and C stay
    // steady, while B's bounds are redrawn, since its place in the stacking changed.
    const std::vector<bool> steady = risingRun(partner);
    std::vector<bool> keptSteady(last_.size(), false);
    std::vector<SDL_Rect> changed;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (steady[i])
            keptSteady[static_cast<std::size_t>(partner[i])] = true;
        else
            changed.push_back(ops_[i].bounds);
    }
    // What vanished or moved away must be repainted too, at its old place.
    for (std::size_t i = 0; i < last_.size(); ++i)
        if (!keptSteady[i]) changed.push_back(last_[i].bounds);

    // A few rectangles: those that overlap, or nearly fill their union, merge.
    std::vector<SDL_Rect> areas;
    for (const SDL_Rect& r : changed) {
        SDL_Rect grown = r;
        bool merged = true;
        while (merged) {
            merged = false;
            for (auto a = areas.begin(); a != areas.end(); ++a) {
                SDL_Rect u = unite(*a, grown);
                // The union may be at most a quarter larger than the two areas together. Two 10 by
                // 10 squares with a gap of 5 have a union of 250 and merge; with a gap of 6 it is
                // 260 and they stay apart.
                if (SDL_HasIntersection(&*a, &grown) || area(u) <= (area(*a) + area(grown)) * 5 / 4) {
                    grown = u;
                    areas.erase(a);
                    merged = true;
                    // The erase ended this iteration, and the grown rectangle may now touch areas
                    // already passed, so the search starts over. The listed areas thus never
                    // overlap.
                    break;
                }
            }
        }
        areas.push_back(grown);
    }
    const SDL_Rect all = whole();
    long total = 0;
    for (const SDL_Rect& a : areas) total += area(a);
    // With more than eight areas, or more than 60 percent of the canvas to repair, one full redraw
    // replaces the separate ones.
    if (areas.size() > 8 || total * 10 > area(all) * 6) return {all};
    return areas;
}

void SdlCanvas::drawArea(SDL_Rect where) {
    // Stretched copies in the area grow it to hold them whole.
    for (bool grown = true; grown;) {
        // Growing for one copy can bring in part of another, so this repeats until nothing is cut.
        // It has to come before the search for a base, whose cover must hold the final area.
        grown = false;
        for (const Op& op : ops_)
            if (op.stretched && SDL_HasIntersection(&op.bounds, &where) && !holds(where, op.bounds)) {
                where = unite(where, op.bounds);
                grown = true;
            }
    }
    // Below the last operation that paints all of the area opaquely, nothing shows.
    std::size_t start = ops_.size();
    while (start > 0 && !holds(ops_[start - 1].cover, where)) --start;
    // The search stops one past the operation found: if number 3 of 8 covers the area, start is 4
    // and steps back to 3. At 0 there is none, and black goes underneath so that blending does not
    // mix with the old frame's pixels.
    const bool based = start > 0;
    if (based) --start;
    SDL_RenderSetClipRect(renderer_, &where);
    if (!based) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &where);
    }
    // Recorded order is stacking order. The clip keeps operations that reach beyond the area from
    // blending a second time over pixels outside it.
    for (std::size_t i = start; i < ops_.size(); ++i)
        if (SDL_HasIntersection(&ops_[i].bounds, &where)) draw(ops_[i]);
    // Lifted again, as overlay calls draw straight to the renderer and would be cut off.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::draw(const Op& op) {
    switch (op.kind) {
        case Op::Fill:
            SDL_SetRenderDrawBlendMode(renderer_, op.blend);
            SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(renderer_, &op.area);
            break;
        case Op::Rounded:
            fillRoundedRect(renderer_, op.area, op.radius, op.color);
            break;
        case Op::Copy:
            // Blend mode, tint and alpha belong to the texture, which several operations can
            // share, so they are set anew for each copy.
            SDL_SetTextureBlendMode(op.texture, op.blend);
            SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.area, op.angle, &op.centre,
                              static_cast<SDL_RendererFlip>(op.flip));
            break;
    }
}

// Returns an empty list when reading fails, which finish() counts as a faulty repair.
std::vector<std::uint32_t> SdlCanvas::readTarget() {
    const SDL_Rect all = whole();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(all.w) * static_cast<std::size_t>(all.h));
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), all.w * 4) != 0) pixels.clear();
    return pixels;
}

bool SdlCanvas::finish() {
    // Nothing was recorded, so the target stays as it is and neither the frame count nor the
    // caches advance.
    if (!recording_) return false;
    recording_ = false;
    bool changed = true;
    // Repairs need both a kept frame to compare with and a target that preserves its pixels.
    // Otherwise the frame is drawn whole and reported as changed.
    if (kept_ && keepsFrames_) {
        std::vector<SDL_Rect> areas = changedAreas();
        changed = !areas.empty();
        for (const SDL_Rect& a : areas) drawArea(a);
        if (checkRepairs_ && changed) {
            // The repaired pixels are read before the full redraw replaces them; both results
            // should match exactly.
            const std::vector<std::uint32_t> repaired = readTarget();
            drawArea(whole());
            ++checkedRepairs_;
            if (readTarget() != repaired || repaired.empty()) ++faultyRepairs_;
        }
    } else {
        drawArea(whole());
    }
    // This frame becomes the one to compare with, and the old list's storage is reused. The
    // texture pointers in last_ are only compared from here on, never drawn, so the caches may let
    // go of those textures.
    last_.swap(ops_);
    kept_ = keepsFrames_;
    ++frames_;
    // What this frame drew may now make room for the next frame's pictures.
    images_.beginFrame();
    text_.beginFrame();
    pictures_.beginFrame();
    return changed;
}

}  // namespace kv::sdl
