// Local notifications on a desktop. Permission is granted unless a setting refuses it; the
// schedule is kept in an SQLite file in the folder it is given (the player's folder in the game),
// so pending notifications survive restarts exactly as the system's own schedule does. The
// application creates one at start-up, hands it to the notification manager and calls Poll once
// per frame.
//
// A desktop has no notification centre of ours: a notification whose time has come is written to
// the log and raised as Delivered at the next Poll, then leaves the schedule. One that fell due
// while the game was closed is delivered at the first Poll of the next run. Nothing pops up over
// the game (a message box would stop the frame loop until it is closed).
#pragma once

#include "engine/platform/LocalNotifications.h"

#include <filesystem>
#include <functional>
#include <map>

struct sqlite3;

namespace Zelmora::Engine {

class LocalNotificationsDesktop : public LocalNotifications {
public:
    static constexpr const char* kDatabaseFile = "services.db";

    struct Options {
        // False: the player refuses notifications.
        bool grantPermission = true;
        // The wall clock; tests move it to make notifications due.
        std::function<std::chrono::system_clock::time_point()> now;
    };

    explicit LocalNotificationsDesktop(const std::filesystem::path& folder);
    LocalNotificationsDesktop(const std::filesystem::path& folder, Options options);
    ~LocalNotificationsDesktop() override;
    LocalNotificationsDesktop(const LocalNotificationsDesktop&) = delete;
    LocalNotificationsDesktop& operator=(const LocalNotificationsDesktop&) = delete;

    // False when the schedule could not be opened; scheduling then fails with a reason.
    bool IsOpen() const { return db != nullptr; }

    Task<NotificationAuthorizationStatus> RequestAuthorization(int options, bool explainFirst) override;
    NotificationAuthorizationStatus AuthorizationStatus() const override { return status; }
    Task<NotificationRequestResult> Schedule(LocalNotification notification) override;
    void Cancel(std::string_view id) override;
    std::vector<PendingNotification> Pending() const override;

    // Delivers the notifications whose time has come.
    void Poll();

private:
    std::chrono::system_clock::time_point Now() const;
    void Load();
    bool Remove(const std::string& id);

    Options settings;
    sqlite3* db = nullptr;
    NotificationAuthorizationStatus status = NotificationAuthorizationStatus::NotDetermined;
    // The schedule as on the disk, by id, so Poll reads no file.
    std::map<std::string, PendingNotification, std::less<>> pending;
};

}  // namespace Zelmora::Engine
