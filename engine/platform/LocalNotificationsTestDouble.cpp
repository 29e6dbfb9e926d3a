/*
 * Records requests as text and keeps the schedule in a map keyed by id, so a test can compare what
 * was asked with what is pending. A permission answer becomes the status one frame later, while
 * Schedule and Cancel act before they return. Scheduling does not look at the permission.
 */
#include "engine/platform/LocalNotificationsTestDouble.h"

#include "engine/task/TaskScheduler.h"

namespace Zelmora::Engine {

Task<NotificationAuthorizationStatus> LocalNotificationsTestDouble::RequestAuthorization(int options, bool explainFirst) {
    authorizationRequests.push_back({options, explainFirst});
    // Read before the wait, so changing answer during that frame affects only later requests.
    const NotificationAuthorizationStatus given = answer;
    co_await NextFrame();
    status = given;
    co_return given;
}

Task<NotificationRequestResult> LocalNotificationsTestDouble::Schedule(LocalNotification notification) {
    calls.push_back("schedule " + notification.id);
    // A failed request is still recorded, and an entry already pending under this id stays.
    if (!scheduleError.empty()) return FromResult(NotificationRequestResult{scheduleError});
    const auto fire = std::chrono::system_clock::now() +
                      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(notification.intervalSeconds));
    // Copied because notification is moved below; a repeated id replaces the earlier entry.
    const std::string id = notification.id;
    schedule.insert_or_assign(id, PendingNotification{std::move(notification), fire});
    return FromResult(NotificationRequestResult{});
}

void LocalNotificationsTestDouble::Cancel(std::string_view id) {
    calls.push_back("cancel " + std::string(id));
    if (const auto it = schedule.find(id); it != schedule.end()) schedule.erase(it);
}

std::vector<PendingNotification> LocalNotificationsTestDouble::Pending() const {
    std::vector<PendingNotification> list;
    for (const auto& [id, p] : schedule) list.push_back(p);
    return list;
}

const LocalNotification* LocalNotificationsTestDouble::Find(std::string_view id) const {
    const auto it = schedule.find(id);
    return it == schedule.end() ? nullptr : &it->second.notification;
}

}  // namespace Zelmora::Engine
