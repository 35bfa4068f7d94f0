// The desktop program's start-up and frame loop.
#include "app/app.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "app/app_assets.h"
#include "app/options.h"
#include "app/program_device.h"
#include "core/game.h"
#include "game/assembly.h"
#include "game/game_data.h"
#include "outreach/control_pub.h"
#include "platform/desktop_ads.h"
#include "platform/headless/silent_audio.h"
#include "platform/script.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/system_device.h"
#include "platform/sdl/video.h"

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

// Output that cannot be written (a full disk, a closed pipe) is a failure, not a success.
int flushOutput(int status) {
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << "kelvaro: cannot write the standard output\n";
    return 1;
}
}  // namespace

int runApp(int argc, const char* const* argv) {
    Options opt;
    std::string error;
    if (!parseOptions(argc, argv, opt, error)) {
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
    // Tools and tests need no display and no sound card.
    if (opt.headless()) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    std::string saveDir = opt.saveDir;
    if (!saveDir.empty()) {
        if (saveDir.back() != '/') saveDir += '/';
        if (!sdl::makeFolders(saveDir)) {
            std::cerr << "kelvaro: cannot use " << opt.saveDir << " as the save folder\n";
            return 2;
        }
    } else {
        saveDir = sdl::preferencePath();
        if (saveDir.empty()) saveDir = "./";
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

    SilentAudio silent;
    sdl::Mixer mixer;
    Audio* audio = &silent;
    if (!opt.headless()) {
        error = mixer.open(data.root + "/assets/sounds", gameSounds(), kMusic);
        if (!error.empty()) std::cerr << "kelvaro: playing without sound: " << error << '\n';
        audio = &mixer;
    }

    sdl::CurlHttp http;
    // Settings from the command line apply before the game and its services start.
    OutreachSettings settings;
    for (const auto& [name, value] : opt.settings) settings.set(name, value);
    DesktopAds adService(ads::kConsentUpdated, settings.desktopConsent, ads::kStartConsent);
    IniStore save(saveDir + "save.ini");
    // The player is not interrupted; whoever runs the program learns why progress is not kept.
    save.onFailure([](const std::string& why) { std::cerr << "kelvaro: " << why << '\n'; });
    Services services;
    services.audio = audio;
    services.device = &device;
    services.http = &http;
    services.ads = &adService;
    services.save = &save;
    services.sprites = &data.sprites;

    Game game(services, data.content);
    assemble(game);
    game.seed = opt.seed;
    game.settings = settings;
    game.start();

    std::vector<ScriptStep> steps;
    parseScript(opt.script, steps, error);
    ScriptPlayer player(steps);

    if (opt.headless()) {
        // Without a script, a few frames bring the game past start-up to the home screen.
        if (steps.empty())
            for (int i = 0; i < 3; ++i) game.frame();
        // In real time a script sees network replies arrive as a player would.
        Pacer pacer;
        while (player.feed(game)) {
            game.frame();
            if (opt.realtime) pacer.wait();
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
            game.g.dump(std::cout);
            game.dumpElements(std::cout);
        }
        return flushOutput(status);
    }

    while (video.pumpEvents(game)) {
        player.feed(game);
        game.frame();
        drawFrame(game, video.canvas());
        video.present();
        video.pace();
    }
    return 0;
}

}  // namespace kv
