// Making folders.
#include "platform/folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace kv {

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    // Starting at 1 skips the empty part before a leading slash: "/a/b" makes "/a", then "/a/b".
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also arises for a plain file, so confirm the path is a folder.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace kv
