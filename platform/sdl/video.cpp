// The window or off-screen surface, the renderer, frame pacing and
// screenshots. In a window the canvas is drawn into a texture at the
// screen's pixel density and copied letterboxed into the window, so the last
// frame can be saved at any time and text and SVGs stay sharp.
#include "platform/sdl/video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/input.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/toast.h"

namespace kv::sdl {

namespace {
// What canvas() gives before the video is open.
class BlankCanvas : public Canvas {
public:
    void clear(Color) override {}
    void image(const ImageDraw&) override {}
    void text(double, double, const std::string&, const TextStyle&) override {}
    void rect(const Rect&, Color, double) override {}
    TextSize measure(const std::string&, const TextStyle&) override { return {}; }
    void picture(const Picture&, const Rect&, double) override {}
};

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// SDL_image ignores a failed write or close of its file, so the PNG is made in
// memory and written here, where every error is seen.
std::string encodePng(SDL_Surface* picture, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return sdlError("cannot encode the picture");
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    if (IMG_SavePNG_RW(picture, rw, 1) != 0) return sdlError("cannot encode the picture");
    return "";
}

std::string writeFile(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size() && error == 0) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = n < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? "" : "cannot write " + path + ": " + std::strerror(error);
}

// Vsync alone paces the game only on a display refreshing at the game's frame
// rate; on others pace() keeps time and vsync would only add stutter.
bool displayMatchesFrameRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0 || mode.refresh_rate == 0) return true;
    return std::abs(mode.refresh_rate - kFrameRate) <= 1;
}
}  // namespace

struct Video::Impl {
    VideoConfig config;
    Uint32 subsystems = 0;
    bool ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SurfacePtr surface;  // off screen: the frame itself
    TexturePtr frame;    // in a window: the canvas at the screen's pixel density
    double pixelsPerUnit = 1;
    bool vsync = false;
    bool stale = true;        // the window must be shown again though the frame did not change
    bool presented = false;   // the last present() showed a frame
    bool toastShown = false;  // the last frame shown carried a notice
    std::uint64_t presents = 0;
    Uint64 nextFrame = 0;
    std::unique_ptr<SdlCanvas> canvas;
    BlankCanvas blank;
    Toast toast;

    ~Impl() {
        canvas.reset();
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        surface.reset();
        if (window) SDL_DestroyWindow(window);
        if (subsystems & SDL_INIT_EVENTS) dropQueuedToasts();
        if (ttf) TTF_Quit();
        if (subsystems) SDL_QuitSubSystem(subsystems);
    }

    std::string openWindow() {
        int w = config.windowWidth > 0 ? config.windowWidth : 405;
        int h = config.windowHeight > 0 ? config.windowHeight : 720;
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return sdlError("cannot open a window");
        SDL_SetWindowMinimumSize(window, kCanvasWidth / 4, kCanvasHeight / 4);
        Uint32 sync = displayMatchesFrameRate(window) ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) return sdlError("cannot draw in the window");
        SDL_RendererInfo info;
        vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        if (SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight) != 0)
            return sdlError("cannot letterbox the canvas");
        // Typed letters come through the keyboard layout's text input. Where
        // that would raise an on-screen keyboard over the board (a phone),
        // it stays off: the player taps the tiles.
        if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
        return "";
    }

    std::string openOffscreen() {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) return sdlError("cannot make the off-screen picture");
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        if (!renderer) return sdlError("cannot draw off screen");
        return "";
    }

    // Follows the window's size: the letterboxed canvas covers this many
    // real pixels per unit.
    void updateScale() {
        if (!window) return;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
        double s =
            std::max(0.1, std::min(static_cast<double>(w) / kCanvasWidth, static_cast<double>(h) / kCanvasHeight));
        if (s == pixelsPerUnit && frame) return;
        pixelsPerUnit = s;
        frame.reset();
    }

    // Makes the frame texture the render target, so drawing lands there.
    void bindFrame() {
        if (!canvas) return;
        if (!window) {
            canvas->setTarget(1, 1);
            return;
        }
        if (!frame) {
            int w = std::max(1, static_cast<int>(std::lround(kCanvasWidth * pixelsPerUnit)));
            int h = std::max(1, static_cast<int>(std::lround(kCanvasHeight * pixelsPerUnit)));
            frame.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
            canvas->forgetFrame();
            stale = true;
            if (frame) {
                SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeLinear);
            }
        }
        if (frame && SDL_SetRenderTarget(renderer, frame.get()) == 0) {
            canvas->setTarget(pixelsPerUnit, pixelsPerUnit);
            canvas->setTargetKeepsFrames(true);
            return;
        }
        // Without a frame texture, draw straight into the window in canvas
        // units and let the logical size scale them; only screenshots are
        // lost, and each frame is drawn whole, as a window keeps no pixels.
        frame.reset();
        SDL_SetRenderTarget(renderer, nullptr);
        canvas->setTarget(1, pixelsPerUnit);
        canvas->setTargetKeepsFrames(false);
    }

    void log(const std::string& line) const {
        if (config.log)
            config.log(line);
        else
            SDL_Log("%s", line.c_str());
    }
};

Video::Video() : impl_(std::make_unique<Impl>()) {}

Video::~Video() = default;

