// The sprite catalogue: every image's size, origin and frame files, known
// without decoding anything, so layout and hit boxes work headless.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace kv {

struct SpriteInfo {
    std::string name;
    int width = 0, height = 0;        // logical size at scale 1
    double originX = 0, originY = 0;  // the point an element's position refers to
    std::vector<std::string> frames;  // one file path per frame
    int frameCount() const { return static_cast<int>(frames.size()); }
};

class SpriteCatalog {
public:
    // Reads a manifest of lines "name width height originx originy file..."
    // (files relative to the manifest's folder; '#' starts a comment line).
    // Returns an error message naming the file and line, or "" on success.
    std::string loadManifest(const std::string& path);
    void add(SpriteInfo info);
    const SpriteInfo* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

private:
    std::map<std::string, SpriteInfo> sprites_;
};

}  // namespace kv
