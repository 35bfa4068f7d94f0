// Fonts, sounds and where to find them.
#include "app/app_assets.h"

#include <sys/stat.h>

#include "platform/sdl/paths.h"

namespace kv {

// Lists the fonts as full paths under the data root and the sounds as bare names, and finds that
// root by probing candidate folders for the sprite list.
std::vector<sdl::FontSpec> gameFonts(const std::string& root) {
    const std::string f = root + "/assets/fonts/";
    return {
        {"fen_01", f + "Lato-Black.ttf", 44},         {"fntTitle", f + "Lato-Black.ttf", 40},
        {"fntDescription", f + "Lato-Black.ttf", 26}, {"fntPrice", f + "Lato-Black.ttf", 30},
        {"font4", f + "Lato-Black.ttf", 28},          {"font5", f + "Lato-Black.ttf", 42},
    };
}

std::vector<std::string> gameSounds() {
    return {"sound_button",  "sound_button2", "sound_button3", "sound_correct2",
            "sound_victory", "sound_wrong",   kMusicTrack};
}

std::string findDataRoot() {
    auto holdsData = [](const std::string& dir) {
        struct stat st;
        return ::stat((dir + "/assets/sprites/sprites.txt").c_str(), &st) == 0;
    };
    const std::string base = sdl::programPath();
    // An empty program path rules out all three candidates, since "." and ".." would then mean the
    // working directory.
    for (const std::string& dir : {base + ".", base + "..", base + "../share/kelvaro"})
        if (!base.empty() && holdsData(dir)) return dir;
    return KELVARO_SOURCE_DIR;
}

}  // namespace kv
