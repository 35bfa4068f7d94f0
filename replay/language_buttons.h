// The language buttons: in the grid over the win panel they start or change
// a replay of the level in another language, in the options panel they
// change the player's language for good. A completed language is marked
// and cannot be chosen.
#pragma once
#include <array>

#include "widgets/standard_button.h"

namespace kv {

// A language's button, one kind per language.
class LanguageButton : public StandardButton {
public:
    explicit LanguageButton(int language) : language_(language) {
        sprite = "spr_lang";
        frame = language;
        timerCount = 0;
    }
    const char* kind() const override;
    void create() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;
    int language() const { return language_; }

    bool choosable = true;  // its language is not completed yet

    static constexpr int kChoose = 0, kRestart = 1;

protected:
    void action() override;

private:
    void choose();
    int language_;
};

// The mark over a completed language: it gives under a press like a button
// and does nothing.
class CompletedMark : public StandardButton {
public:
    KV_KIND("obj_complete")
    CompletedMark() {
        sprite = "spr_lang";
        frame = 7;
        silent = true;
    }
};

struct Point {
    double x, y;
};

// The six buttons other than English, in two columns of three, at the given
// places and drawing order; the button of the language in play shows English.
void createLanguageButtons(Game& game, const std::array<Point, 6>& places, int depth);
// Removes every language button and mark.
void removeLanguageButtons(Game& game);

}  // namespace kv
