// What the browser build asks of its page (tools/web/pre.js, shell.html): the
// save folder kept in the browser's IndexedDB, level pictures that arrive from
// the server while the game runs, and the browser's share function.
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
// Hands the text to the browser's share function; false where there is none.
bool browserShare(const std::string& text);
// Copies the text to the clipboard, as far as the browser allows.
void browserCopy(const std::string& text);
// Keeps the phone's screen on while on is true, where the browser can.
void browserKeepScreenOn(bool on);
// A buzz of the phone, where the browser offers one.
void browserVibrate(int milliseconds);
// The page's language (<html lang>), for screen readers and the browser's
// own translation offer: the language the game's texts are shown in.
void pageLanguage(const std::string& code);

}  // namespace kv::sdl
