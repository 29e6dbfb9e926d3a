/*
 * Keeps ZelmoraTime close to a server's UTC by measuring how far the device clock is off. InitTime
 * drives it: it awaits a check of one address, then of the other if the first fails, stores the
 * gap in utcDelta and marks the clock initialized and focused. OnApplicationFocus starts that
 * measurement again and hands the task to Keep, whose list the destructor cancels. The coroutines
 * share the alive flag with the clock and test it after each wait, before they touch a member. The
 * static day functions use no clock state.
 */
#include "framework/Scripts/Time/TrustedClock.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpDate.h"

#include <date/date.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace Zelmora::Game {

using Engine::Log;
using namespace std::chrono;

namespace {

// The addresses are deployment settings and stay out of the log, also where an error text names
// the host ("Could not resolve host: ...").
std::string WithoutHost(std::string error, std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::string host(url.substr(start, url.find_first_of(":/", start) - start));
    // An empty host would match at every position, and the loop below would never end.
    if (host.empty()) return error;
    for (size_t at = error.find(host); at != std::string::npos; at = error.find(host, at)) error.replace(at, host.size(), "the time server");
    return error;
}

}  // namespace

TrustedClock::Endpoints TrustedClock::Endpoints::Load(const std::filesystem::path& settingsFile) {
    Endpoints out;
    std::ifstream in(settingsFile);
    // With exceptions off, broken JSON gives a discarded value that is no object, so it ends like
    // a missing file: both keys are logged and stay empty.
    const auto root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    const bool hasSection = root.is_object() && root.contains("time") && root["time"].is_object();
    const auto read = [&](const char* key, std::string& value) {
        if (hasSection && root["time"].contains(key) && root["time"][key].is_string()) value = root["time"][key].get<std::string>();
        else Log::Warning("Settings: time.{} is missing", key);
    };
    read("publicEndpoint", out.publicEndpoint);
    read("zelmoraEndpoint", out.zelmoraEndpoint);
    return out;
}

// Tasks hold their own copy of the flag's pointer, so one that resumes later can still read false
// there.
TrustedClock::~TrustedClock() {
    *alive = false;
    for (auto& task : running) task.Cancel();
}

void TrustedClock::SetEndpoints(Endpoints endpoints) {
    publicEndpoint = std::move(endpoints.publicEndpoint);
    zelmoraEndpoint = std::move(endpoints.zelmoraEndpoint);
}

DateTime TrustedClock::SystemUtcNow() { return time_point_cast<TimeSpan>(system_clock::now()); }

DateTime TrustedClock::DeviceUtcNow() const { return deviceClock ? deviceClock() : SystemUtcNow(); }

// Floor rounds towards the past, so times before 1970 also land on the start of their own day,
// where truncation would give the next midnight.
DateTime TrustedClock::Midnight(DateTime time) { return DateTime(date::floor<date::days>(time)); }

std::string TrustedClock::FormatDay(DateTime day) { return date::format("%F", date::floor<date::days>(day)); }

std::string TrustedClock::FormatResetMarker(DateTime day) {
    return date::format("%FT%T", Midnight(day)) + "Z";
}

DateTime TrustedClock::ParseDayMarker(std::string_view text) {
    const DateTime earliest(date::sys_days(date::year{1} / 1 / 1));
    // yyyy-MM-dd, optionally followed by THH:mm:ss, a fraction of up to seven digits and Z or an
    // offset +hh:mm / -hh:mm.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, consumed = 0;
    const std::string s(text);
    // The %n count must be 10, which turns away short fields: 2026-1-5 yields three numbers but
    // only 8 characters.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3 || consumed != 10) return earliest;
    const date::year_month_day day{date::year{y}, date::month{static_cast<unsigned>(mo)}, date::day{static_cast<unsigned>(d)}};
    if (!day.ok()) return earliest;
    DateTime result{date::sys_days(day)};
    std::string_view rest = text.substr(10);
    if (rest.empty()) return result;
    if (std::sscanf(s.c_str() + 10, "T%2d:%2d:%2d%n", &h, &mi, &sec, &consumed) != 3 || consumed != 9 || h > 23 || mi > 59 || sec > 59)
        return earliest;
    result += hours(h) + minutes(mi) + seconds(sec);
    rest.remove_prefix(9);
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        int64_t ticks = 0;
        int digits = 0;
        while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())) && digits < 7) {
            ticks = ticks * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
            ++digits;
        }
        if (digits == 0) return earliest;
        // Pads to seven digits, the tick unit: .25 reads as 25 with two digits, then becomes
        // 2500000 ticks, a quarter of a second. An eighth digit is left in rest and fails the
        // suffix tests below.
        for (; digits < 7; ++digits) ticks *= 10;
        result += TimeSpan(ticks);
    }
    if (rest == "Z" || rest.empty()) return result;
    int oh = 0, om = 0;
    if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') &&
        std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d%n", &oh, &om, &consumed) == 2 && consumed == 5) {
        const TimeSpan offset = hours(oh) + minutes(om);
        // Local time ahead of UTC is brought back: 10:00:00+02:00 names 08:00 UTC, and
        // 10:00:00-02:00 names 12:00.
        return rest[0] == '+' ? result - offset : result + offset;
    }
    return earliest;
}

