// The win-time sequence's start.
#include "outreach/win_time_sequence.h"

#include "outreach/advertising_control.h"

namespace kv {

void startWinTimeSequence(Game& game) {
    if (auto* pub = game.first<AdvertisingControl>()) pub->startTimer(AdvertisingControl::kWinTime, 1);
}

}  // namespace kv
