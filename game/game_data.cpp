// Loading the game's files.
#include "game/game_data.h"

#include "puzzle/level_pictures.h"

namespace kv {

// Loads content, then sprites, stopping at the first failure, which can leave out partly filled.
bool loadGameData(const std::string& root, GameData& out, std::string& error) {
    out.root = root;
    if (!loadContent(root + "/content/data", root + "/assets/pictures", out.content, error)) return false;
    // An empty message means success.
    error = out.sprites.loadManifest(root + "/assets/sprites/sprites.txt");
    if (!error.empty()) return false;
    // Needs both content and catalogue loaded.
    addLevelStrip(out.sprites, out.content);
    return true;
}

}  // namespace kv
