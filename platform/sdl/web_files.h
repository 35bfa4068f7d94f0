// The browser build's files: the save folder kept in the browser's IndexedDB,
// and level pictures that arrive from the server while the game runs (the
// page, tools/web/pre.js, does the fetching and the copying).
#pragma once
#include <string>

namespace kv::sdl {

// Where the page mounts the IndexedDB-backed folder before the game starts.
inline constexpr const char* kWebSaveDir = "/save/";

// Copies the save folder to IndexedDB; writes that come while a copy runs are
// copied right after it.
void persistSaves();
// Whether a file the page fetches on demand has arrived (it is an empty
// placeholder until then); asks the page for it when it has not.
bool fileArrived(const std::string& path);
// Tells the page that the game is about to draw its first frame.
void pageReady();

}  // namespace kv::sdl
