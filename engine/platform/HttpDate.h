// Reads the value of an HTTP "Date" header. A server may send any of the three forms HTTP
// allows: "Sun, 06 Nov 1994 08:49:37 GMT" (the usual one), the old "Sunday, 06-Nov-94 08:49:37
// GMT" and the C library's "Sun Nov  6 08:49:37 1994". All are UTC. The trusted clock calls it.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Zelmora::Engine {

class HttpDate {
public:
    // Nothing for any other text, for an impossible date (30 February) and for a weekday that
    // does not match the date.
    static std::optional<std::chrono::sys_seconds> Parse(std::string_view text);
};

}  // namespace Zelmora::Engine
