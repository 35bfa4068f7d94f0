// The game: the engine with Kelvaro's state, content and settings, the hooks
// through which its subsystems hand over to one another, and the base of
// every element.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/screen_ids.h"
#include "core/settings.h"
#include "platform/engine.h"

namespace kv {

struct ContentData;

// A hand-over point one subsystem raises and the game's assembly connects to
// another; raising a hook nobody connected does nothing.
template <class... Args>
class Hook {
public:
    void connect(std::function<void(Args...)> fn) { fn_ = std::move(fn); }
    void operator()(Args... args) const {
        if (fn_) fn_(args...);
    }

private:
    std::function<void(Args...)> fn_;
};

struct GameHooks {
    // The answer row is complete and right; play has closed.
    Hook<> rowSolved;
    // The pause after a win is over: the win panel is built now.
    Hook<> winPanelDue;
    // The back button leaves the screen for `to`, once it has checked that it may.
    Hook<Screen> leaveByBack;
    // The repeat button on the win panel opens the grid of other languages.
    Hook<> replayGridDue;
    // NEXT on the win panel leaves the level in the player's own language.
    Hook<> replayOver;
    // The options panel shows the language buttons, or closes and takes them away.
    Hook<> optionsLanguageGrid;
    Hook<> optionsClosed;
    // The options panel over the home screen takes the screen's buttons away and gives them back.
    Hook<bool> homeButtonsActive;
    // The options panel's Win Credits entry opens the credits dialog.
    Hook<> winCreditsDue;
};

class Game : public Engine {
public:
    Game(Services services, const ContentData& content);

    GameState state;
    const ContentData& content() const { return content_; }

    OutreachSettings settings;
    GameHooks hooks;

    // Tools and tests fix the shuffle; otherwise every start-up seeds from the clock.
    std::optional<std::uint32_t> seed;

    // Screens by their ids; the screen table is added by the game's assembly.
    void gotoScreen(Screen screen) { Engine::gotoScreen(screenName(screen)); }
    bool onScreen(Screen screen) const { return this->screen() == screenName(screen); }

    // Plays an effect when sound effects are switched on.
    void playSound(const std::string& name);
    // A short buzz where the device has one, under the same switch: a player
    // who turned the sound off in a quiet room wants no buzz either.
    void buzz(int milliseconds);
    static constexpr int kDropBuzz = 12, kWrongBuzz = 60, kWinBuzz = 120;

    // The element a kept serial stands for (an answer slot of the play state's
    // `Gmat`, a switch's indicator); nullptr when none or gone.
    template <class T>
    T* resolve(std::uint64_t serial) {
        if (serial == 0) return nullptr;
        return first<T>([serial](const T& t) { return t.serial() == serial; });
    }
    template <class T>
    const T* resolve(std::uint64_t serial) const {
        return const_cast<Game*>(this)->resolve<T>(serial);
    }

protected:
    void onGameStart() override;

private:
    const ContentData& content_;
};

// Every element of the game: reaches the game and its state.
class Obj : public Element {
public:
    Game& game() { return static_cast<Game&>(engine()); }
    const Game& game() const { return static_cast<const Game&>(engine()); }
    GameState& state() { return game().state; }
    const GameState& state() const { return game().state; }
};

}  // namespace kv
