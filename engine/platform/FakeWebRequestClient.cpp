/*
 * Records each request and keeps it pending until Poll or ExpireHanging answers it. Poll looks the
 * address up when it runs, so a response set after Head still counts. The script is copied, not
 * used up, and serves later requests too.
 */
#include "engine/platform/FakeWebRequestClient.h"

namespace Zelmora::Engine {

TaskCompletionSource<WebResponse> FakeWebRequestClient::Head(const std::string& url, std::chrono::milliseconds timeout) {
    requests.push_back({url, timeout});
    pending.push_back({url, {}});
    return pending.back().done;
}

void FakeWebRequestClient::SetResponse(const std::string& url, WebResponse response) {
    responses.insert_or_assign(url, std::move(response));
}

void FakeWebRequestClient::SetDateResponse(const std::string& url, const std::string& date) {
    WebResponse r;
    r.succeeded = true;
    r.status = 200;
    if (!date.empty()) r.headers.emplace_back("Date", date);
    SetResponse(url, std::move(r));
}

void FakeWebRequestClient::Poll() {
    // Completions may start new requests; those are answered at the next Poll.
    auto due = std::move(pending);
    pending.clear();
    for (auto& p : due) {
        // Hanging wins over a scripted response; the request goes back into the list emptied
        // above.
        if (hanging.contains(p.url)) {
            pending.push_back(std::move(p));
            continue;
        }
        const auto it = responses.find(p.url);
        WebResponse r;
        if (it != responses.end()) r = it->second;
        else r.error = "Could not resolve host";
        p.done.TrySetResult(std::move(r));
    }
}

void FakeWebRequestClient::ExpireHanging() {
    // Collected before answering, because a completion that calls Head would grow pending during
    // the loop. The addresses stay in hanging, so later requests wait too.
    std::vector<Waiting> expired;
    for (auto it = pending.begin(); it != pending.end();) {
        if (hanging.contains(it->url)) {
            expired.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : expired) {
        WebResponse r;
        r.timedOut = true;
        r.error = "Operation timed out";
        p.done.TrySetResult(std::move(r));
    }
}

}  // namespace Zelmora::Engine
