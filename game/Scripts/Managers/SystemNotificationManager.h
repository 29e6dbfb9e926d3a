// Local reminders that bring an inactive player back: the hub's SystemNotification service. The
// start-up asks for the permission through Initialize and, after every completed start, replaces
// the two inactivity reminders (a day and three days ahead), each delay passed through
// AdjustTime so that no reminder fires during the night; a fire time in the quiet hours moves to
// 09:00.
//
// Titles and bodies are the localised texts of the keys "<name>Title" and "<name>Desc"; the hub
// points textForKey at the localisation service. Times are the device's local wall-clock time,
// read through localNow so a test can stand at any hour.
#pragma once

#include "engine/platform/LocalNotifications.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Zelmora::Game {

class SystemNotificationManager {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    // Reminders may fire from startHour:00 to endHour:00:59, local time.
    static constexpr int startHour = 9;
    static constexpr int endHour = 22;
    static constexpr const char* kLargeIcon = "GameLogo.png";

    explicit SystemNotificationManager(Engine::LocalNotifications& platform);

    // Asks for the permission (badge, sound and alert); answers whether it was given.
    Engine::Task<bool> Initialize();
    // Replaces the pending reminder of `type` with one that fires once after `seconds`; nothing
    // happens while notifications are not permitted.
    void ScheduleNotification(SystemNotificationType type, double seconds);
    void CancelScheduledNotification(SystemNotificationType type);
    // The delay to use instead of `intervalSeconds` so that the fire time avoids the quiet hours.
    double AdjustTime(double intervalSeconds) const;
    // The same moment when it is allowed, else 09:00 of the same morning or of the next day.
    // `minDeltaSeconds` is accepted for its callers and has no effect.
    static LocalTime ClampToAllowedTimeWindowPreservingMinimum(LocalTime target, double minDeltaSeconds = 0.0);
    static bool IsInQuietHours(LocalTime time);
    // The device's local time now.
    static LocalTime DeviceLocalTime();

    // The operating system has authorised notifications.
    bool IsEnabled = false;
    // Localised text of a key; answers the key itself until the hub sets it.
    std::function<std::string(std::string_view key)> textForKey;
    std::function<LocalTime()> localNow = DeviceLocalTime;

private:
    std::string Text(std::string_view key) const;

    Engine::LocalNotifications& platform;
};

}  // namespace Zelmora::Game
