#include "framework/Scripts/ZelmoraManager.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/platform/CurlWebRequestClient.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "engine/platform/GameServicesDesktop.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "engine/platform/LocalNotificationsDesktop.h"
#include "engine/platform/LocalNotificationsTestDouble.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/GdprModal.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/Preloader.h"
#include "game/Scripts/Modals/NotEnoughCurrenciesModal.h"
#include "game/Scripts/Modals/NotEnoughKeysModal.h"
#include "game/Scripts/GameLoop/ModernTransitionPanel.h"
#include "game/Scripts/Modals/WindowRegistry.h"
#include "game/Scripts/Rules/Achievements.h"
#include "game/Scripts/Rules/Collection.h"
#include "game/Scripts/Rules/RuleListener.h"
#include "game/Scripts/Rules/Wallet.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

void ServiceStandIn::Note(std::string_view service, std::string_view operation) {
    std::string key = std::string(service) + "." + std::string(operation);
    if (noted.insert(key).second) Engine::Log::Info("{} is not available yet; {} does nothing", service, operation);
}

void UINotificationService::Initialize() { Note("UINotification", "Initialize"); }

struct ZelmoraManager::Services {
    // The platforms first, so the managers that hold them go before them.
    std::unique_ptr<Engine::GameServices> gameServicesPlatform;
    std::unique_ptr<Engine::LocalNotifications> notificationsPlatform;
    Engine::LocalNotificationsDesktop* desktopNotifications = nullptr;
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
    UINotificationService uiNotification;
    SceneController scene;
    std::unique_ptr<GameServicesManager> gameServices;
    std::unique_ptr<SystemNotificationManager> systemNotification;
    std::unique_ptr<AdsConsentManager> consent;
    // What the rules' changes mean for the top bar, the game services and the store.
    RuleListener listener;
};

namespace {
std::unique_ptr<ZelmoraManager>& CreatedHub() {
    static std::unique_ptr<ZelmoraManager> hub;
    return hub;
}
}  // namespace

ZelmoraManager::ZelmoraManager() = default;

ZelmoraManager::~ZelmoraManager() {
    *alive = false;
    if (Ref == this) Ref = nullptr;
}

ZelmoraManager& ZelmoraManager::Create(GameConfig config) {
    auto hub = std::make_unique<ZelmoraManager>();
    // A test world has no services of a device: doubles that answer at once.
    auto services = std::make_unique<Engine::GameServicesTestDouble>();
    services->signInAnswer = Engine::AuthenticationResult{Engine::AuthenticationStatus::Authenticated, {"local", "Player"}, {}};
    hub->Adopt(std::move(config), std::move(services), std::make_unique<Engine::LocalNotificationsTestDouble>(), nullptr);
    CreatedHub() = std::move(hub);
    Ref = CreatedHub().get();
    Ref->Audio->Initialize();
    return *Ref;
}

void ZelmoraManager::Destroy() {
    if (Ref == CreatedHub().get()) Ref = nullptr;
    CreatedHub().reset();
}

void ZelmoraManager::Wire(GameConfig config) {
    const auto folder = Engine::Paths::PlayerDir();
    const auto settings = Engine::Paths::Data("settings.json");
    auto notifications = std::make_unique<Engine::LocalNotificationsDesktop>(folder);
    Engine::LocalNotificationsDesktop* desktop = notifications.get();
    Wire(std::move(config), std::make_unique<Engine::GameServicesDesktop>(folder), std::move(notifications));
    auto& s = *owned;
    s.desktopNotifications = desktop;
    s.cloudStore = std::make_unique<Engine::DesktopCloudKeyValueStore>(folder, DataManager::CloudFolder(settings));
    s.data.SetStore(s.cloudStore.get());
    s.web = std::make_unique<Engine::CurlWebRequestClient>();
    s.network.SetWebClient(s.web.get());
    s.network.SetEndpoints(NetworkManager::Endpoints::Load(settings));
    // The reconnect loop asks the same probe as the start-up.
    NetworkErrorModal::checkConnection = [] {
        return Ref && Ref->Network ? Ref->Network->CheckInternetConnection() : Engine::FromResult(false);
    };
}

