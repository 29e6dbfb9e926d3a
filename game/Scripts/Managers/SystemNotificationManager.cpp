/*
 * Keeps one pending reminder per type and works out delays that avoid the quiet hours. The type's
 * name ties the steps together: it identifies the notification for scheduling and cancelling, and
 * it prefixes the text keys. Initialize has to end with permission granted before
 * ScheduleNotification does anything. ScheduleNotification uses its delay as given, so callers
 * pass it through AdjustTime themselves.
 */
#include "game/Scripts/Managers/SystemNotificationManager.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace Zelmora::Game {

using Engine::Log;
using Engine::Task;
using namespace std::chrono;

namespace {

// Takes the notification by value because the task is forgotten by its caller and may still run
// after ScheduleNotification has returned.
Task<> Send(Engine::LocalNotifications& platform, Engine::LocalNotification notification) {
    const Engine::NotificationRequestResult result = co_await platform.Schedule(std::move(notification));
    if (result.Succeeded()) Log::Info("Request to schedule notification finished successfully.");
    else Log::Warning("Request to schedule notification failed with error. Error: {}", result.error);
}

}  // namespace

SystemNotificationManager::SystemNotificationManager(Engine::LocalNotifications& platform) : platform(platform) {}

Task<bool> SystemNotificationManager::Initialize() {
    const int options = Engine::kNotificationBadge | Engine::kNotificationSound | Engine::kNotificationAlert;
    const Engine::NotificationAuthorizationStatus status = co_await platform.RequestAuthorization(options, true);
    Log::Info("Request for access finished.");
    Log::Info("Notification access status: {}", Engine::ToString(status));
    IsEnabled = status == Engine::NotificationAuthorizationStatus::Authorized;
    co_return IsEnabled;
}

std::string SystemNotificationManager::Text(std::string_view key) const { return textForKey ? textForKey(key) : std::string(key); }

void SystemNotificationManager::ScheduleNotification(SystemNotificationType type, double seconds) {
    if (!IsEnabled) return;
    // Cancelled under the same name, so a repeated call replaces the reminder instead of adding
    // another.
    CancelScheduledNotification(type);
    const std::string_view name = ToString(type);
    Engine::LocalNotification notification{std::string(name), Text(fmt::format("{0}Title", name)), Text(fmt::format("{0}Desc", name)),
                                           kLargeIcon, seconds};
    Send(platform, std::move(notification)).Forget();
}

void SystemNotificationManager::CancelScheduledNotification(SystemNotificationType type) { platform.Cancel(ToString(type)); }

double SystemNotificationManager::AdjustTime(double intervalSeconds) const {
    // Read once, so the target and the returned delay share one starting point. At 21:00 a delay
    // of 7200 seconds gives 23:00, which moves to 09:00 the next day, and the answer is 43200.
    const LocalTime now = localNow();
    const LocalTime wanted = now + round<milliseconds>(duration<double>(intervalSeconds));
    const LocalTime target = ClampToAllowedTimeWindowPreservingMinimum(wanted);
    return std::max(0.0, duration<double>(target - now).count());
}

SystemNotificationManager::LocalTime SystemNotificationManager::ClampToAllowedTimeWindowPreservingMinimum(LocalTime target, double) {
    if (!IsInQuietHours(target)) return target;
    const local_days day = floor<days>(target);
    // Quiet time lies either before the start hour or late in the evening: 03:30 moves to 09:00
    // the same day, 23:10 to 09:00 the day after.
    if (floor<hours>(target - day) < hours(startHour)) return day + hours(startHour);
    return day + days(1) + hours(startHour);
}

bool SystemNotificationManager::IsInQuietHours(LocalTime time) {
    const hh_mm_ss<milliseconds> clock(time - floor<days>(time));
    const auto hour = clock.hours().count();
    // The whole minute 22:00 is still allowed; 22:01 is the first quiet one.
    return hour < startHour || hour > endHour || (hour == endHour && clock.minutes().count() > 0);
}

SystemNotificationManager::LocalTime SystemNotificationManager::DeviceLocalTime() {
    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // std::tm counts years from 1900 and months from 0, so 125 and 0 stand for January 2025.
    const local_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                         static_cast<unsigned>(local.tm_mday)};
    // std::tm stops at whole seconds, so the milliseconds come from the system clock.
    const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return day + hours(local.tm_hour) + minutes(local.tm_min) + std::chrono::seconds(local.tm_sec) + fraction;
}

}  // namespace Zelmora::Game
