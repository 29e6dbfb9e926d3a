// The deployment values of ads and purchases, read from the "ads" and "store" sections of the
// settings file (data/settings.json): the ads SDK's application key, the two ad unit ids, how the
// desktop sandboxes behave, and the store's products with their price texts. The monetisation
// service reads them once when it is made. Nothing here is compiled in: a missing file or key
// leaves the value empty (the SDK then refuses to start), and values are never logged, only the
// names of keys that could not be read.
#pragma once

#include "engine/platform/AdsSandboxSdk.h"
#include "engine/platform/StoreSandbox.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace Zelmora::Game {

struct MonetizationSettings {
    std::string appKey;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    Engine::AdsSandboxSdk::Options ads;
    Engine::StoreSandbox::Options store;

    // The settings of this file; what cannot be read is logged by name and left at its default.
    static MonetizationSettings Load(const std::filesystem::path& file);
    static MonetizationSettings FromJson(const nlohmann::json& root);
    // The game's own settings file.
    static std::filesystem::path DefaultFile();
};

}  // namespace Zelmora::Game
