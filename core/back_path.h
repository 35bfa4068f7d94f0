// What the phone's back key and a dialog's own back button do next. Whatever
// opens registers how it closes, so the back key needs no list of dialogs.
#pragma once
#include <functional>

namespace kv {

class Game;

// The numbers are the game's own (`back`).
enum class BackState : int {
    none = 0,    // nothing to go back from
    screen = 1,  // a screen with nothing open on it
    enlargedPicture = 2,
    optionsOverPuzzle = 3,
    creditsDialog = 4,
    cluePopup = 5,
    reportDialog = 6,
    replayGrid = 7,
    optionsOverHome = 8,
    reviewPrompt = 9,
};

class BackPath {
public:
    using Action = std::function<void(Game&)>;

    BackState state() const { return state_; }

    // Nothing open, and the back key does nothing.
    void clear();
    // Back on a screen with nothing open on it: the back key leaves for the
    // home screen, once play is open.
    void toScreen();
    // Something opens: the back key does `byKey`; `byButton` is what its own
    // back button does, if it has one.
    void open(BackState state, Action byKey, Action byButton = {});

    void backKey(Game& game) const;
    void dialogBack(Game& game) const;

private:
    BackState state_ = BackState::none;
    Action byKey_;
    Action byButton_;
};

}  // namespace kv
