#include "framework/Scripts/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpDate.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <date/date.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace Zelmora::Game {

using Engine::Log;
using namespace std::chrono;

namespace {

// The desktop's notifier: online when some network interface other than loopback is up and
// running with an address. Nothing to start or stop; the flags are read when asked.
class InterfaceReachability : public NetworkManager::Reachability {
public:
    void Start() override {}
    void Stop() override {}
    bool IsInternetActive() override {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0) return false;
        bool up = false;
        for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
            const unsigned flags = a->ifa_flags;
            up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        }
        freeifaddrs(list);
        return up;
    }
    bool IsHostReachable() override { return IsInternetActive(); }
};

// Stops the notifier however the probe ends, also when its task is cancelled mid-wait. It holds
// the notifier, so a probe outliving its manager (or a replaced notifier) still stops it safely.
struct NotifierGuard {
    std::shared_ptr<NetworkManager::Reachability> notifier;
    ~NotifierGuard() { notifier->Stop(); }
};

// The addresses are deployment settings and stay out of the log, also where an error text names
// the host ("Could not resolve host: ...").
std::string WithoutHost(std::string error, std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::string host(url.substr(start, url.find_first_of(":/", start) - start));
    if (host.empty()) return error;
    for (size_t at = error.find(host); at != std::string::npos; at = error.find(host, at)) error.replace(at, host.size(), "the time server");
    return error;
}

}  // namespace

NetworkManager::Endpoints NetworkManager::Endpoints::Load(const std::filesystem::path& settingsFile) {
    Endpoints out;
    std::ifstream in(settingsFile);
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

NetworkManager::NetworkManager() : reachability(std::make_unique<InterfaceReachability>()) {}

NetworkManager::~NetworkManager() {
    *alive = false;
    for (auto& task : running) task.Cancel();
}

void NetworkManager::SetEndpoints(Endpoints endpoints) {
    publicEndpoint = std::move(endpoints.publicEndpoint);
    zelmoraEndpoint = std::move(endpoints.zelmoraEndpoint);
}

void NetworkManager::SetProfile(DataManager* profile, const GameConfig* catalogue) {
    data = profile;
    config = catalogue;
}

void NetworkManager::SetReachability(std::unique_ptr<Reachability> notifier) {
    reachability = notifier ? std::move(notifier) : std::make_unique<InterfaceReachability>();
}

DateTime NetworkManager::SystemUtcNow() { return time_point_cast<TimeSpan>(system_clock::now()); }

DateTime NetworkManager::DeviceUtcNow() const { return deviceClock ? deviceClock() : SystemUtcNow(); }

DateTime NetworkManager::Midnight(DateTime time) { return DateTime(date::floor<date::days>(time)); }

std::string NetworkManager::FormatDay(DateTime day) { return date::format("%F", date::floor<date::days>(day)); }

std::string NetworkManager::FormatResetMarker(DateTime day) {
    return date::format("%FT%T", Midnight(day)) + "Z";
}

DateTime NetworkManager::ParseDayMarker(std::string_view text) {
    const DateTime earliest(date::sys_days(date::year{1} / 1 / 1));
    // yyyy-MM-dd, optionally followed by THH:mm:ss, a fraction of up to seven digits and Z or an
    // offset +hh:mm / -hh:mm.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, consumed = 0;
    const std::string s(text);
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
        for (; digits < 7; ++digits) ticks *= 10;
        result += TimeSpan(ticks);
    }
    if (rest == "Z" || rest.empty()) return result;
    int oh = 0, om = 0;
    if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') &&
        std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d%n", &oh, &om, &consumed) == 2 && consumed == 5) {
        const TimeSpan offset = hours(oh) + minutes(om);
        return rest[0] == '+' ? result - offset : result + offset;
    }
    return earliest;
}

void NetworkManager::Keep(Engine::Task<> task) {
    std::erase_if(running, [](const Engine::Task<>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) running.push_back(std::move(task));
}

Engine::Task<bool> NetworkManager::CheckInternetConnection() {
    const std::shared_ptr<bool> live = alive;
    const NotifierGuard guard{reachability};
    Reachability* notifier = guard.notifier.get();
    notifier->Start();
    auto wait = Engine::DelayRealtime(NotifierDelayMs / 1000.0f);
    co_await wait;
    if (!*live) co_return false;
    co_return notifier->IsInternetActive() || notifier->IsHostReachable();
}

Engine::Task<std::optional<NetworkManager::TimeCheckResult>> NetworkManager::GetUtcTimeCheckAsync(std::string endPoint) {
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
        result.LocalUtcTime = DeviceUtcNow();
        result.Difference = result.ServerUtcTime - result.LocalUtcTime;
        co_return result;
    } catch (const std::exception& e) {
        Log::Warning("ZelmoraProtect: UTC time fetch failed: {}", e.what());
    }
    co_return std::nullopt;
}

