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
};

namespace {
std::unique_ptr<ZelmoraManager>& CreatedHub() {
    static std::unique_ptr<ZelmoraManager> hub;
    return hub;
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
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

void ZelmoraManager::ReportAchievement(AchievementType type, int amount) {
    if (Mission) Mission->ReportAchievement(type, amount);
}

void ZelmoraManager::AddZelmorasBasic(int value) {
    const int old = Data->zelmorasBasic;
    AnimateNumberBasic(old, old + value);
    Data->zelmorasBasic = old + value;
    TopBar::ZelmorasBasicChanged.Invoke();
    ReportAchievement(AchievementType::Coin_Magnet, value);
}

void ZelmoraManager::RemoveZelmorasBasic(int value) {
    const int old = Data->zelmorasBasic;
    AnimateNumberBasic(old, old - value);
    Data->zelmorasBasic = old - value;
    TopBar::ZelmorasBasicChanged.Invoke();
}

void ZelmoraManager::AddZelmorasPremium(int value) {
    const int old = Data->zelmorasPremium;
    AnimateNumberPremium(old, old + value);
    Data->zelmorasPremium = old + value;
    TopBar::ZelmorasPremiumChanged.Invoke();
}

void ZelmoraManager::RemoveZelmorasPremium(int value) {
    const int old = Data->zelmorasPremium;
    AnimateNumberPremium(old, old - value);
    ReportAchievement(AchievementType::Gem_Spender, value);
    Data->zelmorasPremium = old - value;
    TopBar::ZelmorasPremiumChanged.Invoke();
}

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

void ZelmoraManager::AddKeys(int value) { Data->keys += value; }
void ZelmoraManager::RemoveKeys(int value) { Data->keys -= value; }

// --- unlocks -------------------------------------------------------------------------------------

void ZelmoraManager::AddWorm(const std::string& id) {
    if (IsWormUnlocked(id)) return;
    Data->unlockedWorms.push_back(id);
    ReportAchievement(AchievementType::Collector, 1);
}

void ZelmoraManager::AddFood(const std::string& id) {
    if (IsFoodUnlocked(id)) return;
    Data->unlockedFood.push_back(id);
    ReportAchievement(AchievementType::Food_Stylist, 1);
}

void ZelmoraManager::AddBackground(const std::string& id) {
    if (IsBackgroundUnlocked(id)) return;
    Data->unlockedBackgrounds.push_back(id);
    ReportAchievement(AchievementType::Map_Skinner, 1);
}

bool ZelmoraManager::IsWormUnlocked(std::string_view id) const { return Contains(Data->unlockedWorms, id); }
bool ZelmoraManager::IsFoodUnlocked(std::string_view id) const { return Contains(Data->unlockedFood, id); }
bool ZelmoraManager::IsBackgroundUnlocked(std::string_view id) const {
    return Contains(Data->unlockedBackgrounds, id);
}
bool ZelmoraManager::IsWormSelected(int index) const { return index == Data->selectedWorm; }
bool ZelmoraManager::IsFoodSelected(int index) const { return index == Data->selectedFood; }
bool ZelmoraManager::IsBackgroundSelected(int index) const { return index == Data->selectedBackground; }

int ZelmoraManager::GetRandomLockedWormSkin() const { return RandomLockedWormSkin(gameConfig, Data->unlockedWorms); }

int ZelmoraManager::RandomLockedWormSkin(const GameConfig& config, const std::vector<std::string>& unlockedWorms) {
    std::vector<int> candidates;
    // The starting worm (index 0) and the special worms are never given away.
    for (size_t i = 1; i < config.allWorms.size(); ++i) {
        const WormConfig& worm = config.allWorms[i];
        if (worm.rarity != RarityEnum::Special && !Contains(unlockedWorms, worm.pseudoID)) candidates.push_back(static_cast<int>(i));
    }
    if (candidates.empty()) {
        Engine::Log::Warning("Všetky skiny sú už odomknuté.");
        return -1;
    }
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

int ZelmoraManager::GetRandomLockedFoodSkin() const {
    std::vector<int> candidates;
    for (size_t i = 0; i < gameConfig.allFoods.size(); ++i)
        if (!IsFoodUnlocked(gameConfig.allFoods[i].pseudoID)) candidates.push_back(static_cast<int>(i));
    if (candidates.empty()) {
        Engine::Log::Warning("Všetky skiny sú už odomknuté.");
        return -1;
    }
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::optional<WormConfig> ZelmoraManager::UnlockRandomWorm() {
    const int i = GetRandomLockedWormSkin();
    if (i < 0) {
        Engine::Log::Warning("Nie je čo odomknúť.");
        return std::nullopt;
    }
    const WormConfig& worm = gameConfig.allWorms[static_cast<size_t>(i)];
    Data->unlockedWorms.push_back(worm.pseudoID);
    ReportAchievement(AchievementType::Collector, 1);
    return worm;
}

std::optional<FoodConfig> ZelmoraManager::UnlockRandomFood() {
    const int i = GetRandomLockedFoodSkin();
    if (i < 0) {
        Engine::Log::Warning("Nie je čo odomknúť.");
        return std::nullopt;
    }
    const FoodConfig& food = gameConfig.allFoods[static_cast<size_t>(i)];
    Data->unlockedFood.push_back(food.pseudoID);
    ReportAchievement(AchievementType::Food_Stylist, 1);
    return food;
}

bool ZelmoraManager::WormsSoldOut() const {
    return Data->unlockedWorms.size() + gameConfig.specialWorms.size() >= gameConfig.allWorms.size();
}

bool ZelmoraManager::IsFoodSoldOut() const { return Data->unlockedFood.size() == gameConfig.allFoods.size(); }

void ZelmoraManager::GenerateWormDiscount() {
    const int i = GetRandomLockedWormSkin();
    if (i < 0) {
        Engine::Log::Warning("Nie je čo odomknúť.");
        return;
    }
    Data->wormDiscountIndex = i;
}

void ZelmoraManager::SaveGame(bool synchronize) { Data->SaveGameData(synchronize); }

void ZelmoraManager::ClearFinishedSequences() {
    std::erase_if(runningNotificationSequences, [](const Engine::Sequence& s) { return !s.IsActive(); });
}

void ZelmoraManager::ValidateAchievements() {
    if (!Data || !Mission) return;
    // Items can arrive without a report (a profile older than the counters, a cloud copy merged in),
    // so the three collection counters are read off what the profile owns.
    const auto open = [](const MissionManager::Achievement& a) { return a.save && !a.save->unlocked && !a.save->rewardClaimed; };
    bool changed = false;

    if (const auto food = Mission->FindAchievement(AchievementType::Food_Stylist);
        open(food) && Data->unlockedFood.size() >= gameConfig.allFoods.size()) {
        food.save->unlocked = true;
        changed = true;
    }

    if (const auto collector = Mission->FindAchievement(AchievementType::Collector); open(collector)) {
        AchievementSave& save = *collector.save;
        const int owned = static_cast<int>(Data->unlockedWorms.size());
        const int goal = collector.config->goalAmount;
        // The counter never shows more than its goal, as with every reported achievement.
        const int shown = std::min(owned, goal);
        if (owned < static_cast<int>(gameConfig.allWorms.size()) - 1) {
            if (shown != save.progress) {
                save.progress = shown;
                save.unlocked = owned >= goal;
                changed = true;
            }
        } else {
            // Every worm but the final prize is owned: the collection is complete whatever the goal.
            save.progress = shown;
            save.unlocked = true;
            changed = true;
        }
    }

    if (const auto map = Mission->FindAchievement(AchievementType::Map_Skinner);
        open(map) && Data->unlockedBackgrounds.size() >= gameConfig.allBackgrounds.size()) {
        map.save->unlocked = true;
        changed = true;
    }

    // Only the profile learns of these; the game services hear of an achievement from its reports
    // and its claim.
    if (changed) SaveGame(false);
}

}  // namespace Zelmora::Game
