// The home screen and its link buttons.
#pragma once
#include "core/game.h"
#include "screens/standard_button.h"

namespace kv {

// The privacy-policy image, in the player's language.
class oPrivPolicy : public StandardButton {
public:
    KV_KIND(oPrivPolicy)
    oPrivPolicy() {
        sprite = "oPrivPolicy";
        timerCount = 1;
    }
    void create() override;

protected:
    void action() override;
};

// The maker's two social pages.
class oRedF : public StandardButton {
public:
    KV_KIND(oRedF)
    oRedF() {
        sprite = "oRedS";
        frame = 0;
        timerCount = 2;
    }

protected:
    void action() override;
};

class oRedI : public StandardButton {
public:
    KV_KIND(oRedI)
    oRedI() {
        sprite = "oRedS";
        frame = 1;
        timerCount = 2;
    }

protected:
    void action() override;
};

void buildHomeScreen(Game& game);

}  // namespace kv
