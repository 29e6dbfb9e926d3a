/*
 * Checks how reminders are timed, permitted, sent and kept. Most tests run a manager on a scripted
 * platform: the test sets the platform's answer and the manager's local clock, calls the manager,
 * then reads back what reached the platform and the log. Initialize has to succeed before
 * ScheduleNotification reaches the platform at all, so tests that schedule ask for permission
 * first. The last test uses the desktop implementation and a real folder instead, to see the
 * reminders survive a restart.
 */
#include "tests/engine/platform/GameServicesFrames.h"
#include "tests/engine/platform/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/LocalNotificationsDesktop.h"
#include "engine/platform/LocalNotificationsTestDouble.h"
#include "game/Scripts/Managers/SystemNotificationManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Zelmora::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::NotificationAuthorizationStatus;
using Engine::Testing::Await;
using LocalTime = SystemNotificationManager::LocalTime;
using namespace std::chrono;

LocalTime At(year_month_day day, int hour, int minute, int second = 0) {
    // Local time carries no zone, so a day here is exactly 24 hours: 10:00 plus 86400 seconds is
    // 10:00 on the next date, with no daylight-saving shift.
    return LocalTime(local_days(day) + hours(hour) + minutes(minute) + seconds(second));
}

constexpr year_month_day kDay = 2024y / March / 14d;

// A manager on the scripted platform, standing at a moment the test picks.
class SystemNotificationManagerTest : public Engine::Testing::FrameTest {
protected:
    // Freezes the manager's clock until the next call. The moment is captured by value because the
    // manager keeps the function after this one returns.
    void StandAt(LocalTime now) {
        manager.localNow = [now] { return now; };
    }
    // The answer must be set before Initialize, which is what asks for it. Returns Initialize's
    // result: whether reminders are enabled.
    bool Permit(NotificationAuthorizationStatus answer = NotificationAuthorizationStatus::Authorized) {
        platform.answer = answer;
        return Await(manager.Initialize());
    }

    // Declared before the manager, which is built on it and goes on using it: members are
    // constructed in this order and destroyed in reverse.
    Engine::LocalNotificationsTestDouble platform;
    SystemNotificationManager manager{platform};
    LogCapture log;
};

