/*
 * Compares the end time with the caller's clock; past it, the time left is negative.
 */
#include "game/Scripts/Time/EventTimer.h"

namespace Zelmora::Game {

TimeSpan EventTimer::GetTimeLeft(DateTime now) const { return endTime - now; }

bool EventTimer::IsFinished(DateTime now) const { return now >= endTime; }

}  // namespace Zelmora::Game
