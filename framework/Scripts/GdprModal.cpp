/*
 * Holds the start-up at the privacy question until the player has accepted, and remembers the
 * answer in the local preferences. CheckGdpr either goes straight on, when acceptance is stored,
 * or opens the window, whose Accept button stores it and then goes on. Both ways end in
 * StartTryToConnect, which calls the tryToConnect hook, so that hook must be set beforehand. The
 * window has no prefab here: Build creates it in code and is registered as the template under the
 * content manager's key.
 */
#include "framework/Scripts/GdprModal.h"

#include "engine/app/Device.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"

#include "engine/app/Device.h"

namespace Zelmora::Game {

using Engine::Log;

namespace {
constexpr Engine::Color kLockColor = Engine::Color::Hex(0xFFC83A);
constexpr Engine::Color kKeyholeColor = Engine::Color::Hex(0x1A2160);

// Expects the object to carry a UIImage, as the component is used without a check.
void Tint(Engine::RectTransform* rect, Engine::Color color) {
    rect->gameObject().GetComponent<Engine::UIImage>()->color = color;
}

void StartTryToConnect() {
    if (GdprModal::tryToConnect) GdprModal::tryToConnect();
    else Log::Warning("The hub's connectivity check is not available; the start-up does not go on");
}
}  // namespace

// Only a stored 1 counts as accepted; a missing preference reads as 0. Asking also copies the
// answer into the hub's data when the hub and its data exist, so this is more than a plain read.
bool GdprModal::GDPR() {
    const bool accepted = Engine::LocalPreferences::GetInt(kPreferenceKey, 0) == 1;
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Data) hub->Data->gdpr = accepted;
    return accepted;
}

void GdprModal::SetGDPR(bool value) { Engine::LocalPreferences::SetInt(kPreferenceKey, value ? 1 : 0); }

// Finishing this task does not mean the player accepted: with the window shown it ends once the
// window is open, and the start-up continues from AcceptGDPR.
Engine::Task<> GdprModal::CheckGdpr(ContentManager& content) {
    if (GDPR()) {
        StartTryToConnect();
        co_return;
    }
    // Named, not a temporary of the co_await (see the g++ 12 note in TaskScheduler.h).
    ModalTask<GdprModal> opening = ShowGdprModal(content);
    Engine::Handle<GdprModal> window = co_await opening;
    // Without the window nobody can accept, and the start-up cannot go on.
    if (!window) Log::Error("The privacy window could not be opened");
}

ModalTask<GdprModal> GdprModal::ShowGdprModal(ContentManager& content) {
    const std::string& key = content.gdprModalReference.key;
    // Registers the builder on first use and leaves a template already present under this key in
    // place.
    if (!key.empty() && !Engine::Templates::Has(key)) Engine::Templates::Register(key, Build);
    // The lambda captures nothing and takes the manager as a parameter, because the closure is a
    // temporary: a coroutine's captures would die with it, while its parameters live in its own
    // frame. The manager itself must outlive the task.
    return ModalTask<GdprModal>([](ContentManager& manager) -> Engine::Task<Engine::Handle<GdprModal>> {
        auto loading = manager.InstantiateModalWindow<GdprModal>(manager.gdprModalReference);
        Engine::Handle<GdprModal> window = co_await loading;
        if (GdprModal* opened = window.Get()) opened->OpenModal();
        co_return window;
    }(content));
}

Engine::GameObject* GdprModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<GdprModal>("GdprModal", parent, {960.0f, 680.0f}, ModalTexts::Get("GdprTitle"), body);
    // There is no answer but yes: a background tap must not take the question away.
    window->interactableBg = false;
    Engine::Transform& b = body->transform();

    // A padlock in a badge: a golden shackle over a golden body with a keyhole.
    Engine::RectTransform* badge = WindowLook::Well(b, "Lock", {0.0f, 145.0f}, {200.0f, 180.0f});
    Engine::Transform& l = badge->transform();
    Tint(WindowLook::Well(l, "Shackle", {0.0f, 28.0f}, {92.0f, 100.0f}), kLockColor);
    // Left untinted, so it keeps the plain look of the badge behind and reads as an opening: 92
    // minus 52 leaves 20 units of gold on each side.
    WindowLook::Well(l, "ShackleHole", {0.0f, 22.0f}, {52.0f, 76.0f});
    Engine::RectTransform* lockBody = WindowLook::Well(l, "LockBody", {0.0f, -30.0f}, {124.0f, 88.0f});
    Tint(lockBody, kLockColor);
    Tint(WindowLook::Well(lockBody->transform(), "Keyhole", {0.0f, 8.0f}, {26.0f, 26.0f}), kKeyholeColor);
    Tint(WindowLook::Well(lockBody->transform(), "KeySlot", {0.0f, -10.0f}, {12.0f, 30.0f}), kKeyholeColor);

    WindowLook::Label(b, "DescriptionText", ModalTexts::Get("GdprDesc"), 38.0f, {0.0f, -62.0f}, {840.0f, 150.0f},
                      WindowLook::kSoftTextColor);

    // The two buttons are 400 wide with centres 420 apart, which leaves a gap of 20 between them.
    Engine::Button* policy = WindowLook::MakeButton(b, "PrivacyPolicyButton", ModalTexts::Get("PrivacyPolicy"),
                                                    WindowLook::ButtonStyle::Blue, {-210.0f, -235.0f}, {400.0f, 120.0f});
    Engine::Button* accept = WindowLook::MakeButton(b, "AcceptButton", ModalTexts::Get("Accept"),
                                                    WindowLook::ButtonStyle::Green, {210.0f, -235.0f}, {400.0f, 120.0f});
    accept->focusFirst = true;
    policy->Listen(policy->onClick, [window] { window->OpenPrivacyPolicy(); });
    accept->Listen(accept->onClick, [window] { window->AcceptGDPR(); });
    return &window->gameObject();
}

void GdprModal::AcceptGDPR() {
    // A second tap while the window fades must not start a second connectivity check.
    if (IsClosing()) return;
    // Stored before the check starts, so anything that asks GDPR() from then on already gets true.
    SetGDPR(true);
    StartTryToConnect();
    ForceCloseModal();
}

// Neither stores an answer nor closes the window, so the question still stands after reading. The
// settings are loaded anew on each tap.
void GdprModal::OpenPrivacyPolicy() {
    const std::string url =
        AdsConsentManager::Settings::Load(AdsConsentManager::Settings::DefaultFile()).PrivacyPolicyUrl();
    if (url.empty()) {
        Log::Warning("No web site is set, so there is no privacy policy to open");
        return;
    }
    // The device opens it in the system's browser, as the settings window's link does.
    if (!Engine::Device::OpenURL(url)) Log::Warning("Cannot open the privacy policy at {}", url);
}

}  // namespace Zelmora::Game
