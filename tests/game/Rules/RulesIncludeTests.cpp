// The rules stay plain: no file of game/Scripts/Rules includes SDL, the renderer, the interface
// toolkit, scenes, audio or the application, nor a screen, window, panel, the match, the hub or a
// service. They take the profile and the catalogue and nothing that draws or plays, so a rule can
// be told as a story without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST(RulesIncludes, NoRuleIncludesWhatDrawsPlaysOrRunsTheGame) {
    const std::filesystem::path folder = std::filesystem::path(SQUIRMIX_TEST_DIR) / ".." / "game" / "Scripts" / "Rules";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    const std::regex forbidden(
        R"(#\s*include\s*[<"](SDL|engine/(render|ui|scene|audio|app|physics|tween|pool)/|)"
        R"(game/Scripts/(Panels|Modals|Scenes|Cells|GameLoop|Managers|Art|Animations|Buttons|LuckyWheel)/|legacy/|)"
        R"(framework/Scripts/(ZelmoraManager|ContentManager|NetworkManager|MonetizationManager|GameServicesManager|)"
        R"(AudioManager|LocalizationManager|Hub/|Modals/|Audio/|Ads/)))");
    std::vector<std::string> offences;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, forbidden)) offences.push_back(entry.path().filename().string() + ":" + std::to_string(number) + ": " + line);
    }
    EXPECT_GT(files, 0);
    for (const auto& offence : offences) ADD_FAILURE() << offence;
}

}  // namespace
