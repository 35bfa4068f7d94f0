// The background program.
#include "support/running_program.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

// Starts a program through the shell and collects what it prints through one pipe. The waiting
// methods keep draining that pipe through readAvailable, so a chatty program does not stall on a
// full one. running() reaps the process once and keeps its status, after which signals are no
// longer sent to that process number.
extern char** environ;

namespace kv::test {

namespace {
// Only a safety net: a program that is told to stop ends within milliseconds.
constexpr auto kNoLongerThan = std::chrono::seconds(60);
}  // namespace

RunningProgram::RunningProgram(const std::string& args, const std::string& before, const std::string& prefix) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // exec replaces the shell, so pid_ names what is run and signals do not stop at the shell.
    const std::string command = before + " exec " + prefix + " " + KELVARO_BINARY + " " + args + " 2>&1";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fds[1], 1);
    posix_spawn_file_actions_addclose(&files, fds[0]);
    posix_spawn_file_actions_addclose(&files, fds[1]);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t signals;
    sigemptyset(&signals);
    // The attribute copies the set, so the same variable can be filled again for the defaults.
    posix_spawnattr_setsigmask(&attr, &signals);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, s);
    posix_spawnattr_setsigdefault(&attr, &signals);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    if (posix_spawn(&pid_, "/bin/sh", &files, &attr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    ::close(fds[1]);
    // With the parent's write end closed, a read reports the end once the writers are gone.
    out_ = fds[0];
}

RunningProgram::~RunningProgram() {
    if (running()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

// Closing at the end of output also returns true; the call after that returns false.
bool RunningProgram::readAvailable(int timeoutMs) {
    if (out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    if (n > 0) {
        output_.append(buf, static_cast<std::size_t>(n));
    } else {
        ::close(out_);  // the end of what it prints
        out_ = -1;
    }
    return true;
}

bool RunningProgram::running() {
    readAvailable(0);
    if (status_ >= 0 || pid_ <= 0) return false;
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) != pid_) return true;
    status_ = st;
    return false;
}

bool RunningProgram::waitForOutput(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + kNoLongerThan;
    while (output_.find(text) == std::string::npos) {
        // An ended program may have left text in the pipe, so giving up early also requires the
        // pipe to be closed.
        if (std::chrono::steady_clock::now() > until || (!running() && out_ < 0)) return false;
        readAvailable(20);
    }
    return true;
}

void RunningProgram::signal(int sig) const {
    if (pid_ > 0 && status_ < 0) ::kill(pid_, sig);
}

int RunningProgram::finish() {
    const auto until = std::chrono::steady_clock::now() + kNoLongerThan;
    while (running() && std::chrono::steady_clock::now() < until) readAvailable(10);
    if (running()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // The process is reaped, so the destructor must not wait for or signal this number again.
        pid_ = -1;
        return -2;
    }
    while (readAvailable(100)) {  // what is left in the pipe
    }
    if (pid_ <= 0) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

}  // namespace kv::test
