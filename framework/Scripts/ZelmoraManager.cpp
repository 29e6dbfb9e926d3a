/*
 * Builds the services behind the hub, connects them and publishes them through the hub's public
 * pointers and the static Ref. Adopt creates the owning record and does the wiring, and both
 * entrances lead to it: Create for a hub without a scene object, and the Wire overloads for one on
 * a scene object. There Awake claims Ref, Start connects events, windows and transitions, and
 * Update gives the polled services their turn. Wire has to come before Start, which does nothing
 * without the record. Wallet, collection and achievement calls build a short-lived rule object
 * over the same profile and catalogue, and pass it the listener when the change must be heard
 * elsewhere.
 */
#include "framework/Scripts/ZelmoraManager.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/CurlWebRequestClient.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "engine/platform/GameServicesDesktop.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "engine/platform/LocalNotificationsDesktop.h"
#include "engine/platform/LocalNotificationsTestDouble.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/GdprModal.h"
#include "framework/Scripts/Hub/HubRuleListener.h"
#include "framework/Scripts/Hub/StartupSequence.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/ModernTransitionPanel.h"
#include "game/Scripts/Managers/LeaderboardRivals.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/Managers/SystemNotificationManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Modals/NotEnoughCurrenciesModal.h"
#include "game/Scripts/Modals/NotEnoughKeysModal.h"
#include "game/Scripts/Modals/WindowRegistry.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Rules/Achievements.h"
#include "game/Scripts/Rules/Collection.h"
#include "game/Scripts/Rules/RuleListener.h"
#include "game/Scripts/Rules/Wallet.h"
#include "legacy/Scripts/LevelManager.h"

#include <algorithm>

namespace Zelmora::Game {

// Defined here because the header only declares Sequence. The list belongs to no single hub:
// destroying or replacing one leaves it as it is, and finished entries go at the next
// ClearFinishedSequences.
std::vector<Engine::Sequence> ZelmoraManager::runningNotificationSequences;

// Owns what the hub's public service pointers lead to, so those are valid only as long as this
// record. Members are destroyed from the last to the first, which makes the order of declaration
// part of the design. The type is complete only in this source, so the hub's destructor has to be
// defined here too.
struct ZelmoraManager::Services {
    // The platforms first, so the managers that hold them go before them.
    std::unique_ptr<Engine::GameServices> gameServicesPlatform;
    std::unique_ptr<Engine::LocalNotifications> notificationsPlatform;
    // A second, non-owning view of notificationsPlatform under its concrete type, needed for Poll.
    // It stays null unless the one-argument Wire made the platform.
    Engine::LocalNotificationsDesktop* desktopNotifications = nullptr;
    // Declared before data, which is given its raw pointer, so the store is still there while the
    // profile is being destroyed. Null means that there is nothing to poll.
    std::unique_ptr<Engine::CloudKeyValueStore> cloudStore;
    std::unique_ptr<Engine::WebRequestClient> web;

