// Local notifications for tests of the code that uses them: the permission answer and a schedule
// error are set by the test, the schedule lives in memory, and every request is recorded. The
// permission answer comes at the next frame, as from a system dialog; schedule requests answer at
// once.
#pragma once

#include "engine/platform/LocalNotifications.h"

#include <map>

namespace Zelmora::Engine {

class LocalNotificationsTestDouble : public LocalNotifications {
public:
    struct AuthorizationRequest {
        int options;
        bool explainFirst;
    };

    Task<NotificationAuthorizationStatus> RequestAuthorization(int options, bool explainFirst) override;
    NotificationAuthorizationStatus AuthorizationStatus() const override { return status; }
    Task<NotificationRequestResult> Schedule(LocalNotification notification) override;
    void Cancel(std::string_view id) override;
    std::vector<PendingNotification> Pending() const override;

    // The pending notification with this id, or null.
    const LocalNotification* Find(std::string_view id) const;

    NotificationAuthorizationStatus answer = NotificationAuthorizationStatus::Authorized;
    // Non-empty: schedule requests fail with this error.
    std::string scheduleError;

    std::vector<AuthorizationRequest> authorizationRequests;
    // Every request in order: "schedule <id>" or "cancel <id>".
    std::vector<std::string> calls;

private:
    NotificationAuthorizationStatus status = NotificationAuthorizationStatus::NotDetermined;
    std::map<std::string, PendingNotification, std::less<>> schedule;
};

}  // namespace Zelmora::Engine
