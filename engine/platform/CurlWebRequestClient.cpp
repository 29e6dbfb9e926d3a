/*
 * Drives HTTP HEAD requests with one libcurl multi handle. Head builds a Transfer on the heap,
 * hands its easy handle to the multi handle and returns a copy of its completion source; Poll then
 * moves the bytes, turns each finished transfer into a WebResponse and completes the source. The
 * transfers list owns a running Transfer until Poll or the destructor takes it out. Calls belong
 * on one thread, since nothing guards the list.
 */
#include "engine/platform/CurlWebRequestClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace Zelmora::Engine {

struct CurlWebRequestClient::Transfer {
    CURL* easy = nullptr;
    WebResponse response;
    TaskCompletionSource<WebResponse> done;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_easy_cleanup(easy); }

    // One header line at a time; a status line starts a new response (after a 100 Continue or
    // an interim answer), so only the final response's headers remain.
    static size_t OnHeader(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::string_view line(buffer, size * count);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            self->response.headers.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // "Content-Length: 42" is kept as the name Content-Length and the value 42; a line
            // without a colon, such as the blank one that ends the headers, is dropped.
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
            self->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        // Curl ends the transfer with a write error when the count returned differs from the bytes
        // it passed.
        return size * count;
    }
};

namespace {
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

WebResponse Failed(std::string error) {
    WebResponse r;
    r.error = std::move(error);
    return r;
}
}  // namespace

CurlWebRequestClient::CurlWebRequestClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    if (!multi) Log::Error("Web requests unavailable: curl could not start");
}

CurlWebRequestClient::~CurlWebRequestClient() {
    auto ending = std::move(transfers);
    transfers.clear();
    for (auto& t : ending) {
        // The easy handle leaves the multi handle before its Transfer is destroyed and cleans it
        // up.
        curl_multi_remove_handle(Multi(multi), t->easy);
        t->done.TrySetResult(Failed("Request cancelled"));
    }
    if (multi) curl_multi_cleanup(Multi(multi));
}

TaskCompletionSource<WebResponse> CurlWebRequestClient::Head(const std::string& url, std::chrono::milliseconds timeout) {
    auto t = std::make_unique<Transfer>();
    TaskCompletionSource<WebResponse> done = t->done;
    t->easy = multi ? curl_easy_init() : nullptr;
    if (!t->easy) {
        done.SetResult(Failed("Web requests unavailable"));
        return done;
    }
    CURL* e = t->easy;
    // Curl reads 0 as no limit for the whole transfer, so a zero or negative timeout becomes 1 ms.
    const long ms = std::max<long>(1, static_cast<long>(timeout.count()));
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Squirmix/" SQUIRMIX_VERSION);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    // Curl keeps this raw pointer and the error buffer's; both stay valid because moving the
    // unique_ptr into the list does not move the Transfer itself.
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(Multi(multi), e) != CURLM_OK) {
        done.SetResult(Failed("Request could not start"));
        return done;
    }
    transfers.push_back(std::move(t));
    return done;
}

void CurlWebRequestClient::Poll() {
    if (!multi || transfers.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi), &running);

    // Collect first, complete afterwards: code resumed by a completion may start new requests.
    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(transfers.begin(), transfers.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == transfers.end()) continue;
        Transfer& t = **it;
        // Copied now, because removing the easy handle below invalidates msg.
        const CURLcode code = msg->data.result;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
        t.response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (code != CURLE_OK) {
            // errorText holds curl's detailed message but may stay empty, hence the fallback to
            // the general text for the code.
            t.response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        } else if (t.response.status >= 400) {
            // A 404 ends here, with the error "HTTP/1.1 404", though curl itself reports no
            // failure; a 302 counts as succeeded, since redirects are not followed.
            t.response.error = fmt::format("HTTP/1.1 {}", t.response.status);
        } else {
            t.response.succeeded = true;
        }
        curl_multi_remove_handle(Multi(multi), t.easy);
        finished.push_back(std::move(*it));
        transfers.erase(it);
    }
    for (auto& t : finished) t->done.TrySetResult(std::move(t->response));
}

}  // namespace Zelmora::Engine
