// Device services over SDL; on desktop Linux addresses go to xdg-open.
#include "platform/sdl/system_device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>
#include <thread>

#include "platform/sdl/toast.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_page.h"
#endif

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#define KV_XDG_OPEN 1
#endif

namespace kv::sdl {

std::string SystemDevice::languageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string code = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    // Only a two-letter language code counts; "C" or "POSIX" says nothing.
    if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1])))
        return "";
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string SystemDevice::systemType() { return SDL_GetPlatform(); }

bool SystemDevice::networkAvailable() { return true; }

bool SystemDevice::openAddress(const std::string& address) {
    if (!isOpenableAddress(address)) return false;
#ifdef KV_XDG_OPEN
    // The address is one argument of its own, never seen by a shell.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    reapOpeners();
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the opener whenever it ends, so it leaves no zombie behind.
    try {
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "kelvaro: cannot start a thread to wait for %s (%s); it is reaped later\n",
                     program.c_str(), e.what());
        unreaped_.push_back(pid);
    }
    return true;
#else
    return SDL_OpenURL(address.c_str()) == 0;
#endif
}

namespace {
// Whether the opener has ended, and is reaped if so; never waits.
bool reaped(int pid) {
#ifdef KV_XDG_OPEN
    return waitpid(pid, nullptr, WNOHANG) != 0;
#else
    (void)pid;
    return true;
#endif
}
}  // namespace

void SystemDevice::reapOpeners() {
    unreaped_.erase(std::remove_if(unreaped_.begin(), unreaped_.end(), reaped), unreaped_.end());
}

void SystemDevice::shareText(const std::string& text) {
#ifdef __EMSCRIPTEN__
    // SDL's clipboard stays inside the page; the browser's own share sheet or clipboard reach the player.
    if (browserShare(text)) return;
    browserCopy(text);
    notice("Copied to the clipboard");
#else
    if (SDL_SetClipboardText(text.c_str()) == 0)
        notice("Copied to the clipboard");
    else
        SDL_Log("cannot copy to the clipboard (%s): %s", SDL_GetError(), text.c_str());
#endif
}

void SystemDevice::messageBox(const std::string& text) {
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), '#', '\n');
    // Modal over the game's window when it has the focus.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Kelvaro", lines.c_str(), SDL_GetKeyboardFocus()) != 0)
        std::fprintf(stderr, "%s\n", lines.c_str());
}

void SystemDevice::notice(const std::string& text) {
    SDL_Log("%s", text.c_str());
    postToast(text);
}

void SystemDevice::debugLog(const std::string& line) { SDL_Log("%s", line.c_str()); }

void SystemDevice::vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    browserVibrate(milliseconds);
#else
    (void)milliseconds;  // a desktop has nothing to buzz
#endif
}

void SystemDevice::keepDisplayOn(bool on) {
#ifdef __EMSCRIPTEN__
    browserKeepScreenOn(on);
#endif
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SystemDevice::setDoubleTapIsSecondary(bool) {}

}  // namespace kv::sdl
