// Everything the game reads from disk before it starts: the content files
// and the sprite catalogue with the level-picture strip.
#pragma once
#include <string>

#include "content/content_data.h"
#include "platform/sprites.h"

namespace kv {

struct GameData {
    std::string root;  // holds assets/ and content/data/
    ContentData content;
    SpriteCatalog sprites;
};

// Reads the game's files under root; false with a message naming the file,
// line and rule when something is missing or broken.
bool loadGameData(const std::string& root, GameData& out, std::string& error);

}  // namespace kv
