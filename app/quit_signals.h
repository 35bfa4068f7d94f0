// Quitting on a signal. SIGTERM, SIGINT and SIGHUP (the terminal that started
// the game closed) end the frame loop as closing the window does, with a
// window and without, so that the last save is written before the program ends.
#pragma once

namespace kv {

// Catches the quit signals, except one that was ignored when the program
// started (a run under nohup keeps ignoring SIGHUP). The first one caught
// asks the loop to end; any after it ends the program at once, so that a
// quit that hangs can still be stopped.
void catchQuitSignals();

// The signal that asked the program to quit, or 0 while none has.
int quitSignal();

// "SIGTERM", "SIGINT" or "SIGHUP".
const char* quitSignalName(int signal);

// What the program exits with when a signal stopped it: 128 + the signal's
// number, as a shell reports a program that the signal ended.
inline int stoppedStatus(int signal) { return 128 + signal; }

}  // namespace kv
