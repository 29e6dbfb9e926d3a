#include "game/Scripts/Managers/LeaderboardRivals.h"

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GamertagFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace Zelmora::Game {

namespace {

// A small generator of its own (splitmix64), so the rivals never draw from the match's seeded
// source and come out the same whatever ran before.
class Draws {
public:
    explicit Draws(uint64_t seed) : state(seed) {}
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, count); 0 when count is not positive.
    int Below(int count) { return count > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(count)) : 0; }
    // A fraction in [0, 1).
    double Fraction() { return static_cast<double>(Next() >> 11) / static_cast<double>(uint64_t{1} << 53); }

private:
    uint64_t state;
};

constexpr uint64_t kSeed = 0x5A17'4D1E'2026ull;

template <typename Table>
std::string_view Pick(Draws& draws, const Table& table) {
    return table[static_cast<size_t>(draws.Below(static_cast<int>(table.size())))];
}

std::string Handle(Draws& draws, std::set<std::string>& taken, int number) {
    std::string name;
    for (int attempt = 0; attempt < GamertagFactory::kMaxNameAttempts; ++attempt) {
        std::string raw = GamertagFactory::Capitalize(Pick(draws, GamertagFactory::StartSyllables));
        raw += Pick(draws, GamertagFactory::EndSyllables);
        raw += Pick(draws, GamertagFactory::RealisticAddons);
        name = GamertagFactory::ApplyCase(raw, draws.Below(4));
        if (!taken.contains(name)) break;
    }
    if (taken.contains(name)) name += std::to_string(number);
    taken.insert(name);
    return name;
}

}  // namespace

std::vector<Engine::LeaderboardScore> LeaderboardRivals::Make(const GameConfig& config) {
    Draws draws(kSeed);
    std::set<std::string> taken;
    // Computer worms never wear the last two skins; neither do the rivals.
    const int worms = std::max(1, static_cast<int>(config.allWorms.size()) - 2);
    const int foods = std::max(1, static_cast<int>(config.allFoods.size()));
    std::vector<Engine::LeaderboardScore> scores;
    scores.reserve(kCount * 3);
    for (int i = 0; i < kCount; ++i) {
        const Engine::GameServicesPlayer player{kIdPrefix + std::to_string(i + 1), Handle(draws, taken, i + 1)};
        // Skill from newcomer to veteran, evenly spread with a little jitter; few reach the top
        // levels, so a new player meets rivals just above them.
        const double skill = std::clamp((i + draws.Fraction()) / kCount, 0.0, 1.0);
        const int64_t level = 1 + static_cast<int64_t>(std::floor(std::pow(skill, 1.6) * 44.0));
        const int64_t kills = static_cast<int64_t>(std::floor(static_cast<double>(level) * (4.0 + 10.0 * draws.Fraction())));
        const int64_t food = static_cast<int64_t>(std::floor(static_cast<double>(level) * (150.0 + 250.0 * draws.Fraction())));
        const std::string worm = std::to_string(draws.Below(worms));
        const std::string foodSkin = std::to_string(draws.Below(foods));
        scores.push_back({std::string(ToString(LeaderboardType::LevelRanked)), player, level, worm, 0});
        scores.push_back({std::string(ToString(LeaderboardType::KillsRanked)), player, kills, worm, 0});
        scores.push_back({std::string(ToString(LeaderboardType::FoodRanked)), player, food, foodSkin, 0});
    }
    return scores;
}

}  // namespace Zelmora::Game
