// The browser's side of web_files.h: calls into the page's script.
#include "platform/sdl/web_files.h"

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

}  // namespace kv::sdl
