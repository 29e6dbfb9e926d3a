// The direction of the house, read from the source tree: engine/ includes nothing of the three
// roots above it; no framework/ header includes a game/ or legacy/ header (a framework source
// file may, where the hub wires the game's own services together). README's Layout says why; the
// rules folder has its own check beside its stories (tests/game/Rules).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Rule {
    const char* folder;     // the files it applies to, below the source root
    bool headersOnly;       // only .h files (else .h and .cpp)
    std::vector<std::string> forbidden;  // include prefixes they may not name
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules{
        {"engine", false, {"framework/", "game/", "legacy/"}},
        {"framework", true, {"game/", "legacy/"}},
    };
    return rules;
}

// Every include that breaks a rule, as "file:line includes target", in a stable order.
std::vector<std::string> Offences(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const Rule& rule : Rules()) {
        const fs::path folder = root / rule.folder;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && (rule.headersOnly || extension != ".cpp"))) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1].str();
                for (const std::string& prefix : rule.forbidden)
                    if (target.starts_with(prefix))
                        found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                                        " includes " + target);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

TEST(IncludeDirection, TheSourceTreeKeepsIt) {
    const fs::path root = fs::path(SQUIRMIX_TEST_DIR).parent_path();
    ASSERT_TRUE(fs::is_directory(root / "engine")) << root;
    const std::vector<std::string> offences = Offences(root);
    EXPECT_TRUE(offences.empty()) << "includes against the direction of the house:\n" << Listed(offences);
}

// The check itself, on a small tree of its own: what it must catch and what it must let be.
TEST(IncludeDirection, CatchesEachKindOfOffenceAndNothingElse) {
    const fs::path root = fs::temp_directory_path() / ("squirmix-include-direction-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("engine/core/Fine.h", "#pragma once\n#include \"engine/core/Log.h\"\n#include <vector>\n");
    write("engine/ui/Bad.cpp", "#include \"engine/ui/Bad.h\"\n#include \"framework/Scripts/Helper.h\"\n");
    write("engine/ui/Bad.h", "#pragma once\n  #  include <game/Scripts/Thing.h>\n");
    write("engine/app/Quiet.cpp", "// #include \"legacy/Scripts/Old.h\" is only a comment\n");
    write("framework/Scripts/Hub.h",
          "#pragma once\n#include \"framework/Scripts/Vocabulary/Enums.h\"\n#include \"legacy/Scripts/Level.h\"\n");
    write("framework/Scripts/Hub.cpp", "#include \"game/Scripts/Managers/Missions.h\"\n");
    write("game/Scripts/Panel.h", "#pragma once\n#include \"legacy/Scripts/Player.h\"\n");

    EXPECT_EQ(Offences(root), (std::vector<std::string>{
                                  "engine/ui/Bad.cpp:2 includes framework/Scripts/Helper.h",
                                  "engine/ui/Bad.h:2 includes game/Scripts/Thing.h",
                                  "framework/Scripts/Hub.h:3 includes legacy/Scripts/Level.h",
                              }));
    fs::remove_all(root);
}

}  // namespace