Engine::Task<> NetworkManager::InitTime() {
    const std::shared_ptr<bool> live = alive;
    auto first = GetUtcTimeCheckAsync(publicEndpoint);
    std::optional<TimeCheckResult> r = co_await first;
    if (!*live) co_return;
    if (!r) {
        auto second = GetUtcTimeCheckAsync(zelmoraEndpoint);
        r = co_await second;
        if (!*live) co_return;
    }
    if (!r) {
        Log::Error("Failed to fetch UTC time from both sources.");
        utcDelta = TimeSpan::zero();
        ZelmoraTime = DeviceUtcNow();
    } else {
        utcDelta = r->LocalUtcTime - r->ServerUtcTime;
        ZelmoraTime = DeviceUtcNow() - utcDelta;
    }
    timeInitialized = true;
    gameFocused = true;
}

void NetworkManager::Update(float unscaledDeltaTime) {
    if (!gameFocused) return;
    timeAccumulator += unscaledDeltaTime;
    if (timeAccumulator < 1.0f) return;
    ZelmoraTime = DeviceUtcNow() - utcDelta;
    RunTimers();
    timeAccumulator = 0.0f;
}

void NetworkManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        timeAccumulator = 0.0f;
        gameFocused = false;
        return;
    }
    Keep(InitTime());
}

void NetworkManager::RunTimers() {
    // Backwards, so a finished timer can go at once; timers appended meanwhile wait a tick.
    for (size_t i = timers.size(); i-- > 0;) {
        const auto timer = timers[i];
        const TimeSpan left = timer->GetTimeLeft(ZelmoraTime);
        if (left > TimeSpan::zero()) {
            if (timer->onUpdate) timer->onUpdate(left);
            continue;
        }
        timers.erase(timers.begin() + static_cast<long>(i));
        if (timer->onComplete) timer->onComplete();
    }
}

void NetworkManager::AddTimer(std::shared_ptr<EventTimer> timer) {
    if (timer) timers.push_back(std::move(timer));
}

void NetworkManager::InitializeTimers() {
    // The start-up does not wait for InitTime; a clock never set reads the device's time rather
    // than the year 1, so the reset and the countdown still name today.
    if (ZelmoraTime == DateTime{}) ZelmoraTime = DeviceUtcNow() - utcDelta;
    DailyResetCheck();
    StartMidnightCountdown();
    if (!data || data->adsCooldownEndBinary <= 0) return;
    const DateTime end = Helper::FromBinary(data->adsCooldownEndBinary);
    if (ZelmoraTime >= end) {
        data->adsOnCooldown = false;
        return;
    }
    StartCooldownTimer(end);
}

void NetworkManager::DailyResetCheck() {
    if (!data) return;
    DataManager& d = *data;
    const DateTime today = Midnight(ZelmoraTime);
    const DateTime last = ParseDayMarker(d.lastDailyResetDateUtc);
    if (last >= today) return;
    Log::Info("🌅 Offline daily reset detected – applying now.");
    d.lastDailyResetDateUtc = FormatResetMarker(today);
    d.dailySpins = d.randomFoodAds = d.freeKeyAds = d.freeGemAds = d.freeCoinsAds = d.freeBoosterAds = 0;
    d.DrawWormDiscount();
    d.dailyMissionProgress = 0;
    d.boostRewardAd = 0;
    if (d.dayClaimed >= 1) {
        const int days = config ? static_cast<int>(config->dailyRewards.size()) : 0;
        d.currentDay = days > 0 ? (d.currentDay + 1) % days : 0;
        d.dayClaimed = 0;
    }
    if (d.isNewWeek >= 1) {
        d.lastClaimedDay = -1;
        ++d.dailyLoginWeek;
        d.isNewWeek = 0;
    }
    d.DrawDailyMissions();
    d.DrawMainReward();
    if (d.randomWormAds >= 5) d.randomWormAds = 0;
    DailyTimerUpdated.Invoke(TimeSpan::zero());
}

void NetworkManager::StartMidnightCountdown() {
    dailyTimer = std::make_shared<EventTimer>(
        Midnight(ZelmoraTime) + date::days(1), [](TimeSpan left) { DailyTimerUpdated.Invoke(left); },
        [this] {
            StartMidnightCountdown();
            if (gameServices)
                for (const auto type : {LeaderboardType::FoodRanked, LeaderboardType::LevelRanked, LeaderboardType::KillsRanked})
                    gameServices->SetReloadFlag(type, true);
        });
    AddTimer(dailyTimer);
}

void NetworkManager::StartAdCooldownTimer() {
    if (adCooldownTimer) return;
    const DateTime end = ZelmoraTime + kAdCooldown;
    if (data) data->adsCooldownEndBinary = Helper::ToBinary(end);
    StartCooldownTimer(end);
}

void NetworkManager::StartCooldownTimer(DateTime end) {
    if (data) data->adsOnCooldown = true;
    adCooldownTimer = std::make_shared<EventTimer>(
        end, [](TimeSpan left) { AdCooldownTimerUpdated.Invoke(left); },
        [this] {
            if (data) data->adsOnCooldown = false;
            AdCooldownTimerCompleted.Invoke();
            adCooldownTimer.reset();
        });
    AddTimer(adCooldownTimer);
}

TimeSpan NetworkManager::GetDailyTimeLeft() const { return dailyTimer ? dailyTimer->GetTimeLeft(ZelmoraTime) : TimeSpan::zero(); }

TimeSpan NetworkManager::GetAdCooldownTimeLeft() const {
    return adCooldownTimer ? adCooldownTimer->GetTimeLeft(ZelmoraTime) : TimeSpan::zero();
}

}  // namespace Zelmora::Game
