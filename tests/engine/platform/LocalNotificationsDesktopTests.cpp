/*
 * Checks that the desktop notification schedule keeps its entries on disk, refuses bad requests
 * with a reason and delivers what has fallen due when polled. The tests reach it through Open,
 * which builds an instance over the fixture's folder and waits for authorization; opening again
 * over the same folder stands for a restart. Time is the fixture's now, read through a callback,
 * so a test adds to it and then calls Poll. Schedule answers through a task, hence the Await
 * around it.
 */
#include "GameServicesFrames.h"
#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/LocalNotificationsDesktop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Zelmora::Engine {
namespace {

using Testing::Await;
using Testing::Frame;
using Testing::TempFolder;
using namespace std::chrono_literals;
using SystemTime = std::chrono::system_clock::time_point;

// A schedule in a temporary folder, with a wall clock the test moves by hand.
class LocalNotificationsDesktopTest : public Testing::FrameTest {
protected:
    // The clock callback reads now through this, so a later change reaches instances already open,
    // and none may outlive the fixture. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::unique_ptr<LocalNotificationsDesktop> Open(bool grant = true) {
        auto n = std::make_unique<LocalNotificationsDesktop>(temp.Path(), LocalNotificationsDesktop::Options{grant, [this] { return now; }});
        EXPECT_TRUE(n->IsOpen());
        const auto status = Await(n->RequestAuthorization(kNotificationBadge | kNotificationSound | kNotificationAlert, true));
        EXPECT_EQ(status, grant ? NotificationAuthorizationStatus::Authorized : NotificationAuthorizationStatus::Denied);
        return n;
    }
    static LocalNotification Reminder(const std::string& id, double seconds) { return {id, id + " title", id + " body", "GameLogo.png", seconds}; }

    TempFolder temp;
    SystemTime now = SystemTime(1'700'000'000s);
};

TEST_F(LocalNotificationsDesktopTest, TheScheduleAndItsCancellationsSurviveARestart) {
    {
        const auto n = Open();
        ASSERT_TRUE(Await(n->Schedule(Reminder("Inactivity24", 86400))).Succeeded());
        ASSERT_TRUE(Await(n->Schedule(Reminder("Inactivity72", 259200))).Succeeded());
        ASSERT_TRUE(Await(n->Schedule(Reminder("Lunch", 600))).Succeeded());
        n->Cancel("Lunch");
        n->Cancel("NeverScheduled");
    }
    now += 1h;  // the restart happens later; fire times stay where they were set
    {
        const auto n = Open();
        const auto pending = n->Pending();
        ASSERT_EQ(pending.size(), 2u);
        EXPECT_EQ(pending[0].notification.id, "Inactivity24");
        EXPECT_EQ(pending[0].notification.title, "Inactivity24 title");
        EXPECT_EQ(pending[0].notification.body, "Inactivity24 body");
        EXPECT_EQ(pending[0].notification.largeIcon, "GameLogo.png");
        // Had the interval been stored instead of the moment, the hour before the restart would
        // make this 25 hours.
        EXPECT_EQ(pending[0].fireTime, SystemTime(1'700'000'000s) + 24h);
        EXPECT_EQ(pending[1].fireTime, SystemTime(1'700'000'000s) + 72h);
        n->Cancel("Inactivity72");
    }
    EXPECT_EQ(Open()->Pending().size(), 1u);
}

TEST_F(LocalNotificationsDesktopTest, SchedulingTheSameIdAgainReplacesIt) {
    const auto n = Open();
    ASSERT_TRUE(Await(n->Schedule(Reminder("Inactivity24", 100))).Succeeded());
    now += 50s;
    // The clock is 50 s on, so the replacement fires 50 + 100 = 150 s after the start.
    ASSERT_TRUE(Await(n->Schedule(Reminder("Inactivity24", 100))).Succeeded());
    // The first instance is still open, so this finds the replacement only if it was written out
    // before that instance closed.
    const auto reopened = Open();
    const auto pending = reopened->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].fireTime, SystemTime(1'700'000'000s) + 150s);
}

TEST_F(LocalNotificationsDesktopTest, BadRequestsAreRefusedWithTheirReason) {
    struct Case {
        bool grant;
        LocalNotification notification;
        const char* error;
    };
    // NaN compares false with every number, so a refusal written as seconds <= 0 would let it
    // through; the last row guards against that.
    const Case cases[] = {
        {false, Reminder("Inactivity24", 60), "Notifications are not authorised"},
        {true, Reminder("", 60), "A notification needs an id"},
        {true, Reminder("Zero", 0), "A notification needs a time interval above zero"},
        {true, Reminder("Past", -5), "A notification needs a time interval above zero"},
        {true, Reminder("NaN", std::nan("")), "A notification needs a time interval above zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const auto n = Open(c.grant);
        EXPECT_EQ(Await(n->Schedule(c.notification)).error, c.error);
        EXPECT_TRUE(n->Pending().empty());
    }
    EXPECT_TRUE(Open()->Pending().empty()) << "nothing refused reached the disk";
}

TEST_F(LocalNotificationsDesktopTest, ADueNotificationIsDeliveredOnceAndLeavesTheSchedule) {
    const auto n = Open();
    ASSERT_TRUE(Await(n->Schedule(Reminder("Soon", 60))).Succeeded());
    ASSERT_TRUE(Await(n->Schedule(Reminder("Later", 120))).Succeeded());
    std::vector<std::string> delivered;
    auto s = n->Delivered.Subscribe([&](LocalNotification d) { delivered.push_back(d.id); });
    LogCapture log;

    now += 59s;
    n->Poll();
    EXPECT_TRUE(delivered.empty());
    // Now exactly 60 s have passed: a fire time equal to the clock counts as due. The second Poll
    // must find nothing more to deliver.
    now += 1s;
    n->Poll();
    n->Poll();
    EXPECT_EQ(delivered, std::vector<std::string>{"Soon"});
    EXPECT_TRUE(log.Contains("Soon title - Soon body", LogLevel::Info));
    ASSERT_EQ(n->Pending().size(), 1u);
    EXPECT_EQ(Open()->Pending().size(), 1u) << "the delivered one is gone from the disk too";
}

TEST_F(LocalNotificationsDesktopTest, OneThatFellDueWhileTheGameWasClosedIsDeliveredAtTheNextStart) {
    // The temporary instance lives until the end of this statement, so it is there while Await
    // runs frames and closed before the clock moves.
    ASSERT_TRUE(Await(Open()->Schedule(Reminder("Inactivity24", 86400))).Succeeded());
    now += 30h;
    const auto n = Open();
    std::vector<std::string> delivered;
    // The entry is 6 hours overdue, yet opening does not deliver it; that waits for Poll, which
    // leaves time to subscribe first.
    auto s = n->Delivered.Subscribe([&](LocalNotification d) { delivered.push_back(d.id); });
    n->Poll();
    EXPECT_EQ(delivered, std::vector<std::string>{"Inactivity24"});
    EXPECT_TRUE(n->Pending().empty());
}

}  // namespace
}  // namespace Zelmora::Engine
