// The program's start-up and frame loop, on the desktop and in the browser.
#include "app/app.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/app_assets.h"
#include "app/command_line.h"
#include "app/frame_trace.h"
#include "app/program_device.h"
#include "app/quit_signals.h"
#include "content/interface_texts.h"
#include "core/game.h"
#include "game/assembly.h"
#include "game/game_data.h"
#include "game/save_notice.h"
#include "outreach/advertising_control.h"
#include "platform/desktop_ads.h"
#include "platform/folders.h"
#include "platform/headless/silent_audio.h"
#include "platform/null_services.h"
#include "platform/script.h"
#ifndef __EMSCRIPTEN__
#include "platform/sdl/curl_http.h"
#endif
#include "platform/sdl/mixer.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/system_device.h"
#include "platform/sdl/video.h"
#include "platform/sdl/web_page.h"

namespace kv {

namespace {
// Keeps a loop to the frame rate without a window to pace it.
class Pacer {
public:
    void wait() {
        next_ += std::chrono::microseconds(1000000 / kFrameRate);
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

void drawFrame(Game& game, Canvas& canvas) {
    canvas.clear(kBlack);
    game.draw(canvas);
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop: each animation frame of the page runs as many
// game frames as the time since the last one holds, so that the game keeps
// its 60 frames a second on displays of any refresh rate.
struct BrowserLoop {
    Game& game;
    sdl::Video& video;
    ScriptPlayer& player;
    double last = 0, owed = 0;
    double busyMs = 0;  // time spent in frames since the page last asked
    int frames = 0;
    int pageLanguage = -1;  // what <html lang> was last set to
};

BrowserLoop* browserLoop = nullptr;

void browserFrame(void* arg) {
    BrowserLoop& l = *static_cast<BrowserLoop*>(arg);
    const double now = emscripten_get_now();
    if (l.last == 0) l.last = now - 1000.0 / kFrameRate;
    // A tab that was hidden comes back without a burst of catching up.
    l.owed = std::min(l.owed + (now - l.last) * kFrameRate / 1000.0, 4.0);
    l.last = now;
    if (l.owed < 0.75) return;
    l.video.pumpEvents(l.game);
    for (; l.owed >= 0.75; l.owed -= 1) {
        l.player.feed(l.game);
        l.game.frame();
    }
    drawFrame(l.game, l.video.canvas());
    l.video.present();
    if (const InterfaceTextTable* texts = l.game.first<InterfaceTextTable>();
        texts && texts->language() != l.pageLanguage && texts->language() >= 0 && texts->language() < kLanguages) {
        l.pageLanguage = texts->language();
        sdl::pageLanguage(kLanguageColumns[static_cast<std::size_t>(l.pageLanguage)]);
    }
    l.busyMs += emscripten_get_now() - now;
    ++l.frames;
}
#endif

// KELVARO_FRAME_TRACE=file keeps a line per frame; a file that cannot be
// written is told and the game plays on without it.
void openTrace(FrameTrace& trace) {
    const char* path = std::getenv("KELVARO_FRAME_TRACE");
    if (!path || !*path) return;
    const std::string error = trace.open(path);
    if (!error.empty()) std::cerr << "kelvaro: " << error << "; playing on without it\n";
}

// KELVARO_CHECK_FRAMES=1 draws every repaired frame again whole and says at
// the end how many came out different: a hunt for drawing faults.
sdl::SdlCanvas* frameCheck(sdl::Video& video) {
    const char* on = std::getenv("KELVARO_CHECK_FRAMES");
    auto* canvas = on && *on && std::string(on) != "0" ? dynamic_cast<sdl::SdlCanvas*>(&video.canvas()) : nullptr;
    if (canvas) canvas->checkRepairs(true);
    return canvas;
}

void reportFrameCheck(const sdl::SdlCanvas* canvas) {
    if (canvas)
        std::cerr << "kelvaro: " << canvas->faultyRepairs() << " of " << canvas->checkedRepairs()
                  << " repaired frames differed from the frame drawn whole\n";
}

void closeTrace(FrameTrace& trace) {
    const std::string error = trace.close();
    if (!error.empty()) std::cerr << "kelvaro: " << error << '\n';
}

// Output that cannot be written (a full disk, a closed pipe) is a failure, not a success.
int flushOutput(int status) {
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << "kelvaro: cannot write the standard output\n";
    return 1;
}
}  // namespace

int runApp(int argc, const char* const* argv) {
    CommandLine opt;
    std::string error;
    if (!parseCommandLine(argc, argv, opt, error)) {
        std::cerr << "kelvaro: " << error << "\nTry 'kelvaro --help'.\n";
        return 2;
    }
    if (opt.help) {
        std::cout << kUsage;
        return flushOutput(0);
    }
    if (opt.version) {
        std::cout << "kelvaro " << KELVARO_VERSION << '\n';
        return flushOutput(0);
    }
#ifndef __EMSCRIPTEN__
    catchQuitSignals();
#endif
    // Tools and tests need no display and no sound card.
    if (opt.headless()) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    std::string saveDir = opt.saveDir;
    if (!saveDir.empty()) {
        if (saveDir.back() != '/') saveDir += '/';
        if (!makeFolders(saveDir)) {
            std::cerr << "kelvaro: cannot use " << opt.saveDir << " as the save folder\n";
            return 2;
        }
    } else {
#ifdef __EMSCRIPTEN__
        saveDir = sdl::kWebSaveDir;
#else
        saveDir = sdl::preferencePath();
        if (saveDir.empty()) saveDir = "./";
#endif
    }

    sdl::SystemDevice system;
    ProgramDevice device(system, opt.lang, opt.headless());

    GameData data;
    if (!loadGameData(findDataRoot(), data, error)) {
        std::cerr << "kelvaro: cannot start: " << error << '\n';
        if (!opt.headless()) system.messageBox("Kelvaro cannot start:#" + error);
        return 1;
    }

    sdl::Video video;
    sdl::VideoConfig config;
    config.offscreen = opt.headless();
    config.fonts = gameFonts(data.root);
    config.sprites = &data.sprites;
    config.log = [&device](const std::string& line) { device.debugLog(line); };
    error = video.open(config);
    if (!error.empty()) {
        std::cerr << "kelvaro: cannot open the screen: " << error << '\n';
        return 1;
    }
    const sdl::SdlCanvas* checked = frameCheck(video);

    SilentAudio silent;
    sdl::Mixer mixer;
    Audio* audio = &silent;
    if (!opt.headless()) {
        // The first frame does not wait for the sound device; the music starts when it is open.
        mixer.openInBackground(data.root + "/assets/sounds", gameSounds(), kMusicTrack, [](const std::string& why) {
            std::cerr << "kelvaro: playing without sound: " + why + "\n";
        });
        audio = &mixer;
    }

#ifdef __EMSCRIPTEN__
    // Requests fail calmly: the outward features say they cannot reach the network.
    NullHttp http;
#else
    sdl::CurlHttp http;
#endif
    // Settings from the command line apply before the game and its services start.
    OutreachSettings settings;
    for (const auto& [name, value] : opt.settings) settings.set(name, value);
    DesktopAds adService(ads::kConsentUpdated, settings.desktopConsent, ads::kStartConsent);
    IniStore save(saveDir + "save.ini");
    // Whoever runs the program learns why progress is not kept; the player
    // is told in the game, once for each kind of trouble.
    SaveNotice notice;
    Game* told = nullptr;
    save.onFailure([&notice, &told](const IniFailure& failure) {
        std::cerr << "kelvaro: " << failure.message << '\n';
        if (told) notice.tell(*told, failure.kind);
    });
#ifdef __EMSCRIPTEN__
    // The browser keeps the save folder in memory until it is copied to IndexedDB.
    save.onWritten(sdl::persistSaves);
#endif
    Services services;
    services.audio = audio;
    services.device = &device;
    services.http = &http;
    services.ads = &adService;
    services.save = &save;
    services.sprites = &data.sprites;

    Game game(services, data.content);
    told = &game;
    // The store outlives the game and writes once more as it goes; by then there is no game to tell.
    struct Forget {
        Game*& game;
        ~Forget() { game = nullptr; }
    } forget{told};
    assemble(game);
    game.seed = opt.seed;
    game.settings = settings;
    game.start();

    std::vector<ScriptStep> steps;
    parseScript(opt.script, steps, error);
    ScriptPlayer player(steps);

    FrameTrace trace;
    openTrace(trace);
    if (opt.headless()) {
        // Headless, only the last frame is drawn; while the trace is kept every
        // frame is, as in a window, so that the trace shows what drawing costs.
        auto headlessFrame = [&](bool scripted) {
            FrameMarks m;
            m.start = m.input = FrameClock::now();
            if (scripted && !player.feed(game)) return false;
            game.frame();
            m.logic = FrameClock::now();
            // What a frame saved has reached the disk before the next one, so
            // that a script plays the same however fast the disk is.
            save.settle();
            if (!trace.on()) return true;
            drawFrame(game, video.canvas());
            m.drawn = FrameClock::now();
            video.present();
            m.presented = FrameClock::now();
            trace.add(game.frameCount(), game.screen(), m);
            return true;
        };
        // Without a script, a few frames bring the game past start-up to the home screen.
        if (steps.empty())
            for (int i = 0; i < 3; ++i) headlessFrame(false);
        // In real time a script sees network replies arrive as a player would.
        Pacer pacer;
        while (!quitSignal() && headlessFrame(true))
            if (opt.realtime) pacer.wait();
        closeTrace(trace);
        reportFrameCheck(checked);
        // What the script's end would have shown was never reached: no screenshot or
        // state stands for it. The save is written as the store goes, as at any end.
        if (const int signal = quitSignal()) {
            std::cerr << "kelvaro: stopped by " << quitSignalName(signal) << " before the script's end; "
                      << "no screenshot or state written\n";
            return flushOutput(stoppedStatus(signal));
        }
        drawFrame(game, video.canvas());
        int status = 0;
        if (!opt.screenshot.empty()) {
            error = video.saveScreenshot(opt.screenshot);
            if (!error.empty()) {
                std::cerr << "kelvaro: cannot write the screenshot: " << error << '\n';
                status = 1;
            }
        }
        if (opt.dumpState) {
            std::cout << "screen=" << game.screen() << '\n';
            game.state.dump(std::cout);
            game.dumpElements(std::cout);
        }
        return flushOutput(status);
    }

#ifdef __EMSCRIPTEN__
    // The objects of this function stay alive: the browser's loop never
    // returns here (the stack is not unwound).
    static BrowserLoop loop{game, video, player};
    browserLoop = &loop;
    sdl::pageReady();
    emscripten_set_main_loop_arg(browserFrame, &loop, 0, 1);
#endif
    for (int shown = 0;;) {
        FrameMarks m;
        m.start = FrameClock::now();
        if (!video.pumpEvents(game) || quitSignal()) break;
        m.input = FrameClock::now();
        player.feed(game);
        game.frame();
        m.logic = FrameClock::now();
        drawFrame(game, video.canvas());
        m.drawn = FrameClock::now();
        video.present();
        m.presented = FrameClock::now();
        trace.add(game.frameCount(), game.screen(), m);
        if (++shown == opt.quitAfterFrames) break;
        video.pace();
    }
    closeTrace(trace);
    reportFrameCheck(checked);
    return quitSignal() ? stoppedStatus(quitSignal()) : 0;
}

}  // namespace kv

#ifdef __EMSCRIPTEN__
// The page's tests read the screen's elements from here, as --dump-state prints them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelvaro_dump_state() {
    static std::string text;
    if (!kv::browserLoop) return "";
    std::ostringstream out;
    out << "screen=" << kv::browserLoop->game.screen() << '\n';
    kv::browserLoop->game.state.dump(out);
    kv::browserLoop->game.dumpElements(out);
    text = out.str();
    return text.c_str();
}

// The mean time of one page frame (game frames, drawing and presenting) in ms
// since the last call; 0 before the first.
extern "C" EMSCRIPTEN_KEEPALIVE double kelvaro_frame_ms() {
    kv::BrowserLoop* l = kv::browserLoop;
    if (!l || l->frames == 0) return 0;
    const double mean = l->busyMs / l->frames;
    l->busyMs = 0;
    l->frames = 0;
    return mean;
}
#endif
