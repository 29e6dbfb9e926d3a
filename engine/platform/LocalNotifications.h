// The operating system's local notifications as the game sees them: asking the player's
// permission, and scheduling and cancelling one-shot notifications by id. The notification
// manager of the game is its only caller; ids, titles and bodies are plain texts here.
//
// The schedule outlives the run: a notification scheduled today is still pending at the next
// start unless it fired or was cancelled. Answers come through the tasks the calls return, on the
// main thread.
#pragma once

#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

enum class NotificationAuthorizationStatus { NotDetermined, Denied, Authorized };

std::string_view ToString(NotificationAuthorizationStatus status);

// What a notification may do once permitted; combined as a bit set (all three: 7).
enum NotificationOptions : int { kNotificationBadge = 1, kNotificationSound = 2, kNotificationAlert = 4 };

struct LocalNotification {
    std::string id;
    std::string title;
    std::string body;
    // Picture shown beside the text where the system has room for one; may be empty.
    std::string largeIcon;
    // Fires once, this many seconds after it was scheduled.
    double intervalSeconds = 0.0;
};

struct PendingNotification {
    LocalNotification notification;
    std::chrono::system_clock::time_point fireTime;
};

// The outcome of a schedule request: empty error on success.
struct NotificationRequestResult {
    std::string error;
    bool Succeeded() const { return error.empty(); }
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Asks the player (once; later requests answer the stored decision). `options` is a set of
    // NotificationOptions; `explainFirst` allows the system's own explanation before the question.
    virtual Task<NotificationAuthorizationStatus> RequestAuthorization(int options, bool explainFirst) = 0;
    virtual NotificationAuthorizationStatus AuthorizationStatus() const = 0;
    // Schedules the notification; one with the same id that is still pending is replaced.
    virtual Task<NotificationRequestResult> Schedule(LocalNotification notification) = 0;
    // Cancels the pending notification with this id; an unknown id changes nothing.
    virtual void Cancel(std::string_view id) = 0;
    virtual std::vector<PendingNotification> Pending() const = 0;

    // A pending notification reached its time and was shown to the player.
    Event<LocalNotification> Delivered;
};

}  // namespace Zelmora::Engine
