// Cost of the profile's two trips to the device store: SaveGameData(false) (build the record,
// write it as JSON and its save time, each write one SQLite transaction with full flushing) and a
// load of a full profile (read the text, parse it, copy it into the live profile and fit it to
// the catalogue). The profile owns every item of the shipped catalogue, so its text is as long as a
// player's can get. Baselines in the same run: the store's bare write of the same text, and
// parsing the same text as plain JSON, so the ratios show what the profile code itself adds.
//
// Prints `time save MICROSECONDS`, `time load MICROSECONDS`, `ratio save_over_store_write VALUE`
// and `ratio load_over_json_parse VALUE`; each time is the median of a few hundred calls.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

using namespace Zelmora;
using Clock = std::chrono::steady_clock;

namespace {

double MedianMilliseconds(int calls, const std::function<void()>& call) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(calls));
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        call();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A player who owns everything and has played for a long time.
void FillProfile(Game::DataManager& d, const Game::GameConfig& c) {
    d.InitializeBaseData();
    d.unlockedWorms.clear();
    for (const auto& w : c.allWorms) d.unlockedWorms.push_back(w.pseudoID);
    d.unlockedFood.clear();
    for (const auto& f : c.allFoods) d.unlockedFood.push_back(f.pseudoID);
    d.unlockedBackgrounds.clear();
    for (const auto& b : c.allBackgrounds) d.unlockedBackgrounds.push_back(b.pseudoID);
    for (auto& a : d.achievements) a = {a.id, true, true, 123456};
    for (auto& b : d.boosters) b.ownedTotal = 999;
    d.zelmorasBasic = d.zelmorasPremium = d.profileKills = d.profileFoodCollected = d.profileTotalPlaytime = 2'000'000'000;
    d.lastDailyResetDateUtc = "2026-12-23T00:00:00.0000000Z";
    d.adsCooldownEndBinary = Game::Helper::ToBinary(Game::DateTime(std::chrono::hours(24 * 20000)));
}

}  // namespace

int main() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    Engine::Random::InitState(3);
    const auto loaded = Game::CatalogueLoader::Load();
    if (!loaded) {
        fmt::print(stderr, "{}\n", loaded.error);
        return 1;
    }
    const Game::GameConfig& config = *loaded.config;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("squirmix-bench-save-{}", ::getpid());
    std::filesystem::create_directories(folder);
    int status = 0;
    {
        Engine::DesktopCloudKeyValueStore store(folder / "device", folder / "cloud");
        if (!store.IsOpen()) {
            fmt::print(stderr, "cannot open the device store in {}\n", folder.string());
            status = 1;
        } else {
            Game::DataManager data;
            data.SetCatalogue(&config);
            data.SetStore(&store);
            FillProfile(data, config);
            data.SaveGameData(false);
            const std::string text = store.GetString(Game::GameData::kSaveKey).value_or("");
            constexpr int kCalls = 300;

            const double save = MedianMilliseconds(kCalls, [&] { data.SaveGameData(false); });
            const double bareWrite = MedianMilliseconds(kCalls, [&] { store.SetString("BenchBaseline", text); });
            Game::DataManager reader;
            reader.SetCatalogue(&config);
            reader.SetStore(&store);
            const double load = MedianMilliseconds(kCalls, [&] {
                auto record = Game::GameData::FromJson(store.GetString(Game::GameData::kSaveKey).value_or(""));
                if (record) reader.LoadGameData(std::move(*record));
            });
            size_t parsed = 0;
            const double bareParse = MedianMilliseconds(kCalls, [&] { parsed += nlohmann::json::parse(text).size(); });
            if (reader.unlockedWorms.size() != config.allWorms.size() || parsed == 0) {
                fmt::print(stderr, "the full profile did not load back\n");
                status = 1;
            }
            fmt::print("profile text {} bytes\n", text.size());
            fmt::print("time save {:.1f}\n", save * 1000.0);  // microseconds, as every benchmark prints
            fmt::print("time load {:.1f}\n", load * 1000.0);
            fmt::print("ratio save_over_store_write {:.2f}\n", bareWrite > 0 ? save / bareWrite : 0.0);
            fmt::print("ratio load_over_json_parse {:.2f}\n", bareParse > 0 ? load / bareParse : 0.0);
        }
    }
    std::filesystem::remove_all(folder);
    return status;
}
