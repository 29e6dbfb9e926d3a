/*
 * Tests how a game run works out its corrected clock from the Date header of web servers, and how
 * it probes for a connection. The TrustedTimeTest cases send their requests through curl to a
 * loopback server and so run in wall time; the ProfileTest cases use the run's own scripted web
 * client, where time moves with Frame. The endpoints must be set before InitTime starts; the task
 * is then driven until it completes, and ZelmoraTime and utcDelta are read. The delta is device
 * time minus server time, so a device two hours ahead gives +2h.
 */
#include "tests/framework/Data/ProfileWorld.h"

#include "engine/core/Log.h"
#include "engine/platform/CurlWebRequestClient.h"
#include "tests/support/LoopbackHttpServer.h"

#include <httplib.h>

#include <thread>

namespace Zelmora::Game::Testing {
namespace {

using namespace std::chrono_literals;
using Engine::LogCapture;
using Engine::LogLevel;

// What the loopback server's clock says: a Tuesday evening, half an hour before UTC midnight.
const DateTime kServerTime = At(date::year{2026} / 3 / 10, 23h + 30min);

// A time server on loopback for the length of a test: "/imf", "/rfc850" and "/asctime" answer
// kServerTime in the three forms HTTP allows, "/bad" a Date that is no date, "/none" no Date,
// and "/silent" answers only long after any timeout used here.
class TimeServer : public Zelmora::Testing::LoopbackHttpServer {
public:
    TimeServer() : LoopbackHttpServer(Routes) {}

private:
    static void Routes(httplib::Server& server) {
        // The handler captures the pointer and not the text, which is enough because each date
        // passed below is a string literal. A null pointer leaves the header unset.
        const auto answer = [&server](const char* path, const char* date) {
            server.Get(path, [date](const httplib::Request&, httplib::Response& res) {
                if (date) res.set_header("Date", date);
            });
        };
        answer("/imf", "Tue, 10 Mar 2026 23:30:00 GMT");
        answer("/rfc850", "Tuesday, 10-Mar-26 23:30:00 GMT");
        answer("/asctime", "Tue Mar 10 23:30:00 2026");
        answer("/bad", "half past eleven");
        answer("/none", nullptr);
        // 800 ms is four times the 200 ms that the silent test allows a request, so there the
        // client's timeout has to end the wait.
        server.Get("/silent", [](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(800ms); });
    }
};

class TrustedTimeTest : public ProfileTest {
protected:
    // Measures the time as the start-up does, polling the real client between frames. The bound
    // only keeps a broken build from hanging the run; it is far above any timeout used here.
    void RunInitTime(GameRun& run) {
        // This has to come before InitTime, which otherwise would send its requests through the
        // run's scripted client.
        run.network.SetWebClient(&curl);
        auto init = run.network.InitTime();
        // 20000 passes of at least 1 ms each give the task 20 s or more.
        for (int i = 0; i < 20000 && !init.IsCompleted(); ++i) {
            curl.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal failure in a helper leaves only the helper, so the calling test still goes on to
        // its own expectations.
        ASSERT_TRUE(init.IsCompleted()) << "InitTime never finished";
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    TimeServer server;
    Engine::CurlWebRequestClient curl;
};

// Each form of the date must lead to the same instant. The device reads 01:30 on the 11th while
// the server reads 23:30 on the 10th, so a day taken from the uncorrected clock would be one too
// late.
TEST_F(TrustedTimeTest, DeviceClockTwoHoursAheadFollowsTheServer) {
    for (const char* form : {"/imf", "/rfc850", "/asctime"}) {
        SCOPED_TRACE(form);
        GameRun run(catalogue, store, kServerTime + 2h);
        // The second address gives no usable date, so a right time can only have come from the
        // form under test.
        run.network.SetEndpoints({server.Url(form), server.Url("/bad")});
        run.data.InitializeBaseData();
        // Puts the last reset on the day before, so that InitializeTimers meets a new server day
        // and has to write the date.
        run.data.lastDailyResetDateUtc = "2026-03-09";
        RunInitTime(run);
        EXPECT_EQ(run.network.ZelmoraTime, kServerTime);
        EXPECT_EQ(run.network.utcDelta, 2h);
        EXPECT_TRUE(run.network.IsTimeInitialized());

        run.network.InitializeTimers();
        EXPECT_EQ(run.data.lastDailyResetDateUtc, "2026-03-10T00:00:00.0000000Z") << "the server's day, not the device's 11th";
        // From 23:30 to the server's midnight; the device's 01:30 would give 22 h 30 min.
        EXPECT_EQ(run.network.GetDailyTimeLeft(), 30min);
        EXPECT_EQ(run.data.CurrentDate(), At(date::year{2026} / 3 / 10));

        // The clock ticks on the device's seconds, still corrected.
        run.deviceNow += 5s;
        // 61 frames of 1/60 s add up to about 1.017 s, which passes a full second despite float
        // rounding. The clock then takes on the device's whole step of 5 s instead of adding one
        // second of its own.
        for (int i = 0; i < 61; ++i) run.network.Update(1.0f / 60.0f);
        EXPECT_EQ(run.network.ZelmoraTime, kServerTime + 5s);
    }
}

TEST_F(TrustedTimeTest, UnusableAnswersFallBackToTheOtherServerThenToTheDevice) {
    // The first address is tried before the second. serverTime says whether either of them can
    // give a date, and it decides the expected time, the delta and whether the final error is
    // logged.
    struct Case {
        const char* name;
        std::string publicEndpoint;
        std::string zelmoraEndpoint;
        bool serverTime;
        const char* warning;
    };
    // The refused row relies on nothing listening on port 1 of the loopback address.
    const Case cases[] = {
        {"malformed Date", server.Url("/bad"), server.Url("/imf"), true, "UTC time fetch failed"},
        {"no Date", server.Url("/none"), server.Url("/imf"), true, "UTC time fetch failed"},
        {"refused", "http://127.0.0.1:1/", server.Url("/imf"), true, "Request failed: "},
        {"neither usable", server.Url("/bad"), server.Url("/none"), false, "UTC time fetch failed"},
        {"no addresses", "", "", false, "Request failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run(catalogue, store, kServerTime + 2h);
        run.network.SetEndpoints({c.publicEndpoint, c.zelmoraEndpoint});
        // Capturing starts before the measurement so that the warning about the first address is
        // caught too.
        LogCapture log;
        RunInitTime(run);
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
        EXPECT_EQ(run.network.ZelmoraTime, c.serverTime ? kServerTime : run.deviceNow);
        // Without a server time the delta is zero, which lets the device's time through unchanged.
        EXPECT_EQ(run.network.utcDelta, c.serverTime ? TimeSpan(2h) : TimeSpan::zero());
        EXPECT_EQ(log.Contains("Failed to fetch UTC time from both sources.", LogLevel::Error), !c.serverTime);
        EXPECT_FALSE(log.Contains("127.0.0.1")) << "the addresses are settings and stay out of the log";
    }
}

// Both addresses stay silent for 800 ms and each request is cut off at 200 ms. One warning is
// expected for each attempt, then a single error for the measurement as a whole.
TEST_F(TrustedTimeTest, SilentServersCostOnlyTheirTimeouts) {
    GameRun run(catalogue, store, kServerTime + 2h);
    run.network.SetEndpoints({server.Url("/silent"), server.Url("/silent")});
    run.network.requestTimeout = 200ms;
    LogCapture log;
    RunInitTime(run);
    EXPECT_EQ(run.network.ZelmoraTime, run.deviceNow) << "the device's clock once both gave up";
    EXPECT_TRUE(log.Contains("Failed to fetch UTC time from both sources.", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("timed out", LogLevel::Warning)) << "given up by the timeout, not by the server";
}

TEST_F(ProfileTest, EveryTimeRequestCarriesTheTimeout) {
    GameRun run(catalogue, store, today);
    run.network.SetEndpoints({"https://public", "https://maker"});
    run.web.SetHanging("https://public");
    run.web.SetDateResponse("https://maker", "Tue, 10 Mar 2026 23:30:00 GMT");
    auto init = run.network.InitTime();
    Frame(run);
    // Expiring the request by hand spares the test the wait for a real timeout; the second address
    // then supplies the time.
    run.web.ExpireHanging();
    RunUntilDone(run, init);
    ASSERT_EQ(run.web.Requests().size(), 2u);
    for (const auto& r : run.web.Requests()) {
        // To curl a timeout of zero means waiting without limit, so the value has to be positive
        // as well as within the default.
        EXPECT_GT(r.timeout, 0ms);
        EXPECT_LE(r.timeout, Engine::WebRequestClient::kDefaultTimeout) << r.url;
    }
    EXPECT_EQ(run.network.ZelmoraTime, kServerTime);
}

TEST_F(ProfileTest, ClockStopsWithoutFocusAndIsMeasuredAgainOnReturn) {
    GameRun run(catalogue, store, kServerTime + 2h);
    run.network.SetEndpoints({"https://public", ""});
    run.web.SetDateResponse("https://public", "Tue, 10 Mar 2026 23:30:00 GMT");
    // The time is set by hand instead of measured, so the one request counted below can only come
    // from the return of focus.
    run.network.ZelmoraTime = kServerTime;
    run.network.OnApplicationFocus(false);
    const DateTime stopped = run.network.ZelmoraTime;
    for (int i = 0; i < 120; ++i) Frame(run);
    EXPECT_EQ(run.network.ZelmoraTime, stopped) << "no ticks out of focus";
    run.network.OnApplicationFocus(true);
    Frame(run);  // the answer arrives
    // The delta belongs to the device time of the frame in which the answer arrived. That moment
    // is noted before the next Frame moves the device clock on.
    const DateTime answeredAt = run.deviceNow;
    Frame(run);
    EXPECT_TRUE(run.network.gameFocused);
    EXPECT_EQ(run.web.Requests().size(), 1u);
    EXPECT_EQ(run.network.utcDelta, answeredAt - kServerTime) << "measured again";
    const DateTime resumed = run.network.ZelmoraTime;
    for (int i = 0; i < 61; ++i) Frame(run);
    EXPECT_GT(run.network.ZelmoraTime, resumed) << "ticking again";
}

TEST_F(ProfileTest, ConnectivityProbeAnswersEitherFlagAndAlwaysStopsTheNotifier) {
    struct Case {
        bool internet, host, expected;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.internet << c.host);
        GameRun run(catalogue, store, today);
        int stops = 0;
        auto notifier = std::make_unique<FixedReachability>(c.internet, c.host, &stops);
        // The plain pointer is taken before ownership moves to the network object, so that the
        // probe can be watched while it listens.
        FixedReachability* probe = notifier.get();
        run.network.SetReachability(std::move(notifier));
        auto online = run.network.CheckInternetConnection();
        EXPECT_EQ(probe->starts, 1);
        for (int i = 0; i < 30; ++i) Frame(run);
        EXPECT_FALSE(online.IsCompleted()) << "listens for 0.7 s";
        EXPECT_EQ(RunUntilDone(run, online), c.expected);
        EXPECT_EQ(stops, 1);
    }
    GameRun run(catalogue, store, today);
    int stops = 0;
    run.network.SetReachability(std::make_unique<FixedReachability>(true, true, &stops));
    auto abandoned = run.network.CheckInternetConnection();
    Frame(run);
    // No frame runs between the cancel and the check, so cancelling itself has to stop the
    // notifier.
    abandoned.Cancel();
    EXPECT_EQ(stops, 1) << "stopped also when the wait ends early";
}

}  // namespace
}  // namespace Zelmora::Game::Testing
