// The real program running in the background, for tests that act on it while
// it runs: send it a signal, wait for something it prints, or let it end.
#pragma once
#include <sys/types.h>

#include <string>

namespace kv::test {

class RunningProgram {
public:
    // Starts the program through the shell as `<before> exec <prefix> kelvaro <args>`:
    // before is shell code run first (variables, traps), prefix what the
    // program runs under (env, timeout, prlimit). The quit signals start with
    // their default effect and unblocked, whatever the test runner set, and
    // the program's standard output and error are read together.
    explicit RunningProgram(const std::string& args, const std::string& before = "", const std::string& prefix = "");
    // Kills a program still running.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Reads what it prints until that holds text; false if it ended first or
    // the safety net ran out.
    bool waitForOutput(const std::string& text);
    // Whether it still runs; reads what it printed meanwhile.
    bool running();
    void signal(int sig) const;
    // Waits for it to end: its exit status, -1 if a signal ended it, -2 if it
    // still ran when the safety net ran out (it is then killed).
    int finish();
    // What it printed so far.
    const std::string& output() const { return output_; }

private:
    // Reads what is there within timeoutMs; false if nothing came.
    bool readAvailable(int timeoutMs);
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;  // waitpid's, once it ended
    std::string output_;
};

}  // namespace kv::test
