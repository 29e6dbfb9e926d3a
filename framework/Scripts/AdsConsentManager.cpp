/*
 * Runs the consent flow as a chain of coroutines over a consent SDK and turns the SDK's status
 * into one yes or no for the ads. Initialize awaits HandleConsentFlowAsync, which updates the
 * information and, only when the status is Required, loads the form into consentForm and then
 * shows it. The service can be destroyed while a step is suspended, so steps that touch members
 * after an await first check their own copy of the alive flag. SetConsentToAdsSdk reads the status
 * at the time of the call, so it belongs after the flow.
 */
#include "framework/Scripts/AdsConsentManager.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AdsSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Ads/SandboxScreen.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>

namespace Zelmora::Game {

using Engine::Log;

// --- settings -----------------------------------------------------------------------------------

std::string AdsConsentManager::Settings::PrivacyPolicyUrl() const {
    if (website.empty()) return "";
    // Trailing slashes go because the path starts with its own: "site//" becomes
    // "site/privacy-policy/".
    std::string site = website;
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site + kPrivacyPolicyPath;
}

AdsConsentManager::Settings AdsConsentManager::Settings::FromJson(const nlohmann::json& root) {
    Settings s;
    const auto section = root.is_object() ? root.find("consent") : root.end();
    // The tests run left to right, so section is dereferenced only once it is known to point at an
    // entry. A null root, as Load passes for an unreadable file, ends here with the defaults.
    if (!root.is_object() || section == root.end() || !section->is_object()) {
        Log::Warning("Settings: the consent section is missing");
        return s;
    }
    // Each value: its text when the key holds one, otherwise the key's name is logged.
    const auto text = [&](const char* key) -> std::optional<std::string> {
        const auto it = section->find(key);
        if (it != section->end() && it->is_string()) return it->get<std::string>();
        Log::Warning("Settings: consent.{} is missing or not a text", key);
        return std::nullopt;
    };
    if (const auto status = text("status")) {
        // An unknown word keeps the default behaviour and is logged, just as a missing key is.
        if (const auto behaviour = Engine::ConsentDesktop::ParseBehaviour(*status)) s.desktop.behaviour = *behaviour;
        else Log::Warning("Settings: consent.status is none of notRequired, required, failing");
    }
    if (const auto error = text("formLoadError")) s.desktop.formLoadError = *error;
    if (const auto site = text("website")) s.website = *site;
    return s;
}

AdsConsentManager::Settings AdsConsentManager::Settings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Parsing with exceptions turned off gives a discarded value for broken JSON instead of
    // throwing. It is replaced by null below, so FromJson logs the missing section as well.
    const auto root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || root.is_discarded()) Log::Warning("Settings: {} cannot be read", file.string());
    return FromJson(root.is_discarded() ? nlohmann::json() : root);
}

std::filesystem::path AdsConsentManager::Settings::DefaultFile() { return Engine::Paths::Data("settings.json"); }

// --- the service --------------------------------------------------------------------------------

AdsConsentManager::AdsConsentManager() : AdsConsentManager(Settings::Load(Settings::DefaultFile())) {}

AdsConsentManager::AdsConsentManager(const Settings& settings)
    : AdsConsentManager(std::make_unique<Engine::ConsentDesktop>(settings.desktop)) {
    // The cast holds because the constructor delegated to just above has stored a ConsentDesktop
    // in sdk.
    auto& desktop = static_cast<Engine::ConsentDesktop&>(*sdk);
    Engine::ConsentDesktop* source = &desktop;
    formScreen = SandboxScreen::Follow(desktop.FormChanged, desktop.lifeToken(),
                                       [source] { return source->IsFormShowing(); },
                                       [source] { return BuildForm(*source); });
}

AdsConsentManager::AdsConsentManager(std::unique_ptr<Engine::ConsentSdk> consentSdk) : sdk(std::move(consentSdk)) {}

AdsConsentManager::~AdsConsentManager() {
    *alive = false;
    // The screen comes down while the SDK it reads from still exists; sdk is destroyed with the
    // members, after this body.
    formScreen.Cancel();
    consentForm.reset();
}

Engine::Task<bool> AdsConsentManager::Initialize() {
    // The copy lives in the coroutine's frame, so the flag can still be read after the service is
    // gone. Initialize then yields false, whatever the flow answered.
    const auto live = alive;
    const bool completed = co_await HandleConsentFlowAsync();
    co_return *live && completed;
}

// A failed update or load ends the flow with false. Exceptions from any step are caught here too,
// so they come out as a logged false rather than reaching the awaiting caller.
Engine::Task<bool> AdsConsentManager::HandleConsentFlowAsync() {
    const auto live = alive;
    try {
        const bool updated = co_await RequestConsentInfoUpdateAsync();
        if (!*live) co_return false;
        if (!updated) {
            Log::Error("Failed to update consent info.");
            co_return false;
        }
        // Any other status skips the form and counts as a completed flow.
        if (sdk->Status() == Engine::ConsentStatus::Required) {
            const bool loaded = co_await LoadConsentFormAsync();
            if (!*live) co_return false;
            if (!loaded) {
                Log::Error("Failed to load consent form.");
                co_return false;
            }
            // The result is left unused: an error while showing is logged by the step itself, and
            // the flow still completes. What the player chose is read later from the SDK's status.
            co_await ShowConsentFormAsync();
            if (!*live) co_return false;
        }
        Log::Info("Consent flow completed successfully.");
        co_return true;
    } catch (const std::exception& e) {
        Log::Error("Error in consent flow: {}", e.what());
    } catch (...) {
        Log::Error("Error in consent flow: unknown error");
    }
    co_return false;
}

