// The browser's side of web_page.h: calls into the page's script.
#include "platform/sdl/web_page.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace kv::sdl {

void persistSaves() {
    EM_ASM({
        if (Module.kvPersist) Module.kvPersist();
    });
}

bool fileArrived(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || st.st_size > 0) return true;  // not one of the page's placeholders
    EM_ASM(
        {
            if (Module.kvRequestFile) Module.kvRequestFile(UTF8ToString($0));
        },
        path.c_str());
    return false;
}

void pageReady() {
    EM_ASM({
        if (Module.kvReady) Module.kvReady();
    });
}

// A share sheet the player closes is no failure.
bool browserShare(const std::string& text) {
    return EM_ASM_INT(
        {
            if (!navigator.share) return 0;
            navigator.share({text : UTF8ToString($0)}).catch(function(e){});
            return 1;
        },
        text.c_str());
}

void browserCopy(const std::string& text) {
    EM_ASM(
        {
            if (navigator.clipboard)
                navigator.clipboard.writeText(UTF8ToString($0)).catch(function(e) {
                    console.warn('Kelvaro: the clipboard is not ours to write', e);
                });
        },
        text.c_str());
}

// The browser drops the lock whenever the tab is hidden; the page takes it
// again when the tab comes back (tools/web/pre.js).
void browserKeepScreenOn(bool on) {
    EM_ASM(
        {
            if (Module.kvKeepScreenOn) Module.kvKeepScreenOn($0 != 0);
        },
        on);
}

void browserVibrate(int milliseconds) {
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate($0);
        },
        milliseconds);
}

void pageLanguage(const std::string& code) {
    EM_ASM(
        {
            var code = UTF8ToString($0);
            if (document.documentElement.lang != code) document.documentElement.lang = code;
            if (Module.kvLanguage) Module.kvLanguage(code);
        },
        code.c_str());
}

}  // namespace kv::sdl
