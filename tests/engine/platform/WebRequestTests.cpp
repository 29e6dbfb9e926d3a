/*
 * Checks the curl client against servers on the loopback address, the HTTP date parser on its own,
 * and the fake client that other tests can script. Head hands back a completion source at once;
 * the request advances when the client is polled, so the tests poll until it completes and then
 * read the response. LoopbackServer gives real answers, while SilentServer accepts a connection
 * and leaves it without one, for timeouts and for shutting down with a request in flight.
 */
#include "engine/platform/CurlWebRequestClient.h"
#include "engine/platform/FakeWebRequestClient.h"
#include "engine/platform/HttpDate.h"
#include "engine/task/Task.h"
#include "tests/support/LoopbackHttpServer.h"

#include <date/date.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace Zelmora::Engine {
namespace {

using namespace std::chrono_literals;

// A loopback server answering a date, no date, a malformed date and a gone page, by path.
class LoopbackServer : public ::Zelmora::Testing::LoopbackHttpServer {
public:
    LoopbackServer() : LoopbackHttpServer(Routes) {}

private:
    // The client sends HEAD requests; httplib answers those from the handlers registered with Get.
    static void Routes(httplib::Server& server) {
        server.Get("/date", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            res.set_header("X-Extra", "  padded value  ");
        });
        server.Get("/no-date", [](const httplib::Request&, httplib::Response&) {});
        server.Get("/bad-date", [](const httplib::Request&, httplib::Response& res) { res.set_header("Date", "yesterday"); });
        server.Get("/gone", [](const httplib::Request&, httplib::Response& res) {
            res.status = 410;
            res.set_header("Date", "Mon, 07 Nov 1994 08:49:37 GMT");
        });
    }
};

// A port that takes connections (the system completes them) but whose owner never reads or answers.
class SilentServer {
public:
    // The port in addr is left at 0, so the system picks a free one and getsockname reads back
    // which. That avoids clashes with other programs or with tests running at the same time.
    // Connections wait in the listen queue, as accept is not called.
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    int fd = -1;
    int port = 0;
};

// Polls as the frame loop would until the request completes. The bound only keeps a broken
// build from hanging the test run; it is far above any timeout used here.
WebResponse PollUntilDone(WebRequestClient& client, const TaskCompletionSource<WebResponse>& request) {
    // Polling drives the whole client, so other requests on it advance as well. At most 3600
    // rounds of at least 1 ms each are made. A request that still has no value fails the test and
    // yields a default response, so the caller has something to read.
    for (int frame = 0; frame < 60 * 60 && !request.IsCompleted(); ++frame) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(request.IsCompleted()) << "the request never completed";
    return request.Value().value_or(WebResponse{});
}

TEST(CurlHead, ReadsStatusAndHeadersOfTheResponse) {
    LoopbackServer server;
    CurlWebRequestClient client;
    const auto request = client.Head(server.Url("/date"));
    EXPECT_FALSE(request.IsCompleted());  // nothing happens outside Poll
    EXPECT_EQ(client.Pending(), 1u);
    const WebResponse r = PollUntilDone(client, request);
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.status, 200);
    // Header names are case-insensitive in HTTP: the server sent "Date" and "X-Extra". The value
    // of the latter comes back without the spaces around it.
    EXPECT_EQ(r.Header("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(r.Header("X-EXTRA"), "padded value");
    EXPECT_FALSE(r.Header("Content-Type-Missing"));
    EXPECT_EQ(client.Pending(), 0u);
    const auto parsed = HttpDate::Parse(*r.Header("Date"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, date::sys_days(date::year{1994} / 11 / 6) + 8h + 49min + 37s);
}

TEST(CurlHead, MissingOrMalformedDateAndErrorStatus) {
    LoopbackServer server;
    CurlWebRequestClient client;
    // Three requests run on one client at once. Waiting for the first may already complete the
    // others, whose PollUntilDone then returns without polling.
    const auto noDate = client.Head(server.Url("/no-date"));
    const auto badDate = client.Head(server.Url("/bad-date"));
    const auto gone = client.Head(server.Url("/gone"));
    const WebResponse a = PollUntilDone(client, noDate);
    const WebResponse b = PollUntilDone(client, badDate);
    const WebResponse c = PollUntilDone(client, gone);
    EXPECT_TRUE(a.succeeded);
    EXPECT_FALSE(a.Header("Date"));
    EXPECT_TRUE(b.succeeded);
    ASSERT_TRUE(b.Header("Date"));
    // A header that is present but unreadable is left to the parser to refuse; the request itself
    // still succeeded.
    EXPECT_FALSE(HttpDate::Parse(*b.Header("Date")));
    // an error status does not succeed, but its headers are still there
    EXPECT_FALSE(c.succeeded);
    EXPECT_EQ(c.status, 410);
    EXPECT_EQ(c.error, "HTTP/1.1 410");
    EXPECT_TRUE(c.Header("Date"));
}

TEST(CurlHead, FailuresAnswerWithAReason) {
    CurlWebRequestClient client;
    SilentServer silent;
    // The timeout is short because the test has to sit it out in full.
    const auto hanging = client.Head(silent.Url(), 300ms);
    // Nothing is expected to listen on port 1, so the connection is refused at once. That must be
    // told apart from a timeout and must carry a reason.
    const auto refused = client.Head("http://127.0.0.1:1/", 2000ms);
    // A web client has no business reading local files, so a file URL must not succeed.
    const auto notWeb = client.Head("file:///etc/passwd");
    const WebResponse h = PollUntilDone(client, hanging);
    EXPECT_FALSE(h.succeeded);
    EXPECT_TRUE(h.timedOut) << h.error;  // given up by our timeout, not by the server
    // No response line was received, so there is no status to report.
    EXPECT_EQ(h.status, 0);
    const WebResponse r = PollUntilDone(client, refused);
    EXPECT_FALSE(r.succeeded);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(PollUntilDone(client, notWeb).succeeded);
}

TEST(CurlHead, AwaitedFromATask) {
    LoopbackServer server;
    CurlWebRequestClient client;
    // The lambda's captures live in the lambda object, not in the coroutine's frame, so fetch has
    // to stay alive until the task has completed.
    auto fetch = [&]() -> Task<std::optional<std::string>> {
        const WebResponse r = co_await client.Head(server.Url("/date")).Task();
        // a second request started from inside a completion
        const WebResponse again = co_await client.Head(server.Url("/no-date")).Task();
        co_return again.succeeded ? r.Header("Date") : std::nullopt;
    };
    Task<std::optional<std::string>> task = fetch();
    // The scheduler is not stepped here: completing a request inside Poll is enough to resume the
    // task. Its second Head is thus called while the client is still in Poll, which the client has
    // to cope with.
    for (int frame = 0; frame < 60 * 60 && !task.IsCompleted(); ++frame) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "Sun, 06 Nov 1994 08:49:37 GMT");
}

TEST(CurlHead, DestroyingTheClientCompletesWhatRuns) {
    SilentServer silent;
    // Declared outside the inner scope so that it can be read after the client is gone. It shares
    // its state with the client's own copy, otherwise the completion would not show here.
    TaskCompletionSource<WebResponse> request;
    {
        CurlWebRequestClient client;
        request = client.Head(silent.Url());
        // One poll gets the request going, so the destructor meets a running transfer. Left
        // uncompleted, it would keep an awaiting task suspended forever.
        client.Poll();
    }
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.Value()->succeeded);
}