void TrustedClock::Keep(Engine::Task<> task) {
    std::erase_if(running, [](const Engine::Task<>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) running.push_back(std::move(task));
}

Engine::Task<std::optional<TrustedClock::TimeCheckResult>> TrustedClock::GetUtcTimeCheckAsync(std::string endPoint) {
    // Copied before the first wait, because reading the member afterwards would touch a clock that
    // may be gone.
    const std::shared_ptr<bool> live = alive;
    if (!web || endPoint.empty()) {
        Log::Warning("Request failed: {}", web ? "no address is set" : "no web client");
        co_return std::nullopt;
    }
    try {
        auto request = web->Head(endPoint, requestTimeout);
        auto answer = request.Task();
        const Engine::WebResponse response = co_await answer;
        if (!*live) co_return std::nullopt;
        if (!response.succeeded) {
            Log::Warning("Request failed: {}", WithoutHost(response.error, endPoint));
            co_return std::nullopt;
        }
        const auto header = response.Header("Date");
        const auto server = header ? Engine::HttpDate::Parse(*header) : std::nullopt;
        if (!server) {
            Log::Warning("ZelmoraProtect: UTC time fetch failed: {}", header ? "the Date header does not read as a date" : "no Date header");
            co_return std::nullopt;
        }
        TimeCheckResult result;
        result.ServerUtcTime = time_point_cast<TimeSpan>(*server);
        // Read after the answer has arrived, so the time the answer spent on its way counts into
        // the difference.
        result.LocalUtcTime = DeviceUtcNow();
        result.Difference = result.ServerUtcTime - result.LocalUtcTime;
        co_return result;
    } catch (const std::exception& e) {
        Log::Warning("ZelmoraProtect: UTC time fetch failed: {}", e.what());
    }
    co_return std::nullopt;
}

Engine::Task<> TrustedClock::InitTime() {
    const std::shared_ptr<bool> live = alive;
    // A count rather than a flag, since a return of focus can start a second measurement while one
    // still runs.
    ++checksRunning;
    auto first = GetUtcTimeCheckAsync(publicEndpoint);
    std::optional<TimeCheckResult> r = co_await first;
    if (!*live) co_return;
    if (!r) {
        auto second = GetUtcTimeCheckAsync(zelmoraEndpoint);
        r = co_await second;
        if (!*live) co_return;
    }
    --checksRunning;
    if (!r) {
        Log::Error("Failed to fetch UTC time from both sources.");
        utcDelta = TimeSpan::zero();
        ZelmoraTime = DeviceUtcNow();
    } else {
        // The sign is opposite to Difference: a device at 12:10 against a server at 12:00 gives
        // +10 minutes, and subtracting that from the device's time yields 12:00.
        utcDelta = r->LocalUtcTime - r->ServerUtcTime;
        ZelmoraTime = DeviceUtcNow() - utcDelta;
    }
    timeInitialized = true;
    gameFocused = true;
}

void TrustedClock::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        timeAccumulator = 0.0f;
        gameFocused = false;
        return;
    }
    // gameFocused is set at the end of InitTime, not here.
    Keep(InitTime());
}

}  // namespace Zelmora::Game
