// The deployment's settings file through every reader of it: each takes what it understands and
// keeps its defaults for the rest, and the cloud folder never leads out of the player's folder.
#include "fuzz/FuzzTarget.h"

#include "engine/core/Paths.h"
#include "framework/Scripts/Ads/MonetizationSettings.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Time/TrustedClock.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Zelmora;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("squirmix-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(f / "player");
        Engine::Paths::SetPlayerDir(f / "player");
        return f;
    }();
    const fs::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const fs::path cloud = Game::DataManager::CloudFolder(file);
    // A relative setting stays inside the player's folder.
    const auto root = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    const auto* setting = root.is_object() && root.contains("cloud") && root["cloud"].is_object() && root["cloud"].contains("folder")
                              ? &root["cloud"]["folder"]
                              : nullptr;
    if (!cloud.empty() && setting && setting->is_string() && fs::path(setting->get<std::string>()).is_relative()) {
        const fs::path inside = cloud.lexically_normal().lexically_relative(Engine::Paths::PlayerDir().lexically_normal());
        FUZZ_CHECK(!inside.empty() && *inside.begin() != ".." && inside != ".");
    }
    Game::TrustedClock::Endpoints::Load(file);
    Game::MonetizationSettings::Load(file);
    Game::AdsConsentManager::Settings::Load(file);
    return 0;
}
