// Web requests for tests of the code that sends them: answers are scripted per address and given
// at the next Poll, as a real transfer would. An address without a script fails as an unknown
// host; a hanging address stays pending until ExpireHanging() answers it as timed out.
#pragma once

#include "engine/platform/WebRequestClient.h"

#include <map>
#include <set>
#include <vector>

namespace Zelmora::Engine {

class FakeWebRequestClient : public WebRequestClient {
public:
    struct Request {
        std::string url;
        std::chrono::milliseconds timeout;
    };

    TaskCompletionSource<WebResponse> Head(const std::string& url, std::chrono::milliseconds timeout = kDefaultTimeout) override;
    void Poll() override;
    size_t Pending() const override { return pending.size(); }

    void SetResponse(const std::string& url, WebResponse response);
    // A response that succeeded with status 200 and this "Date" header (none when empty).
    void SetDateResponse(const std::string& url, const std::string& date);
    void SetHanging(const std::string& url) { hanging.insert(url); }
    // Answers every hanging request as a timeout.
    void ExpireHanging();

    const std::vector<Request>& Requests() const { return requests; }

private:
    struct Waiting {
        std::string url;
        TaskCompletionSource<WebResponse> done;
    };
    std::map<std::string, WebResponse> responses;
    std::set<std::string> hanging;
    std::vector<Waiting> pending;
    std::vector<Request> requests;
};

}  // namespace Zelmora::Engine