    DataManager data;
    NetworkManager network;
    AudioManager audio;
    ContentManager content;
    LevelManager level;
    std::unique_ptr<MonetizationManager> monetization;
    LocalizationManager localization;
    MissionManager mission;
    UINotificationManager uiNotification;
    SceneController scene;
    // Held by pointer because its constructor needs the platform, which arrives only in Adopt,
    // after the record itself has been made.
    std::unique_ptr<GameServicesManager> gameServices;
    std::unique_ptr<SystemNotificationManager> systemNotification;
    std::unique_ptr<AdsConsentManager> consent;
    // What the rules' changes mean for the top bar, the game services and the store.
    RuleListener listener;
};

namespace {
// Holds only a hub made by Create; one on a scene object is never stored here. Being local to the
// function, the pointer is set up on first use.
std::unique_ptr<ZelmoraManager>& CreatedHub() {
    static std::unique_ptr<ZelmoraManager> hub;
    return hub;
}
}  // namespace

// The catalogue is declared before gameConfig, so it already exists when the reference is bound to
// it.
ZelmoraManager::ZelmoraManager() : catalogue(std::make_unique<GameConfig>()), gameConfig(*catalogue) {}

// The start-up tasks are handed the same shared flag. It can outlive the hub, so a task that
// resumes later can find out that the hub is gone without touching it.
ZelmoraManager::~ZelmoraManager() {
    *alive = false;
    // The comparison matters when another hub holds Ref: a duplicate or replaced hub must not
    // clear a pointer that isn't its own.
    if (Ref == this) Ref = nullptr;
}

ZelmoraManager& ZelmoraManager::Create(GameConfig config) {
    auto hub = std::make_unique<ZelmoraManager>();
    // A test world has no services of a device: doubles that answer at once.
    auto services = std::make_unique<Engine::GameServicesTestDouble>();
    services->signInAnswer = Engine::AuthenticationResult{Engine::AuthenticationStatus::Authenticated, {"local", "Player"}, {}};
    // With no monetization passed, Adopt makes a default one. No consent manager is made on this
    // path, so ConsentManager stays null.
    hub->Adopt(std::move(config), std::move(services), std::make_unique<Engine::LocalNotificationsTestDouble>(), nullptr);
    // This assignment destroys any hub made earlier, and that hub's destructor clears Ref if it
    // still held it. Ref is therefore set afterwards.
    CreatedHub() = std::move(hub);
    Ref = CreatedHub().get();
    Ref->Audio->Initialize();
    return *Ref;
}

void ZelmoraManager::Destroy() {
    // Ref is cleared only if it points to the created hub, so a scene's hub stays installed.
    if (Ref == CreatedHub().get()) Ref = nullptr;
    CreatedHub().reset();
}

void ZelmoraManager::Wire(GameConfig config) {
    const auto folder = Engine::Paths::PlayerDir();
    const auto settings = Engine::Paths::Data("settings.json");
    auto notifications = std::make_unique<Engine::LocalNotificationsDesktop>(folder);
    // Taken before ownership moves on. Moving the unique_ptr leaves the object where it is, so
    // this pointer remains good.
    Engine::LocalNotificationsDesktop* desktop = notifications.get();
    // Without an online service the leaderboards still hold other players to rank among.
    Engine::GameServicesDesktop::Options services;
    // Has to be read from the config before the next statement moves it away.
    services.others = LeaderboardRivals::Make(config);
    Wire(std::move(config), std::make_unique<Engine::GameServicesDesktop>(folder, std::move(services)), std::move(notifications));
    // The record exists only once the inner Wire has returned. That call received no cloud store,
    // so the store is attached below.
    auto& s = *owned;
    s.desktopNotifications = desktop;
    s.cloudStore = std::make_unique<Engine::DesktopCloudKeyValueStore>(folder, DataManager::CloudFolder(settings));
    s.data.SetStore(s.cloudStore.get());
    s.web = std::make_unique<Engine::CurlWebRequestClient>();
    s.network.SetWebClient(s.web.get());
    s.network.SetEndpoints(NetworkManager::Endpoints::Load(settings));
    // The reconnect loop asks the same probe as the start-up.
    NetworkErrorModal::checkConnection = [] {
        // The hub is looked up when the probe is asked for, not captured, because this static
        // callback can outlive it. With no hub the answer is false, the same as no connection.
        return Ref && Ref->Network ? Ref->Network->CheckInternetConnection() : Engine::FromResult(false);
    };
}

void ZelmoraManager::Wire(GameConfig config, std::unique_ptr<Engine::GameServices> gameServices,
                          std::unique_ptr<Engine::LocalNotifications> notifications,
                          std::unique_ptr<MonetizationManager> monetization,
                          std::unique_ptr<Engine::CloudKeyValueStore> cloudStore,
                          std::unique_ptr<AdsConsentManager> consent) {
    // Must come first: Adopt makes the record that the consent manager and the store are put into.
    Adopt(std::move(config), std::move(gameServices), std::move(notifications), std::move(monetization));
    owned->consent = consent ? std::move(consent) : std::make_unique<AdsConsentManager>();
    ConsentManager = owned->consent.get();
    if (cloudStore) {
        owned->cloudStore = std::move(cloudStore);
        owned->data.SetStore(owned->cloudStore.get());
    }
}

void ZelmoraManager::Adopt(GameConfig config, std::unique_ptr<Engine::GameServices> gameServices,
                           std::unique_ptr<Engine::LocalNotifications> notifications,
                           std::unique_ptr<MonetizationManager> monetization) {
    // Assigned into the existing object, so its address stays the same and the pointers to
    // gameConfig given out below remain valid.
    gameConfig = std::move(config);
    owned = std::make_unique<Services>();
    auto& s = *owned;
    s.monetization = monetization ? std::move(monetization) : std::make_unique<MonetizationManager>();
    s.gameServicesPlatform = std::move(gameServices);
    s.notificationsPlatform = std::move(notifications);
    // The platforms are already in the record here, since the parameters were emptied by the moves
    // above. Both are dereferenced, so a caller must not pass null for either.
    s.gameServices = std::make_unique<GameServicesManager>(*s.gameServicesPlatform);
    s.systemNotification = std::make_unique<SystemNotificationManager>(*s.notificationsPlatform);
    // The text is looked up at the time of the call, so it isn't fixed while the hub is still
    // being wired.
    s.systemNotification->textForKey = [](std::string_view key) { return LocalizationManager::GetUIText(key); };
    s.data.SetCatalogue(&gameConfig);
    s.data.SetNetwork(&s.network);
    s.data.SetGameServices(s.gameServices.get());
    s.listener = HubRuleListener::For(*this);
    s.level.SetProfile(&s.data);
    s.mission.SetHub(this);
    s.network.SetProfile(&s.data, &gameConfig);
    s.network.SetGameServices(s.gameServices.get());
    Data = &s.data;
    Network = &s.network;
    Audio = &s.audio;
    Content = &s.content;
    // The game's folders register what they ship (windows, arena markers) as the hub starts.
    WindowRegistry::Register(s.content, gameConfig);
    Level = &s.level;
    Monetization = s.monetization.get();
    Localization = &s.localization;
    Mission = &s.mission;
    UINotification = &s.uiNotification;
    s.uiNotification.SetProfile(&s.data, &gameConfig);
    Scene = &s.scene;
    GameServices = s.gameServices.get();
    SystemNotification = s.systemNotification.get();
    // Windows and the ad overlay share the claim flag: a reward in flight locks reward buttons.
    MonetizationManager::claimFlag = {[] { return Ref && Ref->Content && Ref->Content->IsClaimingReward; },
                                      [](bool v) {
                                          if (Ref && Ref->Content) Ref->Content->IsClaimingReward = v;
                                      }};
    // The network-error window starts the sequence again once the connection is back, asking the
    // time server again as a connected start does.
    NetworkErrorModal::startInitialize = [] {
        if (!Ref) return;
        // Neither task is awaited here, so Initialize starts without waiting for the time request
        // to finish.
        Ref->Network->InitTime().Forget();
        Ref->Initialize().Forget();
    };
}

// --- life on the first scene ---------------------------------------------------------------------

void ZelmoraManager::Awake() {
    if (Ref && Ref != this) {
        // A hub that arrives with a reloaded first scene never runs; the first one stays.
        Engine::GameObject::Destroy(&gameObject());
        // Leaves before the assignment below, so Ref keeps pointing to the first hub.
        return;
    }
    Ref = this;
}

void ZelmoraManager::Start() {
    // Stops a hub that doesn't hold Ref, such as a duplicate, and one that was never wired, whose
    // service pointers are still null and would be dereferenced below.
    if (Ref != this || !owned) return;
    Engine::SceneManager::DontDestroyOnLoad(&gameObject());
    // The chosen language comes back before anything shows a text.
    Localization->Start();
    // Coming back to the window re-reads the trusted clock; leaving it pauses the ads.
    Listen(Engine::Application::FocusChanged, [this](bool hasFocus) {
        if (Network) Network->OnApplicationFocus(hasFocus);
        // The sense is reversed: focus gained (true) is passed on as pause false.
        if (Monetization) Monetization->OnApplicationPause(!hasFocus);
    });
    // A store that cannot be written: the player is told once, and plays on without saving.
    Listen(Data->SavingUnavailable, [this](Engine::StoreWriteProblem problem) {
        if (Content) Content->ShowSaveProblemModal(problem);
    });
    // The frame loop runs at 60 frames a second and on while the window is in the background.
    topBar = Engine::HandleOf(TopBar::Build());
    // The not-enough windows lead to the shop the way the top bar's buy-more buttons do.
    NotEnoughKeysModal::buyMoreKeys = [] {
        // Both the hub and its bar are checked at the press, since this static callback can
        // outlast either.
        if (Ref && Ref->topBar) Ref->topBar->BuyMoreKeys();
    };
    NotEnoughCurrenciesModal::buyMoreCoins = [] {
        if (Ref && Ref->topBar) Ref->topBar->BuyMoreCoins();
    };
    NotEnoughCurrenciesModal::buyMoreGems = [] {
        if (Ref && Ref->topBar) Ref->topBar->BuyMoreGems();
    };
    if (ModernTransitionPanel* panel = ModernTransitionPanel::Build()) {
        // The closures keep a handle instead of the raw pointer, so they can tell when the panel
        // no longer exists.
        Engine::Handle<ModernTransitionPanel> handle = Engine::HandleOf(panel);
        Content->startTransitionAnimation = [handle](std::function<void()> onComplete) {
            if (handle) handle->StartAnimation(std::move(onComplete));
            else onComplete();
        };
        Content->reverseTransitionAnimation = [handle] {
            if (handle) handle->ReverseAnimation();
        };
    }
    // The privacy window comes first; its accept button (or a stored acceptance) goes on.
    GdprModal::tryToConnect = [] {
        if (Ref) Ref->TryToConnect().Forget();
    };
    // Comes after tryToConnect is set, because a stored acceptance goes on through that callback
    // without any button press.
    GdprModal::CheckGdpr(*Content).Forget();
}

void ZelmoraManager::Update() {
    // A hub that hasn't been wired has nothing to poll. The checks below cover services that only
    // some ways of wiring provide.
    if (!owned) return;
    if (owned->web) owned->web->Poll();
    if (owned->cloudStore) owned->cloudStore->Poll();
    owned->network.Update(Engine::Clock::unscaledDeltaTime);
    if (owned->desktopNotifications) owned->desktopNotifications->Poll();
}

void ZelmoraManager::OnDestroy() {
    // Gives up Ref when the component is destroyed in its scene. The destructor makes the same
    // check for hubs that have no scene object.
    if (Ref == this) Ref = nullptr;
}

// --- start-up ------------------------------------------------------------------------------------

Engine::Task<> ZelmoraManager::TryToConnect() { return StartupSequence::TryToConnect(*this, alive); }
// As with TryToConnect, the alive flag goes along because the task can still be pending when the
// hub is destroyed.
Engine::Task<> ZelmoraManager::Initialize() { return StartupSequence::Initialize(*this, alive); }

// --- wallet --------------------------------------------------------------------------------------

const RuleListener& ZelmoraManager::Listener() const { return owned ? owned->listener : RuleListener::Silent(); }

// The Wallet lives for this one statement and works directly on the hub's profile and catalogue.
// Data is dereferenced unchecked, so the hub must have been wired or made by Create; the same
// holds for the collection calls.
void ZelmoraManager::AddZelmorasBasic(int value) { Wallet(*Data, gameConfig, Listener()).AddZelmorasBasic(value); }
void ZelmoraManager::RemoveZelmorasBasic(int value) { Wallet(*Data, gameConfig, Listener()).RemoveZelmorasBasic(value); }
void ZelmoraManager::AddZelmorasPremium(int value) { Wallet(*Data, gameConfig, Listener()).AddZelmorasPremium(value); }
void ZelmoraManager::RemoveZelmorasPremium(int value) { Wallet(*Data, gameConfig, Listener()).RemoveZelmorasPremium(value); }

// Concerns the display alone: the two values go to the top bar and the profile's balance isn't
// touched.
void ZelmoraManager::AnimateNumberBasic(int oldValue, int newValue) { HubRuleListener::CountBasic(topBar, oldValue, newValue); }
void ZelmoraManager::AnimateNumberPremium(int oldValue, int newValue) { HubRuleListener::CountPremium(topBar, oldValue, newValue); }

void ZelmoraManager::AddKeys(int value) { Wallet(*Data, gameConfig, Listener()).AddKeys(value); }
void ZelmoraManager::RemoveKeys(int value) { Wallet(*Data, gameConfig, Listener()).RemoveKeys(value); }

// --- collection ----------------------------------------------------------------------------------

void ZelmoraManager::AddWorm(const std::string& id) { Collection(*Data, gameConfig, Listener()).AddWorm(id); }
void ZelmoraManager::AddFood(const std::string& id) { Collection(*Data, gameConfig, Listener()).AddFood(id); }
void ZelmoraManager::AddBackground(const std::string& id) { Collection(*Data, gameConfig, Listener()).AddBackground(id); }
// The queries pass no listener, unlike the calls that add or unlock something.
bool ZelmoraManager::IsWormUnlocked(std::string_view id) const { return Collection(*Data, gameConfig).IsWormUnlocked(id); }
bool ZelmoraManager::IsFoodUnlocked(std::string_view id) const { return Collection(*Data, gameConfig).IsFoodUnlocked(id); }
bool ZelmoraManager::IsBackgroundUnlocked(std::string_view id) const {
    return Collection(*Data, gameConfig).IsBackgroundUnlocked(id);
}
bool ZelmoraManager::IsWormSelected(int index) const { return Collection(*Data, gameConfig).IsWormSelected(index); }
bool ZelmoraManager::IsFoodSelected(int index) const { return Collection(*Data, gameConfig).IsFoodSelected(index); }
bool ZelmoraManager::IsBackgroundSelected(int index) const { return Collection(*Data, gameConfig).IsBackgroundSelected(index); }
int ZelmoraManager::GetRandomLockedWormSkin() const { return Collection(*Data, gameConfig).GetRandomLockedWormSkin(); }
std::optional<WormConfig> ZelmoraManager::UnlockRandomWorm() { return Collection(*Data, gameConfig, Listener()).UnlockRandomWorm(); }
int ZelmoraManager::GetRandomLockedFoodSkin() const { return Collection(*Data, gameConfig).GetRandomLockedFoodSkin(); }
std::optional<FoodConfig> ZelmoraManager::UnlockRandomFood() { return Collection(*Data, gameConfig, Listener()).UnlockRandomFood(); }
bool ZelmoraManager::WormsSoldOut() const { return Collection(*Data, gameConfig).WormsSoldOut(); }
bool ZelmoraManager::IsFoodSoldOut() const { return Collection(*Data, gameConfig).IsFoodSoldOut(); }
// Runs without the hub's listener, so nothing is announced through it when a discount is
// generated.
void ZelmoraManager::GenerateWormDiscount() { Collection(*Data, gameConfig).GenerateWormDiscount(); }

void ZelmoraManager::SaveGame(bool synchronize) { Data->SaveGameData(synchronize); }

void ZelmoraManager::SynchronizeNotifications(Engine::Sequence newSequence) {
    // Pruning first means that any entry left is still active, so the search below stops at the
    // oldest one.
    ClearFinishedSequences();
    const auto running = std::find_if(runningNotificationSequences.begin(), runningNotificationSequences.end(),
                                      [](const Engine::Sequence& s) { return s.IsActive(); });
    // With the oldest badge 0.4 seconds into its jump, the new one is moved to 0.4 seconds as
    // well. One reference is enough, because earlier arrivals through this method were aligned the
    // same way. If none is running, the new sequence keeps its own position and becomes the
    // reference for the next.
    if (running != runningNotificationSequences.end()) newSequence.Goto(running->Elapsed());
    runningNotificationSequences.push_back(std::move(newSequence));
}

void ZelmoraManager::ClearFinishedSequences() {
    // The remaining entries keep their order, so the oldest running sequence stays in front as the
    // reference.
    std::erase_if(runningNotificationSequences, [](const Engine::Sequence& s) { return !s.IsActive(); });
}

void ZelmoraManager::ValidateAchievements() {
    // Returns quietly on a hub that isn't wired yet. Mission isn't used below, but Adopt sets it
    // together with Data.
    if (!Data || !Mission) return;
    Achievements(*Data, gameConfig, Listener()).ValidateAchievements();
}

}  // namespace Zelmora::Game
