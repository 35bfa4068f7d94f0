// The credits dialog: what the paid hint opens when no credit is left. It
// offers a video for credits; the game shows no adverts, so the only offer
// it can make is the message that no video is available.
#pragma once
#include <string>

#include "core/play_state.h"
#include "widgets/standard_button.h"

namespace kv {

// The dialog's panel with the question `pregunta` selects.
class CreditsDialogPanel : public Obj {
public:
    KV_KIND("obj_watch_cartel")
    CreditsDialogPanel() { sprite = "obj_watch_cartel"; }
    void create() override;
    void draw(Canvas& canvas) override;
    const std::string& question() const;

private:
    std::string creditTotal_;  // with the credit count as it was when the panel was set up
};

// Yes and No: a box of 54 by 24 around their position.
class CreditsAnswer : public StandardButton {
protected:
    explicit CreditsAnswer(int imageFrame) {
        sprite = "obj_watch_yesno";
        frame = imageFrame;
        fixedBox = true;
        hitHalfWidth = 54;
        hitHalfHeight = 24;
        timerCount = 10;
    }
};

class CreditsYesButton : public CreditsAnswer {
public:
    KV_KIND("obj_watch_yes")
    CreditsYesButton() : CreditsAnswer(1) { timerCount = 0; }

protected:
    void action() override;
};

class CreditsNoButton : public CreditsAnswer {
public:
    KV_KIND("obj_watch_no")
    CreditsNoButton() : CreditsAnswer(0) {}

protected:
    void action() override;
};

// Opens the dialog over a dim backdrop; asked from the paid hint
// (noCreditLeft), it also closes play.
void openCreditsDialog(Game& game, CreditsQuestion question);
// Removes the dialog and the backdrop and opens play again.
void closeCreditsDialog(Game& game);

}  // namespace kv
