// The video with the game's own fonts and pictures, for tests and benchmarks
// that look at real pixels.
#pragma once
#include "app/app_assets.h"
#include "platform/sdl/video.h"
#include "support/harness.h"

namespace kv::test {

inline sdl::VideoConfig shippedVideoConfig(bool offscreen = true) {
    sdl::VideoConfig config;
    config.offscreen = offscreen;
    config.fonts = gameFonts(KELVARO_SOURCE_DIR);
    config.sprites = &shippedData().sprites;
    return config;
}

}  // namespace kv::test
