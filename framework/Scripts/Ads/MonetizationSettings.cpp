/*
 * Builds the ad and store settings from a JSON file, keeping the struct's own default for a value
 * that is missing or of the wrong type. Load parses the file and passes the root to FromJson,
 * which picks out sections with Section and values with Read. A file that can't be opened or
 * parsed goes through FromJson as an empty object, so the caller gets defaults and the log gets
 * warnings.
 */
#include "framework/Scripts/Ads/MonetizationSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Zelmora::Game {

namespace {

// Reads section.key into out when it holds the right kind of value; otherwise logs the key's name.
template <typename T>
void Read(const nlohmann::json& section, std::string_view sectionName, const char* key, T& out) {
    const auto it = section.find(key);
    if (it == section.end()) {
        Engine::Log::Warning("Settings: {}.{} is missing", sectionName, key);
        return;
    }
    try {
        // A failed get throws before the assignment, so out keeps the value it came in with.
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        Engine::Log::Warning("Settings: {}.{} has the wrong type", sectionName, key);
    }
}

const nlohmann::json& Section(const nlohmann::json& root, const char* name) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto it = root.is_object() ? root.find(name) : root.end();
    // A section of another kind, such as "ads": 3, also yields the empty object, and each Read on
    // it then logs its key as missing.
    if (root.is_object() && it != root.end() && it->is_object()) return *it;
    Engine::Log::Warning("Settings: the {} section is missing", name);
    return empty;
}

}  // namespace

MonetizationSettings MonetizationSettings::FromJson(const nlohmann::json& root) {
    MonetizationSettings s;
    const auto& ads = Section(root, "ads");
    Read(ads, "ads", "appKey", s.appKey);
    Read(ads, "ads", "interstitialAdUnitId", s.interstitialAdUnitId);
    Read(ads, "ads", "bannerAdUnitId", s.bannerAdUnitId);
    Read(ads, "ads", "sandboxLoadSeconds", s.ads.loadSeconds);
    Read(ads, "ads", "sandboxCountdownSeconds", s.ads.countdownSeconds);
    Read(ads, "ads", "sandboxInitializationFails", s.ads.initializationFails);
    Read(ads, "ads", "sandboxLoadsFail", s.ads.loadsFail);

    const auto& store = Section(root, "store");
    Read(store, "store", "available", s.store.available);
    Read(store, "store", "initializationError", s.store.initializationError);
    nlohmann::json products = nlohmann::json::array();
    Read(store, "store", "products", products);
    // Read accepts any JSON value here, since the target is itself JSON. An object would make the
    // numeric index below throw, so anything but an array becomes an empty list.
    if (!products.is_array()) products = nlohmann::json::array();
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& p = products[i];
        if (!p.is_object() || !p.contains("id") || !p["id"].is_string()) {
            Engine::Log::Warning("Settings: store.products[{}] has no id and is skipped", i);
            continue;
        }
        Engine::StoreProduct product{p["id"].get<std::string>(), ""};
        // The price is optional: without a string here the product stays, with an empty
        // localizedPrice.
        if (p.contains("price") && p["price"].is_string()) product.localizedPrice = p["price"].get<std::string>();
        s.store.products.push_back(std::move(product));
    }
    return s;
}

MonetizationSettings MonetizationSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Warning("Settings: cannot open {}", file.string());
        return FromJson(nlohmann::json::object());
    }
    // The false turns parse exceptions off, so bad text comes back as a discarded value.
    const auto root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) {
        Engine::Log::Warning("Settings: {} is not valid JSON", file.string());
        return FromJson(nlohmann::json::object());
    }
    return FromJson(root);
}

std::filesystem::path MonetizationSettings::DefaultFile() { return Engine::Paths::Data("settings.json"); }

}  // namespace Zelmora::Game