void ZelmoraManager::Wire(GameConfig config, std::unique_ptr<Engine::GameServices> gameServices,
                          std::unique_ptr<Engine::LocalNotifications> notifications,
                          std::unique_ptr<MonetizationManager> monetization,
                          std::unique_ptr<Engine::CloudKeyValueStore> cloudStore,
                          std::unique_ptr<AdsConsentManager> consent) {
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
    gameConfig = std::move(config);
    owned = std::make_unique<Services>();
    auto& s = *owned;
    s.monetization = monetization ? std::move(monetization) : std::make_unique<MonetizationManager>();
    s.gameServicesPlatform = std::move(gameServices);
    s.notificationsPlatform = std::move(notifications);
    s.gameServices = std::make_unique<GameServicesManager>(*s.gameServicesPlatform);
    s.systemNotification = std::make_unique<SystemNotificationManager>(*s.notificationsPlatform);
    s.systemNotification->textForKey = [](std::string_view key) { return LocalizationManager::GetUIText(key); };
    s.data.SetCatalogue(&gameConfig);
    s.data.SetNetwork(&s.network);
    s.data.SetGameServices(s.gameServices.get());
    s.data.generateWormDiscount = [this] { GenerateWormDiscount(); };
    s.data.generateMission = [this](MissionCategoryType category) { Mission->GenerateMission(category); };
    s.data.generateMainReward = [this] { Mission->GenerateMainReward(); };
    s.listener.coinsChanged = [this](int oldValue, int newValue) {
        AnimateNumberBasic(oldValue, newValue);
        TopBar::ZelmorasBasicChanged.Invoke();
    };
    s.listener.gemsChanged = [this](int oldValue, int newValue) {
        AnimateNumberPremium(oldValue, newValue);
        TopBar::ZelmorasPremiumChanged.Invoke();
    };
    s.listener.achievementCompleted = [this](AchievementType id) {
        if (GameServices) GameServices->UnlockAchievement(id);
    };
    s.listener.saveRequested = [this](bool synchronize) { SaveGame(synchronize); };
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
    Scene = &s.scene;
    GameServices = s.gameServices.get();
    SystemNotification = s.systemNotification.get();
    // Windows and the ad overlay share the claim flag: a reward in flight locks reward buttons.
    MonetizationManager::claimFlag = {[] { return Ref && Ref->Content && Ref->Content->IsClaimingReward; },
                                      [](bool v) {
                                          if (Ref && Ref->Content) Ref->Content->IsClaimingReward = v;
                                      }};
    // The network-error window starts the sequence again once the connection is back.
    NetworkErrorModal::startInitialize = [] {
        if (Ref) Ref->Initialize().Forget();
    };
}

// --- life on the first scene ---------------------------------------------------------------------

void ZelmoraManager::Awake() {
    if (Ref && Ref != this) {
        // A hub that arrives with a reloaded first scene never runs; the first one stays.
        Engine::GameObject::Destroy(&gameObject());
        return;
    }
    Ref = this;
}