namespace {
const char* const kNoDisplay = "cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}  // namespace

std::string Video::open(const VideoConfig& config) {
    Impl& v = *impl_;
    if (v.subsystems) return "the video was already opened";
    v.config = config;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The phone's back button reaches the game as a key instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The program catches the quit signals itself, with a window and without:
    // SDL would turn them into a quit event that a run without a window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Without a display, say so before SDL tries each way of reaching one
    // and leaves the terminal a line of noise from each.
    if (!config.offscreen && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return kNoDisplay;
#endif
    Uint32 wanted = SDL_INIT_EVENTS | (config.offscreen ? 0u : static_cast<Uint32>(SDL_INIT_VIDEO));
    if (SDL_InitSubSystem(wanted) != 0)
        return sdlError(config.offscreen ? "cannot start SDL" : "cannot open a window (is there a display?)");
    v.subsystems = wanted;
    // With no display SDL falls back to a window nobody sees, and the game
    // would play on in it for ever. Unless that was asked for by name, say so.
    if (!config.offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) return kNoDisplay;
    }
    if (TTF_Init() != 0) return std::string("cannot start the font renderer: ") + TTF_GetError();
    v.ttf = true;
    std::string error = config.offscreen ? v.openOffscreen() : v.openWindow();
    if (!error.empty()) return error;
    v.canvas = std::make_unique<SdlCanvas>(v.renderer, v.config, [&v](const std::string& line) { v.log(line); });
    v.updateScale();
    v.bindFrame();
    return v.canvas->checkFonts();
}

Canvas& Video::canvas() {
    if (impl_->canvas) return *impl_->canvas;
    return impl_->blank;
}

bool Video::pumpEvents(Engine& engine) {
    Impl& v = *impl_;
    if (!v.subsystems) return true;
    bool running = true;
    SDL_Event ev;
    std::string note;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT || (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE)) {
            running = false;
        } else if (ev.type == SDL_RENDER_DEVICE_RESET) {
            if (v.canvas) v.canvas->dropTextures();
            v.frame.reset();
        } else if (ev.type == SDL_RENDER_TARGETS_RESET) {
            if (v.canvas) v.canvas->forgetFrame();
            v.stale = true;
        } else if (ev.type == SDL_WINDOWEVENT && ev.window.event != SDL_WINDOWEVENT_MOVED) {
            v.stale = true;  // shown, exposed, resized: the window may have lost what it showed
            forwardInput(ev, engine);
        } else if (takeToast(ev, note)) {
            v.toast.show(std::move(note), SDL_GetTicks64());
        } else {
            forwardInput(ev, engine);
        }
    }
    v.updateScale();
    v.bindFrame();
    return running;
}

void Video::present() {
    Impl& v = *impl_;
    v.presented = false;
    if (!v.renderer || !v.canvas) return;
    const bool changed = v.canvas->finish();
    if (!v.window) {
        SDL_RenderFlush(v.renderer);
        return;
    }
    // An idle screen shows nothing new: the window keeps what it shows.
    const Uint64 now = SDL_GetTicks64();
    const bool toast = !v.config.fonts.empty() && v.toast.visible(now);
    if (!changed && !v.stale && !toast && !v.toastShown) return;
    if (v.frame) {
        SDL_SetRenderTarget(v.renderer, nullptr);
        SDL_SetRenderDrawColor(v.renderer, 0, 0, 0, 255);
        SDL_RenderClear(v.renderer);
        SDL_RenderCopy(v.renderer, v.frame.get(), nullptr, nullptr);
    }
    if (toast) {
        v.canvas->beginOverlay(1);
        v.toast.draw(*v.canvas, v.config.fonts.front(), now);
        v.canvas->endOverlay();
    }
    SDL_RenderPresent(v.renderer);
    v.toastShown = toast;
    v.stale = !v.frame;  // drawing straight into the window redraws it every time
    v.presented = true;
    ++v.presents;
    v.bindFrame();
}

std::uint64_t Video::presents() const { return impl_->presents; }

void Video::pace() {
    Impl& v = *impl_;
    if (!v.window) return;
    const Uint64 period = SDL_GetPerformanceFrequency() / kFrameRate;
    Uint64 now = SDL_GetPerformanceCounter();
    if (v.nextFrame == 0 || now > v.nextFrame + period) {
        v.nextFrame = now;  // the first frame, or far behind: start afresh rather than rush
    } else if (v.vsync && v.presented && now + period / 4 >= v.nextFrame) {
        v.nextFrame = now;  // presenting already waited for the display
    } else if (now < v.nextFrame) {
        SDL_Delay(static_cast<Uint32>((v.nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    v.nextFrame += period;
}

std::string Video::saveScreenshot(const std::string& pngPath) {
    Impl& v = *impl_;
    if (!v.renderer) return "the video is not open";
    if (v.canvas && v.canvas->finish()) v.stale = true;  // the window is yet to show this frame
    SurfacePtr shot;
    SDL_Surface* picture = v.surface.get();
    if (v.window) {
        if (!v.frame) return "this renderer cannot keep the frame for a screenshot";
        int w = 0, h = 0;
        SDL_QueryTexture(v.frame.get(), nullptr, nullptr, &w, &h);
        SurfacePtr read(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!read ||
            SDL_RenderReadPixels(v.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0)
            return sdlError("cannot read the frame");
        if (w == kCanvasWidth && h == kCanvasHeight) {
            shot = std::move(read);
        } else {
            shot.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!shot || SDL_SoftStretchLinear(read.get(), nullptr, shot.get(), nullptr) != 0)
                return sdlError("cannot scale the frame");
        }
        picture = shot.get();
    } else {
        SDL_RenderFlush(v.renderer);
    }
    std::string png;
    std::string error = encodePng(picture, png);
    return error.empty() ? writeFile(pngPath, png) : error;
}

}  // namespace kv::sdl
