// The quit signals' handler: it only records the signal, for the frame loop to see.
#include "app/quit_signals.h"

#include <signal.h>

#include <atomic>

namespace kv {

namespace {
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free flag");
bool handled[sizeof kQuitSignals / sizeof kQuitSignals[0]];

extern "C" void onQuitSignal(int signal) {
    int none = 0;
    caught.compare_exchange_strong(none, signal);
    // From now on a quit signal has its default effect: the program ends at once.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    for (std::size_t i = 0; i < sizeof kQuitSignals / sizeof kQuitSignals[0]; ++i)
        if (handled[i]) sigaction(kQuitSignals[i], &plain, nullptr);
}
}  // namespace

void catchQuitSignals() {
    struct sigaction quit {};
    quit.sa_handler = onQuitSignal;
    quit.sa_flags = SA_RESTART;  // the file work under way goes on undisturbed
    sigemptyset(&quit.sa_mask);
    for (int s : kQuitSignals) sigaddset(&quit.sa_mask, s);
    for (std::size_t i = 0; i < sizeof kQuitSignals / sizeof kQuitSignals[0]; ++i) {
        struct sigaction was {};
        if (sigaction(kQuitSignals[i], nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        handled[i] = true;
        sigaction(kQuitSignals[i], &quit, nullptr);
    }
}

int quitSignal() { return caught.load(); }

const char* quitSignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace kv