TEST_F(SystemNotificationManagerTest, RemindersAvoidTheQuietHours) {
    // Wanted and delay are seconds from start; fires is the local moment that the delay must lead
    // to.
    struct Case {
        const char* what;
        LocalTime start;
        double wanted;
        double delay;
        LocalTime fires;
    };
    // From 23:30 a day leads to 23:30 on the 15th, which is quiet, so the reminder moves on to
    // 09:00 on the 16th: 24 + 9.5 = 33.5 hours. From 05:00 the target is 05:00 on the 15th and
    // only moves to 09:00 that same day: 24 + 4 = 28 hours.
    const Case cases[] = {
        {"10:00, a day", At(kDay, 10, 0), 86400, 86400, At(2024y / March / 15d, 10, 0)},
        {"10:00, three days", At(kDay, 10, 0), 259200, 259200, At(2024y / March / 17d, 10, 0)},
        {"23:30, a day: 09:00 of the day after", At(kDay, 23, 30), 86400, 33.5 * 3600, At(2024y / March / 16d, 9, 0)},
        {"05:00, a day: 09:00 of that day", At(kDay, 5, 0), 86400, 28 * 3600, At(2024y / March / 15d, 9, 0)},
        {"22:00:30 stays", At(kDay, 22, 0, 30), 86400, 86400, At(2024y / March / 15d, 22, 0, 30)},
        {"23:30 on the last day of the year", At(2024y / December / 31d, 23, 30), 86400, 33.5 * 3600, At(2025y / January / 2d, 9, 0)},
        {"a moment in the past is not a negative delay", At(kDay, 12, 0), -7200, 0, At(kDay, 12, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandAt(c.start);
        const double delay = manager.AdjustTime(c.wanted);
        EXPECT_DOUBLE_EQ(delay, c.delay);
        // The delay is a fractional count of seconds, so it is rounded to whole milliseconds
        // before it is added to the start. Comparing moments also checks the date, across the end
        // of a month or year too.
        EXPECT_EQ(c.start + round<milliseconds>(duration<double>(delay)), c.fires);
    }
}

TEST_F(SystemNotificationManagerTest, QuietHoursEndAtNineAndBeginAfterTheMinuteOfTen) {
    struct Case {
        int hour, minute, second;
        bool quiet;
    };
    // The evening limit looks at whole minutes: 22:00:59 is still allowed and 22:01:00 is not. The
    // morning limit is exact: 08:59:59 is quiet, 09:00:00 is not.
    const Case cases[] = {{0, 0, 0, true},    {8, 59, 59, true}, {9, 0, 0, false},   {15, 30, 0, false},
                          {22, 0, 0, false},  {22, 0, 59, false}, {22, 1, 0, true},  {23, 59, 59, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        const LocalTime t = At(kDay, c.hour, c.minute, c.second);
        EXPECT_EQ(SystemNotificationManager::IsInQuietHours(t), c.quiet);
        const LocalTime clamped = SystemNotificationManager::ClampToAllowedTimeWindowPreservingMinimum(t, 3600);
        // An allowed moment comes back unchanged. A quiet one moves forward to 09:00, on the same
        // date before nine in the morning and on the next date late in the evening.
        if (!c.quiet) EXPECT_EQ(clamped, t);
        else EXPECT_EQ(clamped, At(c.hour < 9 ? kDay : 2024y / March / 15d, 9, 0));
    }
}

TEST_F(SystemNotificationManagerTest, PermissionAsksForBadgeSoundAndAlertAndDecidesWhetherRemindersAreSent) {
    struct Case {
        NotificationAuthorizationStatus answer;
        const char* statusName;
        bool enabled;
    };
    const Case cases[] = {{NotificationAuthorizationStatus::Authorized, "Authorized", true},
                          {NotificationAuthorizationStatus::Denied, "Denied", false},
                          {NotificationAuthorizationStatus::NotDetermined, "NotDetermined", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusName);
        // Each case has its own platform and manager, not the fixture's, so the counts below start
        // from zero.
        Engine::LocalNotificationsTestDouble os;
        SystemNotificationManager m(os);
        os.answer = c.answer;
        // A fresh capture per case, so a status line logged by an earlier case cannot satisfy this
        // one.
        LogCapture captured;
        EXPECT_EQ(Await(m.Initialize()), c.enabled);
        EXPECT_EQ(m.IsEnabled, c.enabled);
        ASSERT_EQ(os.authorizationRequests.size(), 1u);
        EXPECT_EQ(os.authorizationRequests[0].options, 7);
        EXPECT_TRUE(os.authorizationRequests[0].explainFirst);
        EXPECT_TRUE(captured.Contains("Request for access finished.", LogLevel::Info));
        EXPECT_TRUE(captured.Contains(std::string("Notification access status: ") + c.statusName, LogLevel::Info));

        m.ScheduleNotification(SystemNotificationType::Inactivity24, 86400);
        // Two calls are the cancel and the schedule of one reminder. Without permission not even
        // the cancel is sent.
        EXPECT_EQ(os.calls.size(), c.enabled ? 2u : 0u);
    }
}

TEST_F(SystemNotificationManagerTest, SchedulingReplacesThePendingReminderWithItsLocalisedTexts) {
    Permit();
    // Replaces the text lookup with one that echoes its key, so the title and body below show
    // which keys were asked for: the type's name followed by Title or Desc.
    manager.textForKey = [](std::string_view key) { return "text of " + std::string(key); };
    manager.ScheduleNotification(SystemNotificationType::Inactivity72, 1234.5);
    // A different interval from the first call, so the 99 found below proves that the later
    // request won.
    manager.ScheduleNotification(SystemNotificationType::Inactivity72, 99);
    // The cancel comes before every schedule, even the first, when nothing is pending yet.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"cancel Inactivity72", "schedule Inactivity72", "cancel Inactivity72",
                                                        "schedule Inactivity72"}));
    const Engine::LocalNotification* n = platform.Find("Inactivity72");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->title, "text of Inactivity72Title");
    EXPECT_EQ(n->body, "text of Inactivity72Desc");
    EXPECT_EQ(n->largeIcon, "GameLogo.png");
    EXPECT_DOUBLE_EQ(n->intervalSeconds, 99);
    EXPECT_EQ(platform.Pending().size(), 1u);
    EXPECT_TRUE(log.Contains("Request to schedule notification finished successfully.", LogLevel::Info));

    manager.CancelScheduledNotification(SystemNotificationType::Inactivity72);
    EXPECT_EQ(platform.Find("Inactivity72"), nullptr);
}

