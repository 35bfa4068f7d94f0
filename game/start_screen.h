// The start screen, where the game begins: device set-up, then start-up
// itself, which fills the state, reads the save file, chooses the language,
// sets up the long-lived elements and goes on to the home screen.
#pragma once
#include <string>

#include "core/game.h"

namespace kv {

class GameStart : public Obj {
public:
    KV_KIND("controller_Master")
    void create() override;
};

// The starting language for a device language code.
int languageForDevice(const std::string& code);

}  // namespace kv
