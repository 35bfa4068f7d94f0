// Reading the sprite manifest.
#include "platform/sprites.h"

#include <fstream>
#include <sstream>

namespace kv {

std::string SpriteCatalog::loadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) return path + ": cannot be read";
    // The folder keeps its trailing slash: "art/list.txt" gives "art/", which goes in front of
    // each frame file. A path without a slash leaves it empty.
    std::string folder;
    auto slash = path.find_last_of('/');
    if (slash != std::string::npos) folder = path.substr(0, slash + 1);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        SpriteInfo info;
        // Blank lines fail this read and are skipped like comment lines, yet lineNo has counted
        // them, so error messages still match the file.
        if (!(fields >> info.name) || info.name[0] == '#') continue;
        std::string file;
        if (!(fields >> info.width >> info.height >> info.originX >> info.originY) || info.width <= 0 ||
            info.height <= 0)
            return path + ":" + std::to_string(lineNo) + ": expected name, width, height, origin x, origin y";
        while (fields >> file) info.frames.push_back(folder + file);
        // An error return keeps the sprites that earlier lines have already added.
        if (info.frames.empty()) return path + ":" + std::to_string(lineNo) + ": sprite has no image file";
        add(std::move(info));
    }
    return "";
}

void SpriteCatalog::add(SpriteInfo info) {
    // The name is copied first because the move on the next line empties info. A second sprite of
    // the same name replaces the first.
    std::string name = info.name;
    sprites_[name] = std::move(info);
}

const SpriteInfo* SpriteCatalog::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace kv
