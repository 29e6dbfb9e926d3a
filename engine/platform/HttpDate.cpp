#include "engine/platform/HttpDate.h"

#include <date/date.h>

#include <sstream>
#include <string>

namespace Zelmora::Engine {

std::optional<std::chrono::sys_seconds> HttpDate::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The usual form first, then the obsolete ones. Two-digit years of the second form read as
    // 1969 to 2068.
    static constexpr const char* kForms[] = {"%a, %d %b %Y %H:%M:%S GMT", "%A, %d-%b-%y %H:%M:%S GMT", "%a %b %e %H:%M:%S %Y"};
    const std::string input(text);
    for (const char* form : kForms) {
        std::istringstream in(input);
        date::sys_seconds time;
        in >> date::parse(form, time);
        // The whole text must be the date: nothing may follow it.
        if (!in.fail() && in.peek() == std::char_traits<char>::eof()) return time;
    }
    return std::nullopt;
}

}  // namespace Zelmora::Engine