// An empty text from the SDK means success. Only the local error is used after the await, so this
// step needs no alive check.
Engine::Task<bool> AdsConsentManager::RequestConsentInfoUpdateAsync() {
    const std::string error = co_await sdk->RequestConsentInfoUpdate(Engine::ConsentRequestParameters{false});
    if (!error.empty()) {
        Log::Error("Error updating consent info: {}", error);
        co_return false;
    }
    co_return true;
}

Engine::Task<bool> AdsConsentManager::LoadConsentFormAsync() {
    const auto live = alive;
    Engine::ConsentFormLoad load = co_await sdk->LoadForm();
    // Checked before consentForm is written, since the service may have gone while the form was
    // loading.
    if (!*live) co_return false;
    // Success needs both an empty error and a form; a null form without an error is logged as "no
    // form".
    if (!load.error.empty() || !load.form) {
        Log::Error("Error loading consent form: {}", load.error.empty() ? "no form" : load.error);
        co_return false;
    }
    consentForm = std::move(load.form);
    co_return true;
}

Engine::Task<bool> AdsConsentManager::ShowConsentFormAsync() {
    if (!consentForm) {
        Log::Error("Consent form is not loaded.");
        co_return false;
    }
    // Held here as well, so the form lives for its whole showing whatever happens to the field.
    const std::shared_ptr<Engine::ConsentForm> form = consentForm;
    // An error here still yields true, because false is kept for the case that no form was loaded.
    const std::string error = co_await form->Show();
    if (!error.empty()) Log::Error("Error showing consent form: {}", error);
    co_return true;
}

bool AdsConsentManager::GetSdkConsentStatus() const {
    const Engine::ConsentStatus status = sdk->Status();
    // Every other status, Required included, counts as no consent.
    return status == Engine::ConsentStatus::Obtained || status == Engine::ConsentStatus::NotRequired;
}

void AdsConsentManager::SetConsentToAdsSdk() {
    // Without a hub or its monetisation service the call only logs, and no consent flag is passed
    // on.
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Monetization) {
        Log::Warning("There is no ads service to hand the consent to");
        return;
    }
    SetConsentToAdsSdk(hub->Monetization->Ads());
}

void AdsConsentManager::SetConsentToAdsSdk(Engine::AdsSdk& ads) const { ads.SetConsent(GetSdkConsentStatus()); }

void AdsConsentManager::ResetConsentInfo() {
    // Only the SDK's state is reset; a form already held in consentForm stays there.
    sdk->Reset();
    Log::Info("Consent information has been reset.");
}

// --- the desktop stand-in's form ----------------------------------------------------------------

Engine::GameObject* AdsConsentManager::BuildForm(Engine::ConsentDesktop& desktop) {
    Engine::GameObject* root = SandboxScreen::CreateRoot(kFormRootName);
    Engine::RectTransform* panel = SandboxScreen::AddPanel(root->transform(), {1000.0f, 560.0f});
    Engine::Transform& p = panel->transform();
    SandboxScreen::AddLabel(p, "Title", "Your choices on ads", 180.0f, 58.0f);
    SandboxScreen::AddLabel(p, "Body", "Our ads partner would like to use data", 95.0f, 34.0f);
    SandboxScreen::AddLabel(p, "Body2", "from this device to personalise its ads.", 45.0f, 34.0f);
    SandboxScreen::AddLabel(p, "Sandbox", "Desktop sandbox: nothing leaves this computer", -25.0f, 26.0f);
    // The stand-in may go while its form is still drawn (the service ends with it on the screen).
    std::weak_ptr<const bool> life = desktop.lifeToken();
    Engine::ConsentDesktop* source = &desktop;
    // Makes one click handler per answer. The handler copies source and life because it outlives
    // this function. It only passes the answer on; the screen goes when FormChanged is raised and
    // the form is no longer showing.
    const auto answer = [source, life](bool consent) {
        return [source, life, consent] {
            if (!life.expired()) source->AnswerForm(consent);
        };
    };
    Engine::Button* yes = SandboxScreen::AddButton(p, "ConsentButton", "Consent", {220.0f, -170.0f}, 0x35C46A);
    yes->Listen(yes->onClick, answer(true));
    Engine::Button* no = SandboxScreen::AddButton(p, "DoNotConsentButton", "Decline", {-220.0f, -170.0f}, 0x6B7280);
    no->Listen(no->onClick, answer(false));
    return root;
}

}  // namespace Zelmora::Game
