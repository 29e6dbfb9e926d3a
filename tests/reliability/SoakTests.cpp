// Headless matches over every mode and many seeds, checked for what must hold whatever the match:
// no negative number, every bot spawned is alive or has died, the player's position is one of
// the places in the match, game time never runs ahead of the frames, and nothing from the
// sanitizers. The suite plays a few short ones; scripts/soak plays many under ASan and UBSan
// (SQUIRMIX_SOAK_MATCHES, SQUIRMIX_SOAK_SECONDS).
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::atoi(value) : fallback;
}

// Every number below `value` that is negative, by its path.
void FindNegatives(const Json& value, const std::string& path, std::vector<std::string>& found) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) FindNegatives(child, path + "." + key, found);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) FindNegatives(value[i], path + "[" + std::to_string(i) + "]", found);
    } else if (value.is_number() && value.get<double>() < 0) {
        found.push_back(path + " = " + value.dump());
    }
}

// What is wrong with one match's outcome; empty when it holds.
std::vector<std::string> BrokenInvariants(const Json& match, const std::string& errors) {
    std::vector<std::string> broken;
    for (const char* mark : {"runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer"})
        if (errors.find(mark) != std::string::npos) broken.push_back(std::string("sanitizer: ") + mark);
    FindNegatives(match, "", broken);
    const Json& bots = match.at("bots");
    if (bots.at("alive").get<int>() + bots.at("died").get<int>() != bots.at("spawned").get<int>())
        broken.push_back("alive plus died is not spawned: " + bots.dump());
    const int position = match.at("matchStats").at("sessionPosition").get<int>();
    if (position < 1 || position > bots.at("spawned").get<int>() + 1)
        broken.push_back("position " + std::to_string(position) + " among " + bots.at("spawned").dump() + " bots and the player");
    const double frameTime = 1.0 / 60.0;
    const double gameSeconds = match.at("gameSeconds").get<double>();
    if (gameSeconds > match.at("frames").get<double>() * frameTime + frameTime)
        broken.push_back("game time " + std::to_string(gameSeconds) + " s ahead of " + match.at("frames").dump() + " frames");
    if (match.at("matchStats").at("sessionTime").get<double>() > gameSeconds + 1.0)
        broken.push_back("session time beyond the game time");
    return broken;
}

TEST(Soak, MatchesOverEveryModeKeepTheirInvariants) {
    const int matches = Setting("SQUIRMIX_SOAK_MATCHES", 5);
    const int seconds = Setting("SQUIRMIX_SOAK_SECONDS", 20);
    const char* modes[] = {"QuickMode", "EndlessMode", "BattleRoyale", "GemsHunt", "GoldRush"};
    Zelmora::Engine::Testing::TempFolder temp;
    const auto errorsFile = temp / "errors.txt";
    int played = 0;
    double gameSeconds = 0;
    for (int i = 0; i < matches; ++i) {
        const std::string mode = modes[i % 5];
        const int seed = 1000 + i;
        // Mostly steered, every third round of modes idle (a worm that runs into things).
        const char* steering = (i / 5) % 3 == 2 ? "--idle" : "--autopilot";
        const std::string options = "--mode " + mode + " --seed " + std::to_string(seed) + " " + steering +
                                    (seconds > 0 ? " --max-seconds " + std::to_string(seconds) : "");
        // The sanitizers' lines go to their own file; the outcome alone is printed.
        const auto run = Zelmora::Testing::RunCommand("(" + std::string(SQUIRMIX_BIN_DIR) + "/squirmix-sim " + options + " 2>" +
                                                      errorsFile.string() + ")");
        std::ifstream in(errorsFile);
        const std::string errors(std::istreambuf_iterator<char>(in), {});
        SCOPED_TRACE(options);
        ASSERT_EQ(run.status, 0) << run.out << errors;
        const Json match = Json::parse(run.out, nullptr, false);
        ASSERT_TRUE(match.is_object()) << run.out;
        for (const auto& line : BrokenInvariants(match, errors)) ADD_FAILURE() << line << "\n" << run.out;
        ++played;
        gameSeconds += match.value("gameSeconds", 0.0);
    }
    std::cout << "soak: " << played << " matches played, " << static_cast<long>(gameSeconds) << " game seconds\n";
}

}  // namespace
