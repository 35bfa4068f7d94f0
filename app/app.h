// The desktop program: reads its files, opens the window (or an off-screen
// surface) and runs the frame loop.
#pragma once

namespace kv {

// Returns the process exit code: 0 done, 1 could not start, 2 bad options,
// 128 + N stopped by signal N (SIGTERM, SIGINT, SIGHUP) with its save written.
int runApp(int argc, const char* const* argv);

}  // namespace kv
