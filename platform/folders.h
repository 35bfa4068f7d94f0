// Folders on the file system.
#pragma once
#include <string>

namespace kv {

// Creates a folder and its parents; true if it exists afterwards.
bool makeFolders(const std::string& path);

}  // namespace kv
