// The canvas that draws real pixels with an SDL renderer. Positions are in
// canvas units; the window decides how units map to the render target and
// how many pixels a unit has, and pictures and text are rasterised at that
// pixel density.
//
// A frame's draw calls are recorded, not drawn at once. finish() compares
// them with the frame before: an unchanged frame draws nothing, a changed one
// is repaired only where something changed, and what lies under an opaque
// layer that covers the area is skipped. The target keeps the last frame, so
// it is the cache of every layer that did not change.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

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
    // The target no longer holds the last frame (a new target, a window
    // that does not keep its pixels): the next frame is drawn whole.
    void forgetFrame() { kept_ = false; }
    // Whether the target keeps its pixels from one frame to the next.
    void setTargetKeepsFrames(bool keeps) { keepsFrames_ = keeps; }

    // Draws the recorded frame into the target; true if any pixel may have
    // changed since the last finish(). Drawing again starts a new frame.
    bool finish();
    // While an overlay is open, calls draw at once, on top of the finished
    // frame, and are not part of it (the window's notices); targetPerUnit
    // maps canvas units to the overlay's target.
    void beginOverlay(double targetPerUnit);
    void endOverlay();
    // A check for tests and for hunting drawing faults: every repaired frame
    // is drawn again whole and compared; frames that differ are counted.
    void checkRepairs(bool on) { checkRepairs_ = on; }
    int faultyRepairs() const { return faultyRepairs_; }
    int checkedRepairs() const { return checkedRepairs_; }
    // How many pictures were left out of frames because they were still being
    // decoded (each picture counted once a frame).
    std::uint64_t picturesAwaited() const { return picturesAwaited_; }

    void clear(Color c) override;
    void image(const ImageDraw& d) override;
    void text(double x, double y, const std::string& s, const TextStyle& style) override;
    void rect(const Rect& r, Color c, double alpha) override;
    TextSize measure(const std::string& s, const TextStyle& style) override;
    void prefetch(const std::string& sprite, int frame, double scale) override;
    void picture(const Picture& p, const Rect& r, double alpha) override;

    void roundedRect(const Rect& r, double radius, Color c, double alpha);

    // One recorded draw call, with the texture it resolved to. Two equal
    // operations put the same pixels in the same place.
    struct Op {
        enum Kind : std::uint8_t { Fill, Copy, Rounded } kind = Fill;
        SDL_Texture* texture = nullptr;  // Copy
        std::uint64_t identity = 0;      // Copy: what the texture shows, unique for the cache's life
        SDL_FRect area{};                // target coordinates
        float radius = 0;                // Rounded
        double angle = 0;
        SDL_FPoint centre{};
        int flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255};  // Fill/Rounded: the colour; Copy: tint and alpha
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Rect bounds{};  // target pixels it may touch
        SDL_Rect cover{};   // target pixels it paints fully opaque (may be empty)
        // A stretched copy samples its texture by where the clip starts, so
        // it is only ever drawn whole. Not part of what it shows.
        bool stretched = false;
        bool operator==(const Op& o) const;
        std::uint64_t hash() const;
    };

private:
    const SpriteInfo* sprite(const std::string& name);
    // A rectangle in canvas units as target coordinates, its corner put on a
    // whole pixel so that text and pictures drawn at their size stay sharp.
    SDL_FRect toTarget(double x, double y, double w, double h) const;
    SDL_FRect scaled(const Rect& r) const;  // exact, for fills
    void record(Op op);
    void startFrame();
    SDL_Rect whole() const;
    // Where this frame differs from the kept one, as a few rectangles.
    std::vector<SDL_Rect> changedAreas() const;
    void drawArea(SDL_Rect area);
    void draw(const Op& op);
    std::vector<std::uint32_t> readTarget();

    SDL_Renderer* renderer_;
    const SpriteCatalog* sprites_;
    Log log_;
    ImageCache images_;
    TextRenderer text_;
    double targetPerUnit_ = 1, pixelsPerUnit_ = 1;
    std::set<std::string> reported_;
    // Downloaded pictures as textures, by picture serial; bounded like the sprites.
    LruCache<std::uint64_t, TexturePtr> pictures_{32u << 20, 256};

    std::vector<Op> ops_, last_;  // this frame's operations and the kept frame's
    bool recording_ = false;      // a frame has begun since the last finish()
    bool kept_ = false;           // the target holds the frame of last_
    bool keepsFrames_ = true;
    bool overlay_ = false;
    double frameTargetPerUnit_ = 1;  // targetPerUnit_ while an overlay is open
    bool checkRepairs_ = false;
    int faultyRepairs_ = 0, checkedRepairs_ = 0;
    std::uint64_t picturesAwaited_ = 0;
    // Frames drawn, and the frame since which each picture not ready yet has
    // been awaited; past a tenth of a second its placeholder shows.
    static constexpr std::uint64_t kQuietWaitFrames = 6;
    std::uint64_t frames_ = 0;
    std::unordered_map<std::string, std::uint64_t> awaitedSince_;
};

}  // namespace kv::sdl
