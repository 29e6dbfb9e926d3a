// Web requests that never block a frame. A request is started at once and answers through a
// completion source that a task awaits; the transfers advance, and the sources complete, only
// inside Poll(), which the application calls on the main thread once per frame. The trusted
// clock sends its HEAD requests through it.
#pragma once

#include "engine/platform/WebResponse.h"
#include "engine/task/TaskCompletionSource.h"

#include <chrono>
#include <string>

namespace Zelmora::Engine {

class WebRequestClient {
public:
    // A few seconds: long enough for a slow network, short enough that a start-up step waiting on
    // a server that never answers moves on.
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    virtual ~WebRequestClient() = default;

    // A HEAD request: the headers of the address's response, without its body. The timeout covers
    // connecting and the whole request.
    virtual TaskCompletionSource<WebResponse> Head(const std::string& url,
                                                   std::chrono::milliseconds timeout = kDefaultTimeout) = 0;
    // Advances the transfers and completes the sources of those that ended. Code resumed by a
    // completion may start new requests; they advance from the next Poll.
    virtual void Poll() = 0;
    // Requests started and not yet completed.
    virtual size_t Pending() const = 0;
};

}  // namespace Zelmora::Engine
