// A countdown on the trusted clock: when it ends and what to do on each tick before that and once
// at the end. The network manager keeps the running ones and ticks them once a second (the midnight
// countdown and the free-worm ad cooldown are two); any screen may add its own through AddTimer.
#pragma once

#include "framework/Scripts/Helper.h"

#include <functional>

namespace Zelmora::Game {

class EventTimer {
public:
    EventTimer() = default;
    EventTimer(DateTime endTime, std::function<void(TimeSpan)> onUpdate, std::function<void()> onComplete)
        : endTime(endTime), onUpdate(std::move(onUpdate)), onComplete(std::move(onComplete)) {}

    // `now` is the trusted time (NetworkManager::ZelmoraTime).
    TimeSpan GetTimeLeft(DateTime now) const;
    bool IsFinished(DateTime now) const;

    DateTime endTime{};
    std::function<void(TimeSpan)> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace Zelmora::Game