TEST_F(SystemNotificationManagerTest, WithoutALocalisationTheKeysStandInAndFailuresAreLogged) {
    Permit();
    platform.scheduleError = "Too many pending";
    manager.ScheduleNotification(SystemNotificationType::Inactivity24, 60);
    EXPECT_TRUE(log.Contains("Request to schedule notification failed with error. Error: Too many pending", LogLevel::Warning));

    platform.scheduleError.clear();
    // A failed request does not block later ones: the same reminder goes through once the scripted
    // error is gone.
    manager.ScheduleNotification(SystemNotificationType::Inactivity24, 60);
    ASSERT_NE(platform.Find("Inactivity24"), nullptr);
    EXPECT_EQ(platform.Find("Inactivity24")->title, "Inactivity24Title");
}

// The start-up's two reminders on the desktop stand-in, started at 23:30: after a restart both
// are still pending, each moved out of the night.
TEST(SystemNotificationsOnDesktop, TheStartUpRemindersArePendingAfterARestartAtTheirAdjustedTimes) {
    // A plain TEST has no fixture to do this, so the shared scheduler is reset here and again at
    // the end.
    Engine::TaskScheduler::Reset();
    Engine::Testing::TempFolder folder;
    // Two clocks are at work: the manager's localNow decides how long the delay is, and this fixed
    // one is what the platform adds it to. They need not agree, and as this one stands still no
    // time passes during the restart.
    const auto wallClock = system_clock::time_point(seconds(1'710'000'000));
    Engine::LocalNotificationsDesktop::Options options{true, [wallClock] { return wallClock; }};
    double delay24 = 0;
    double delay72 = 0;
    {
        // Both objects end with this block, so whatever the reopened instance finds can only have
        // come from the folder.
        Engine::LocalNotificationsDesktop os(folder.Path(), options);
        SystemNotificationManager m(os);
        m.localNow = [] { return At(kDay, 23, 30); };
        ASSERT_TRUE(Await(m.Initialize()));
        for (int start = 0; start < 2; ++start) {  // every start replaces both
            delay24 = m.AdjustTime(86400);
            delay72 = m.AdjustTime(259200);
            m.ScheduleNotification(SystemNotificationType::Inactivity24, delay24);
            m.ScheduleNotification(SystemNotificationType::Inactivity72, delay72);
        }
    }
    Engine::LocalNotificationsDesktop reopened(folder.Path(), options);
    const auto pending = reopened.Pending();
    // Two rounds of scheduling leave two reminders, not four.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.id, "Inactivity24");
    EXPECT_EQ(pending[0].fireTime, wallClock + hours(33) + minutes(30));
    EXPECT_EQ(pending[1].notification.id, "Inactivity72");
    // Three days from 23:30 is 23:30 again, so 9.5 hours are added to the 72, which makes 81.5.
    EXPECT_EQ(pending[1].fireTime, wallClock + hours(72 + 9) + minutes(30));
    EXPECT_DOUBLE_EQ(delay72, (72 + 9.5) * 3600);
    Engine::TaskScheduler::Reset();
}

}  // namespace
}  // namespace Zelmora::Game