TEST(HttpDateParse, TheThreeFormsAndWhatIsNoDate) {
    const auto expected = date::sys_days(date::year{1994} / 11 / 6) + 8h + 49min + 37s;
    struct Case {
        const char* text;
        bool parses;
    };
    // The first three rows are the fixed-length form, the older form with a two-digit year, where
    // 94 means 1994, and the C asctime form, which has no zone. Space around the text is accepted,
    // but other trailing text is not.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", true},
        {"Sunday, 06-Nov-94 08:49:37 GMT", true},
        {"Sun Nov  6 08:49:37 1994", true},
        {"  Sun, 06 Nov 1994 08:49:37 GMT ", true},
        {"", false},
        {"yesterday", false},
        {"Sun, 06 Nov 1994 08:49:37", false},            // no zone
        {"Sun, 06 Nov 1994 08:49:37 GMT trailing", false},
        {"Sun, 06 Xyz 1994 08:49:37 GMT", false},
        {"Sun, 06 Nov 1994 25:49:37 GMT", false},
        {"1994-11-06T08:49:37Z", false},
    };
    for (const Case& c : cases) {
        const auto parsed = HttpDate::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.parses) << c.text;
        // EXPECT_EQ does not stop the test, so the check on parsed keeps a failed row from
        // dereferencing an empty optional.
        if (c.parses && parsed) {
            EXPECT_EQ(*parsed, expected) << c.text;
        }
    }
    // Rolled over, 30 February 2015 would be 2 March, which was a Monday, so the weekday check
    // alone would not catch this one.
    EXPECT_FALSE(HttpDate::Parse("Mon, 30 Feb 2015 10:00:00 GMT"));
    EXPECT_FALSE(HttpDate::Parse("Mon, 06 Nov 1994 08:49:37 GMT"));  // 6 November 1994 was a Sunday
    // The epoch is a valid date whose value is zero; it must not be confused with a failure to
    // parse.
    EXPECT_EQ(HttpDate::Parse("Thu, 01 Jan 1970 00:00:00 GMT"), date::sys_seconds{});
    EXPECT_EQ(HttpDate::Parse("Tuesday, 05-Mar-24 14:30:15 GMT"), date::sys_days(date::year{2024} / 3 / 5) + 14h + 30min + 15s);
}

TEST(FakeWebRequests, ScriptedAnswersArriveAtPoll) {
    FakeWebRequestClient client;
    client.SetDateResponse("https://a", "Sun, 06 Nov 1994 08:49:37 GMT");
    client.SetHanging("https://slow");
    const auto a = client.Head("https://a", 3s);
    // A URL without a script still completes at Poll, as a failure, so code under test does not
    // hang on a forgotten one.
    const auto unknown = client.Head("https://unknown");
    const auto slow = client.Head("https://slow");
    EXPECT_FALSE(a.IsCompleted());
    client.Poll();
    ASSERT_TRUE(a.IsCompleted());
    EXPECT_EQ(a.Value()->Header("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_FALSE(unknown.Value()->succeeded);
    EXPECT_FALSE(slow.IsCompleted());
    // A hanging request ignores Poll and ends here as timed out, so a test needs no real waiting.
    client.ExpireHanging();
    EXPECT_TRUE(slow.Value()->timedOut);
    ASSERT_EQ(client.Requests().size(), 3u);
    EXPECT_EQ(client.Requests()[0].timeout, 3s);
}

}  // namespace
}  // namespace Zelmora::Engine
