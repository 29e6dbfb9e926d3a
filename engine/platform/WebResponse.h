// The outcome of one web request: whether it worked, the status, the error text and the response
// headers. Filled by a WebRequestClient and read by whoever awaited the request (the trusted clock
// reads the "Date" header of a HEAD request).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelmora::Engine {

struct WebResponse {
    // A response arrived and its status is below 400.
    bool succeeded = false;
    // The request was given up because it took longer than its timeout.
    bool timedOut = false;
    // HTTP status, 0 when no response arrived.
    long status = 0;
    // Why it did not succeed, in English, for the log.
    std::string error;
    // Headers of the final response, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of this name, ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Zelmora::Engine
