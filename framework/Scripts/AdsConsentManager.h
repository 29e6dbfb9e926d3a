// The hub's ConsentManager service: during start-up it runs the consent SDK's flow (update the
// consent information, and where the law requires it load and show the platform's consent form)
// and then hands the resulting decision to the ads SDK. The start-up awaits Initialize after the
// profile has loaded, ignores its result, and calls SetConsentToAdsSdk before the ads start; the
// ads service may later overrule that flag from the additional-consent string the SDK wrote.
//
// Every failure of the flow is logged and answers false; nothing of it ever stops the start-up.
// On the desktop the SDK is the consent stand-in chosen by the "consent" section of the settings
// file, whose form this service keeps on the screen while the stand-in shows it.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/ConsentDesktop.h"
#include "engine/platform/ConsentSdk.h"
#include "engine/task/Task.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Zelmora::Engine {
class AdsSdk;
class GameObject;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class AdsConsentManager {
public:
    // The "consent" section of the settings file: how the desktop stand-in behaves, and the
    // maker's web site, whose privacy-policy page the game's own consent window links to.
    struct Settings {
        static constexpr const char* kPrivacyPolicyPath = "/privacy-policy/";

        Engine::ConsentDesktop::Options desktop;
        std::string website;

        // The privacy-policy page on the site (empty when no site is set).
        std::string PrivacyPolicyUrl() const;

        // What cannot be read is logged by name and left at its default.
        static Settings FromJson(const nlohmann::json& root);
        static Settings Load(const std::filesystem::path& file);
        // The game's own settings file.
        static std::filesystem::path DefaultFile();
    };

    // The form screen of the desktop stand-in; scripted flows tap its buttons by these paths.
    static constexpr const char* kFormRootName = "SandboxConsentForm";

    // The consent SDK's loaded form, none until loaded.
    std::shared_ptr<Engine::ConsentForm> consentForm;

    // The desktop stand-in from the game's settings file, with its form on the screen.
    AdsConsentManager();
    explicit AdsConsentManager(const Settings& settings);
    // Any SDK (tests pass their double); no screen is put up for it.
    explicit AdsConsentManager(std::unique_ptr<Engine::ConsentSdk> sdk);
    ~AdsConsentManager();
    AdsConsentManager(const AdsConsentManager&) = delete;
    AdsConsentManager& operator=(const AdsConsentManager&) = delete;

    // The start-up's consent step: the whole flow; yields whether it completed.
    Engine::Task<bool> Initialize();
    Engine::Task<bool> HandleConsentFlowAsync();
    Engine::Task<bool> RequestConsentInfoUpdateAsync();
    Engine::Task<bool> LoadConsentFormAsync();
    // Shows the loaded form and waits until the player has dismissed it; false only when no form
    // was loaded.
    Engine::Task<bool> ShowConsentFormAsync();

    // Whether the ads may be personalised: consent obtained, or not required here.
    bool GetSdkConsentStatus() const;
    // Passes GetSdkConsentStatus() to the ads SDK of the hub's monetisation service.
    void SetConsentToAdsSdk();
    void SetConsentToAdsSdk(Engine::AdsSdk& ads) const;
    // Clears the SDK's stored state; no screen calls it.
    void ResetConsentInfo();

    Engine::ConsentSdk& Sdk() const { return *sdk; }

private:
    static Engine::GameObject* BuildForm(Engine::ConsentDesktop& desktop);

    std::unique_ptr<Engine::ConsentSdk> sdk;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Engine::Subscription formScreen;
};

}  // namespace Zelmora::Game
