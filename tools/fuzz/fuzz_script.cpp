// Fuzz target for the play-script parser and player: a script either parses
// into steps the engine can play, or is refused with a message.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/script.h"
#include "platform/sprites.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<kv::ScriptStep> steps;
    std::string error;
    if (!kv::parseScript(text, steps, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const kv::ScriptStep& s : steps)
        if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.frames < 1) std::abort();
    static kv::SpriteCatalog sprites;
    kv::Services services;
    services.sprites = &sprites;
    kv::Engine engine(services);
    engine.addScreen("one", [] {});
    engine.start();
    kv::ScriptPlayer player(steps);
    for (int frame = 0; frame < 500 && player.feed(engine); ++frame) engine.frame();
    return 0;
}
