// The game's window (or an off-screen picture) and its input: opens the
// renderer, keeps the portrait canvas letterboxed and sharp at any window
// size, turns SDL events into engine input and paces the frames.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/sprites.h"

namespace kv {
class Engine;
}

namespace kv::sdl {

struct FontSpec {
    std::string name;  // as the game uses it ("fen_01")
    std::string file;  // TTF file
    int size;          // point size in canvas units
};

struct VideoConfig {
    // true: no window; draw into an off-screen surface of kCanvasWidth x
    // kCanvasHeight pixels (works without a display, SDL_VIDEODRIVER=dummy).
    bool offscreen = false;
    std::string title = "Kelvaro";
    int windowWidth = 405, windowHeight = 720;  // initial size in screen points; resizable
    std::vector<FontSpec> fonts;
    const SpriteCatalog* sprites = nullptr;  // must outlive the Video
    // true: pictures are decoded off the frame, which draws what is ready;
    // false: every frame shows every picture it draws (screenshots, tools).
    // Unset: ahead in a window, in the frame off screen.
    std::optional<bool> decodeAhead;
    // Where pictures that cannot be read and unknown names are reported, one
    // line each, once; SDL_Log when empty.
    std::function<void(const std::string&)> log;
};

class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // "" on success, else a message (missing font file, no display, ...).
    // Opens once; after a failure make a new Video to try again.
    std::string open(const VideoConfig& config);
    // Draws nothing until open() succeeded.
    Canvas& canvas();
    // Hands pending input to the engine in canvas units; false once the
    // player closes the window.
    bool pumpEvents(Engine& engine);
    // Shows what was drawn since the last present(); a frame like the one
    // before shows nothing new.
    void present();
    // How many frames present() has put in the window.
    std::uint64_t presents() const;
    // Waits so that frames come at kFrameRate in a window; no wait off screen.
    void pace();
    // The last drawn frame as a PNG of kCanvasWidth x kCanvasHeight pixels;
    // "" or an error message.
    std::string saveScreenshot(const std::string& pngPath);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv::sdl
