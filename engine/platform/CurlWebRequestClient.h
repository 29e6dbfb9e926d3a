// Web requests through libcurl's multi interface: every transfer runs inside the calls to Poll,
// none on a thread of its own, and none blocks (name lookups use curl's own resolver thread).
// The application owns one for the whole run; destroying it ends the transfers still running,
// whose sources then complete as failed.
#pragma once

#include "engine/platform/WebRequestClient.h"

#include <memory>
#include <vector>

namespace Zelmora::Engine {

class CurlWebRequestClient : public WebRequestClient {
public:
    CurlWebRequestClient();
    ~CurlWebRequestClient() override;
    CurlWebRequestClient(const CurlWebRequestClient&) = delete;
    CurlWebRequestClient& operator=(const CurlWebRequestClient&) = delete;

    TaskCompletionSource<WebResponse> Head(const std::string& url, std::chrono::milliseconds timeout = kDefaultTimeout) override;
    void Poll() override;
    size_t Pending() const override { return transfers.size(); }

private:
    struct Transfer;
    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace Zelmora::Engine
