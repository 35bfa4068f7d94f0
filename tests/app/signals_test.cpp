// The real program stopped by a signal, and played where no thread can be
// made: the win it saves is kept either way.
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"

extern char** environ;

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

// The program, started through the shell as `<before> exec <prefix> kelvaro <args>`,
// its output in a file of the folder. The quit signals start with their default
// effect whatever the test runner set, and a watch on the save folder tells when
// the program begins to write a save.
class Running {
public:
    Running(const test::TempDir& dir, const std::string& args, const std::string& before = "",
            const std::string& prefix = "")
        : output_(dir.file("output.txt")) {
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0) inotify_add_watch(watch_, dir.path().c_str(), IN_CREATE);
        const std::string command = before + " exec " + prefix + " " + KELVARO_BINARY + " --save-dir " + dir.path() +
                                    " " + args + " >" + output_ + " 2>&1";
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attr, &signals);
        for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, s);
        posix_spawnattr_setsigdefault(&attr, &signals);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, &attr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attr);
    }
    ~Running() {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (watch_ >= 0) close(watch_);
    }

    // Waits until the program creates the save writer's temporary file, that
    // is while it writes a save; false if it ended or never did.
    bool awaitSaveBegun() {
        const auto until = std::chrono::steady_clock::now() + kNoLongerThan;
        while (watch_ >= 0 && std::chrono::steady_clock::now() < until && !ended()) {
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

    void send(int signal) const {
        if (pid_ > 0) kill(pid_, signal);
    }

    // The exit status, -1 if a signal ended the program, -2 if it was still
    // running at the safety net's end (it is then killed).
    int finish() {
        const auto until = std::chrono::steady_clock::now() + kNoLongerThan;
        while (!ended() && std::chrono::steady_clock::now() < until) usleep(10000);
        if (!ended()) return -2;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    std::string output() const { return test::fileText(output_); }

private:
    bool ended() {
        if (status_ >= 0) return true;
        int st = 0;
        if (pid_ <= 0 || waitpid(pid_, &st, WNOHANG) != pid_) return pid_ <= 0;
        status_ = st;
        return true;
    }

    std::string output_;
    int watch_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
};

// Quitting waits for the save being written, as closing the window does; the
// program tells it was stopped with 128 + the signal, as a shell would.
TEST(Signals, AQuitSignalInAWindowLetsTheWinsSaveFinishAndLeavesNoTemporaryFile) {
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        test::TempDir dir;
        Running game(dir, kWinFirstLevel, "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy;");
        ASSERT_TRUE(game.awaitSaveBegun()) << strsignal(signal) << "\n" << game.output();
        game.send(signal);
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
        Running game(dir, std::string(kWinFirstLevel) + " --realtime --dump-state --screenshot " + dir.file("shot.png"),
                     c.before);
        ASSERT_TRUE(game.awaitSaveBegun()) << name << "\n" << game.output();
        for (int signal : c.sent) game.send(signal);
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
        Running game(dir, c.args,
                     "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0;",
                     limited);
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
