// The game: the engine with Kelvaro's state, content and screens.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "content/content_data.h"
#include "core/game_state.h"
#include "outreach/settings.h"
#include "platform/engine.h"

namespace kv {

class Game : public Engine {
public:
    Game(Services services, const ContentData& content);

    GameState g;
    const ContentData& content() const { return content_; }

    OutreachSettings settings;

    // Tools and tests fix the shuffle; otherwise every start-up seeds from the clock.
    std::optional<std::uint32_t> seed;

    // Plays an effect when sound effects are switched on.
    void playSound(const std::string& name);

    // Resolves an answer-slot handle of Gmat; nullptr when none or gone.
    template <class T>
    T* resolve(std::uint64_t serial) const {
        if (serial == 0) return nullptr;
        T* found = nullptr;
        each<T>([&](T& t) {
            if (t.serial() == serial) found = &t;
        });
        return found;
    }

protected:
    void onGameStart() override;

private:
    const ContentData& content_;
};

// Every element of the game: reaches the game and its state.
class Obj : public Element {
public:
    Game& game() const { return static_cast<Game&>(engine()); }
    GameState& G() const { return game().g; }
};

}  // namespace kv
