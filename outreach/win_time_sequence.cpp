// The win-time sequence. For now a solved board stays dimmed with its
// balloon; the advertising controller's timers take over here.
#include "outreach/win_time_sequence.h"

namespace kv {

void startWinTimeSequence(Game& game) { (void)game; }

}  // namespace kv