void ZelmoraManager::Start() {
    if (Ref != this || !owned) return;
    Engine::SceneManager::DontDestroyOnLoad(&gameObject());
    // Coming back to the window re-reads the trusted clock; leaving it pauses the ads.
    Listen(Engine::Application::FocusChanged, [this](bool hasFocus) {
        if (Network) Network->OnApplicationFocus(hasFocus);
        if (Monetization) Monetization->OnApplicationPause(!hasFocus);
    });
    // The frame loop runs at 60 frames a second and on while the window is in the background.
    topBar = Engine::HandleOf(TopBar::Build());
    // The not-enough windows lead to the shop the way the top bar's buy-more buttons do.
    NotEnoughKeysModal::buyMoreKeys = [] {
        if (Ref && Ref->topBar) Ref->topBar->BuyMoreKeys();
    };
    NotEnoughCurrenciesModal::buyMoreCoins = [] {
        if (Ref && Ref->topBar) Ref->topBar->BuyMoreCoins();
    };
    NotEnoughCurrenciesModal::buyMoreGems = [] {
        if (Ref && Ref->topBar) Ref->topBar->BuyMoreGems();
    };
    if (ModernTransitionPanel* panel = ModernTransitionPanel::Build()) {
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
    GdprModal::CheckGdpr(*Content).Forget();
}

void ZelmoraManager::Update() {
    if (!owned) return;
    if (owned->web) owned->web->Poll();
    if (owned->cloudStore) owned->cloudStore->Poll();
    owned->network.Update(Engine::Clock::unscaledDeltaTime);
    if (owned->desktopNotifications) owned->desktopNotifications->Poll();
}

void ZelmoraManager::OnDestroy() {
    if (Ref == this) Ref = nullptr;
}

// --- start-up ------------------------------------------------------------------------------------

Engine::Task<> ZelmoraManager::TryToConnect() {
    const auto live = alive;
    const bool connected = co_await Network->CheckInternetConnection();
    if (!*live) co_return;
    if (connected) {
        Network->InitTime().Forget();
        Initialize().Forget();
        co_return;
    }
    Engine::Log::Info("No connection; showing the network-error window");
    co_await Content->ShowNetworkErrorModal();
}

Engine::Task<> ZelmoraManager::Initialize() {
    const auto live = alive;
    startupStep = 0;
    Preloader* preloader = Preloader::Ref;
    const auto progress = [](float value) {
        if (Preloader::Ref) Preloader::Ref->SetProcess(value);
    };
    if (preloader) preloader->EnableLoadingBar();
    startupStep = 1;

    co_await Engine::Delay(kFirstStepDelay);
    if (!*live) co_return;
    startupStep = 2;

    Data->InitializeBaseData();
    progress(30.0f);
    startupStep = 3;

    co_await SystemNotification->Initialize();
    if (!*live) co_return;
    startupStep = 4;

    const bool signedIn = co_await GameServices->Initialize();
    if (!*live) co_return;
    if (!signedIn) {
        // A device with game services whose sign-in failed stops here, as the loading bar shows;
        // a device without any goes on, and the ranking screens say they cannot be used.
        if (GameServices->IsAvailable()) co_return;
        gameServicesUnavailable = true;
        Engine::Log::Warning("Game services are not available; leaderboards and achievements are off for this run");
    }
    startupStep = 5;

    progress(60.0f);
    const bool loaded = co_await Data->Initialize();
    if (!*live || !loaded) co_return;
    startupStep = 6;

    progress(80.0f);
    if (ConsentManager) {
        co_await ConsentManager->Initialize();
        if (!*live) co_return;
    }
    startupStep = 7;
    if (ConsentManager) ConsentManager->SetConsentToAdsSdk();
    startupStep = 8;

    const bool storeReady = co_await Monetization->Initialize();
    if (!*live) co_return;
    if (!storeReady) {
        // Without a store the game is still playable: go on, and let the top bar show that
        // purchases cannot be made this run, rather than leaving the player on the loading bar.
        storeUnavailable = true;
        Engine::Log::Warning("The store is not available; purchases are off for this run");
    }
    startupStep = 9;

    progress(100.0f);
    startupStep = 10;
    Network->InitializeTimers();
    startupStep = 11;
    UINotification->Initialize();
    startupStep = 12;
    Localization->UpdateCachedTexts();
    startupStep = 13;
    const std::string name = GameServices->GetPlayerName();
    Data->playerName = name.empty() ? kFallbackPlayerName : name;
    startupStep = 14;
    Audio->Initialize();
    startupStep = 15;
    SystemNotification->ScheduleNotification(SystemNotificationType::Inactivity24,
                                             SystemNotification->AdjustTime(kInactivity24Seconds));
    SystemNotification->ScheduleNotification(SystemNotificationType::Inactivity72,
                                             SystemNotification->AdjustTime(kInactivity72Seconds));
    startupStep = 16;
    ValidateAchievements();
    startupStep = 17;

    Engine::Tween menuDelay = Engine::Tween::DelayedCall(kMenuDelay, [this, live] {
        if (!*live) return;
        Scene->LoadScene(SceneType::ZE_Menu);
        if (topBar) {
            topBar->SetStoreAvailable(!storeUnavailable);
            topBar->SetActive(true);
            topBar->Fade(true, false);
        }
        Audio->FadeMusicMenu(true);
        startupStep = 19;
    });
    startupStep = 18;
    co_await menuDelay.WaitForCompletion();
}

// --- wallet --------------------------------------------------------------------------------------

const RuleListener& ZelmoraManager::Listener() const { return owned ? owned->listener : RuleListener::Silent(); }

void ZelmoraManager::AddZelmorasBasic(int value) { Wallet(*Data, gameConfig, Listener()).AddZelmorasBasic(value); }
void ZelmoraManager::RemoveZelmorasBasic(int value) { Wallet(*Data, gameConfig, Listener()).RemoveZelmorasBasic(value); }
void ZelmoraManager::AddZelmorasPremium(int value) { Wallet(*Data, gameConfig, Listener()).AddZelmorasPremium(value); }
void ZelmoraManager::RemoveZelmorasPremium(int value) { Wallet(*Data, gameConfig, Listener()).RemoveZelmorasPremium(value); }

namespace {
// Counts a top-bar label from one balance to the next; a new count does not stop one running, so
// the label shows whichever updated last.
void AnimateNumber(Engine::Handle<TopBar> bar, int oldValue, int newValue, void (TopBar::*show)(int)) {
    if (!bar) return;
    Engine::Tween::Value<float>(static_cast<float>(oldValue), static_cast<float>(newValue), TopBar::kCountSeconds,
                                [bar, show](float v) {
                                    if (bar) (bar.Get()->*show)(static_cast<int>(std::floor(v)));
                                })
        .SetEase(Engine::Ease::Linear)
        .SetTarget(*bar.Get());
}
}  // namespace

void ZelmoraManager::AnimateNumberBasic(int oldValue, int newValue) {
    AnimateNumber(topBar, oldValue, newValue, &TopBar::UpdateAnimBasic);
}

void ZelmoraManager::AnimateNumberPremium(int oldValue, int newValue) {
    AnimateNumber(topBar, oldValue, newValue, &TopBar::UpdateAnimPremium);
}

void ZelmoraManager::AddKeys(int value) { Wallet(*Data, gameConfig, Listener()).AddKeys(value); }
void ZelmoraManager::RemoveKeys(int value) { Wallet(*Data, gameConfig, Listener()).RemoveKeys(value); }

// --- collection ----------------------------------------------------------------------------------

void ZelmoraManager::AddWorm(const std::string& id) { Collection(*Data, gameConfig, Listener()).AddWorm(id); }
void ZelmoraManager::AddFood(const std::string& id) { Collection(*Data, gameConfig, Listener()).AddFood(id); }
void ZelmoraManager::AddBackground(const std::string& id) { Collection(*Data, gameConfig, Listener()).AddBackground(id); }
bool ZelmoraManager::IsWormUnlocked(std::string_view id) const { return Collection(*Data, gameConfig).IsWormUnlocked(id); }
bool ZelmoraManager::IsFoodUnlocked(std::string_view id) const { return Collection(*Data, gameConfig).IsFoodUnlocked(id); }
bool ZelmoraManager::IsBackgroundUnlocked(std::string_view id) const {
    return Collection(*Data, gameConfig).IsBackgroundUnlocked(id);
}
bool ZelmoraManager::IsWormSelected(int index) const { return Collection(*Data, gameConfig).IsWormSelected(index); }
bool ZelmoraManager::IsFoodSelected(int index) const { return Collection(*Data, gameConfig).IsFoodSelected(index); }
bool ZelmoraManager::IsBackgroundSelected(int index) const { return Collection(*Data, gameConfig).IsBackgroundSelected(index); }
int ZelmoraManager::GetRandomLockedWormSkin() const { return Collection(*Data, gameConfig).GetRandomLockedWormSkin(); }
int ZelmoraManager::RandomLockedWormSkin(const GameConfig& config, const std::vector<std::string>& unlockedWorms) {
    return Collection::RandomLockedWormSkin(config, unlockedWorms);
}
std::optional<WormConfig> ZelmoraManager::UnlockRandomWorm() { return Collection(*Data, gameConfig, Listener()).UnlockRandomWorm(); }
int ZelmoraManager::GetRandomLockedFoodSkin() const { return Collection(*Data, gameConfig).GetRandomLockedFoodSkin(); }
std::optional<FoodConfig> ZelmoraManager::UnlockRandomFood() { return Collection(*Data, gameConfig, Listener()).UnlockRandomFood(); }
bool ZelmoraManager::WormsSoldOut() const { return Collection(*Data, gameConfig).WormsSoldOut(); }
bool ZelmoraManager::IsFoodSoldOut() const { return Collection(*Data, gameConfig).IsFoodSoldOut(); }
void ZelmoraManager::GenerateWormDiscount() { Collection(*Data, gameConfig).GenerateWormDiscount(); }

void ZelmoraManager::SaveGame(bool synchronize) { Data->SaveGameData(synchronize); }

void ZelmoraManager::ClearFinishedSequences() {
    std::erase_if(runningNotificationSequences, [](const Engine::Sequence& s) { return !s.IsActive(); });
}

void ZelmoraManager::ValidateAchievements() {
    if (!Data || !Mission) return;
    Achievements(*Data, gameConfig, Listener()).ValidateAchievements();
}

}  // namespace Zelmora::Game
