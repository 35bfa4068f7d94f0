// The real program stopped by a signal, and played where no thread can be
// made: the win it saves is kept either way.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/running_program.h"

namespace kv {
namespace {

// The first level with this seed, solved; the win is saved in its 176th frame.
const char* const kWinFirstLevel =
    "--lang en --seed 5 --script 'wait 3; tap 290 640; wait 70; tap 153.2 842; wait 2; tap 243.2 842; wait 2; "
    "tap 63.25 842; wait 36000'";
const char* const kWinSaved = "[SAVE]\nCAT1=1\nscore=200\n";
// Only a safety net: a run that is stopped ends within milliseconds, one that is not runs for ten minutes.
constexpr auto kNoLongerThan = std::chrono::seconds(60);

// Names of the save writer's temporary files left in the folder.
std::vector<std::string> temporaries(const std::string& dir) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("save.ini.tmp", 0) == 0) left.push_back(name);
    }
    return left;
}

// A watch on a save folder, set before the program starts, that tells when
// it begins to write a save (its temporary file appears).
class SaveWatch {
public:
    explicit SaveWatch(const test::TempDir& dir) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (watch_ >= 0) inotify_add_watch(watch_, dir.path().c_str(), IN_CREATE);
    }
    ~SaveWatch() {
        if (watch_ >= 0) close(watch_);
    }
    // False if the program ended, or the safety net ran out, before it did.
    bool awaitSaveBegun(test::RunningProgram& program) const {
        const auto until = std::chrono::steady_clock::now() + kNoLongerThan;
        while (watch_ >= 0 && std::chrono::steady_clock::now() < until && program.running()) {
            pollfd p{watch_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            alignas(inotify_event) char buf[4096];
            const ssize_t n = read(watch_, buf, sizeof buf);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (e->len && std::string(e->name).rfind("save.ini.tmp", 0) == 0) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return false;
    }

private:
    int watch_;
};

// Quitting waits for the save being written, as closing the window does; the
// program tells it was stopped with 128 + the signal, as a shell would.
TEST(Signals, AQuitSignalInAWindowLetsTheWinsSaveFinishAndLeavesNoTemporaryFile) {
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        test::TempDir dir;
        const SaveWatch watch(dir);
        test::RunningProgram game("--save-dir " + dir.path() + " " + kWinFirstLevel,
                                  "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy;");
        ASSERT_TRUE(watch.awaitSaveBegun(game)) << strsignal(signal) << "\n" << game.output();
        game.signal(signal);
        EXPECT_EQ(game.finish(), 128 + signal) << strsignal(signal) << "\n" << game.output();
        EXPECT_EQ(test::fileText(dir.file("save.ini")), kWinSaved) << strsignal(signal);
        EXPECT_EQ(temporaries(dir.path()), std::vector<std::string>{}) << strsignal(signal);
    }
}

// A script run without a window stops at the next frame with the save written.
// Its screenshot and state would show a moment the script never chose: neither
// is written, and the run says why. A signal ignored when the program started
// stays ignored (a run under nohup outlives its terminal).
TEST(Signals, AQuitSignalStopsAHeadlessScriptWithItsSaveWrittenAndNoOutputs) {
    struct Case {
        const char* before;
        std::vector<int> sent;
        int stopping;
    } cases[] = {
        {"", {SIGTERM}, SIGTERM},
        {"", {SIGINT}, SIGINT},
        {"", {SIGHUP}, SIGHUP},
        {"trap '' HUP;", {SIGHUP, SIGTERM}, SIGTERM},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.before) + strsignal(c.stopping);
        test::TempDir dir;
        const SaveWatch watch(dir);
        test::RunningProgram game("--save-dir " + dir.path() + " " + kWinFirstLevel +
                                      " --realtime --dump-state --screenshot " + dir.file("shot.png"),
                                  c.before);
        ASSERT_TRUE(watch.awaitSaveBegun(game)) << name << "\n" << game.output();
        for (int signal : c.sent) game.signal(signal);
        EXPECT_EQ(game.finish(), 128 + c.stopping) << name << "\n" << game.output();
        const std::string out = game.output();
        const std::string told = std::string("kelvaro: stopped by SIG") + sigabbrev_np(c.stopping) +
                                 " before the script's end; no screenshot or state written\n";
        EXPECT_NE(out.find(told), std::string::npos) << name << "\n" << out;
        EXPECT_EQ(out.find("screen="), std::string::npos) << name << "\n" << out;
        EXPECT_FALSE(std::filesystem::exists(dir.file("shot.png"))) << name;
        EXPECT_EQ(test::fileText(dir.file("save.ini")), kWinSaved) << name;
        EXPECT_EQ(temporaries(dir.path()), std::vector<std::string>{}) << name;
    }
}

// Where no thread can be made, every worker gives way to the game's own
// thread or stays off, and says so: the game plays a win and saves it.
// A limit of one process is kept only for a user other than root, so root
// runs the program as nobody; LeakSanitizer cannot check without a thread.
TEST(NoThreads, TheGameStartsAndSavesAWinInAWindowAndWithout) {
    const std::string limited =
        std::string(geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") + "prlimit --nproc=1";
    const char* const kNoSaveThread = "kelvaro: cannot start the save writer's thread";
    struct Case {
        const char* name;
        std::string args;
        std::vector<const char*> told;
    } cases[] = {
        {"window",
         "--lang en --seed 5 --quit-after-frames 176 --script 'wait 3; tap 290 640; wait 70; tap 153.2 842; wait 2; "
         "tap 243.2 842; wait 2; tap 63.25 842'",
         {"kelvaro: cannot start the network thread", "kelvaro: cannot start the picture decoder's thread",
          "kelvaro: cannot open the sound on a thread of its own", kNoSaveThread}},
        {"headless",
         "--lang en --seed 5 --dump-state --script 'wait 3; tap 290 640; wait 70; tap 153.2 842; wait 2; "
         "tap 243.2 842; wait 2; tap 63.25 842; wait 120'",
         {"kelvaro: cannot start the network thread", kNoSaveThread, "Gcatlvl=1,0,0,0\n"}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        chmod(dir.path().c_str(), 0777);  // for nobody
        test::RunningProgram game(
            "--save-dir " + dir.path() + " " + c.args,
            "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0;", limited);
        EXPECT_EQ(game.finish(), 0) << c.name << "\n" << game.output();
        const std::string out = game.output();
        for (const char* line : c.told)
            EXPECT_NE(out.find(line), std::string::npos) << c.name << ": " << line << "\n" << out;
        EXPECT_EQ(out.find(kNoSaveThread), out.rfind(kNoSaveThread)) << c.name << ": told at every save\n" << out;
        EXPECT_EQ(test::fileText(dir.file("save.ini")), kWinSaved) << c.name;
    }
}

}  // namespace
}  // namespace kv
