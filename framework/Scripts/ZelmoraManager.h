// The hub: the one object that lives for the whole run and holds the game's services. Every part
// of the game reaches them through ZelmoraManager::Ref (the catalogue as gameConfig, the live
// profile as Data, sound as Audio, scene loads as Scene...). The specified operations of the
// wallet, the unlocks and the start-up are its methods; each forwards to the class that does the
// work: the rules in game/Scripts/Rules (Wallet, Collection, Achievements) for the profile, with
// the hub's listener (Hub/HubRuleListener) keeping the top bar's counters in step, and
// Hub/StartupSequence for the way from the loading bar to the menu.
//
// In the game the hub sits on an object of the first scene (ZE_Preloader): its Awake claims Ref
// (a second hub arriving with a reloaded first scene removes itself), its Start keeps it across
// scene loads and begins the privacy check, and TryToConnect and Initialize take the player from
// the loading bar to the menu. Tools and tests make a bare hub with Create and a catalogue.
//
// The services are named here only by declaration: a source includes the header of each service
// it uses (and the catalogue's, GameConfig.h, to read gameConfig), so that this header, which
// nearly everything includes, stays light.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {
class CloudKeyValueStore;
class GameServices;
class LocalNotifications;
class Sequence;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class AdsConsentManager;
class AudioManager;
class ContentManager;
class DataManager;
class GameServicesManager;
class LevelManager;
class LocalizationManager;
class MissionManager;
class MonetizationManager;
class NetworkManager;
class SceneController;
class SystemNotificationManager;
class TopBar;
class UINotificationManager;
struct FoodConfig;
struct GameConfig;
struct RuleListener;
struct WormConfig;

class ZelmoraManager : public Engine::Component {
    // Declared first, since gameConfig refers to it from construction on.
    std::unique_ptr<GameConfig> catalogue;

public:
    static inline ZelmoraManager* Ref = nullptr;
    // Badge pop animations still running (filled by the badges, pruned by ClearFinishedSequences).
    static std::vector<Engine::Sequence> runningNotificationSequences;

    // Seconds of game time between the loading bar appearing and the first step.
    static constexpr float kFirstStepDelay = 1.0f;
    // Seconds between 100 % and the menu.
    static constexpr float kMenuDelay = 0.5f;
    // The two inactivity reminders, a day and three days ahead.
    static constexpr double kInactivity24Seconds = 86400.0;
    static constexpr double kInactivity72Seconds = 259200.0;
    // The name the profile shows when nobody is signed in to the game services.
    static constexpr const char* kFallbackPlayerName = "Player";

    // The catalogue, owned by the hub for the whole run.
    GameConfig& gameConfig;
    DataManager* Data = nullptr;
    NetworkManager* Network = nullptr;
    AudioManager* Audio = nullptr;
    ContentManager* Content = nullptr;
    LevelManager* Level = nullptr;
    MonetizationManager* Monetization = nullptr;
    LocalizationManager* Localization = nullptr;
    // Null in a bare hub: only the start-up asks for consent.
    AdsConsentManager* ConsentManager = nullptr;
    GameServicesManager* GameServices = nullptr;
    SystemNotificationManager* SystemNotification = nullptr;
    SceneController* Scene = nullptr;
    UINotificationManager* UINotification = nullptr;
    MissionManager* Mission = nullptr;
    // The currency bar; null in a bare hub (the wallet then changes the profile only).
    Engine::Handle<TopBar> topBar;

    // Which platform services the start-up had to go on without; the top bar says so.
    bool storeUnavailable = false;
    bool gameServicesUnavailable = false;

    ZelmoraManager();
    ~ZelmoraManager() override;

    // A bare hub with this catalogue, a new-player profile and test doubles for the platform
    // services, installed as Ref (replacing any earlier one made this way). No scene object.
    static ZelmoraManager& Create(GameConfig config);
    // Forgets the hub made by Create.
    static void Destroy();

    // The game's hub: the desktop platform services in the player's folder (game services,
    // notifications, the cloud store with the account the settings name) and web requests for
    // the trusted clock. Called by the first scene on the hub's object right after AddComponent,
    // before it wakes.
    void Wire(GameConfig config);
    // The same with chosen platform services (tests pass doubles); the hub keeps them and polls
    // the cloud store each frame. Without a monetization service the desktop sandboxes of the
    // settings are used; without a cloud store the profile is not stored.
    // The consent manager follows the settings file unless one is given.
    void Wire(GameConfig config, std::unique_ptr<Engine::GameServices> gameServices,
              std::unique_ptr<Engine::LocalNotifications> notifications,
              std::unique_ptr<MonetizationManager> monetization = nullptr,
              std::unique_ptr<Engine::CloudKeyValueStore> cloudStore = nullptr,
              std::unique_ptr<AdsConsentManager> consent = nullptr);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Checks the connection, then starts the trusted clock and Initialize, or shows the
    // network-error window.
    Engine::Task<> TryToConnect();
    // The start-up sequence from the loading bar to the menu. A later call starts again.
    Engine::Task<> Initialize();
    // Where the last start-up run stands: the number of the step it finished last (0 before the
    // first, 19 when the menu was asked for).
    int startupStep = 0;

    // What the rules' changes mean beyond the profile on this hub: the top bar counts and raises
    // its balance events, the game services hear of completed achievements, saves go to the store.
    // Screens pass it to the rule classes they call.
    const RuleListener& Listener() const;

    // Wallet.
    void AddZelmorasBasic(int value);
    void RemoveZelmorasBasic(int value);
    void AddZelmorasPremium(int value);
    void RemoveZelmorasPremium(int value);
    void AnimateNumberBasic(int oldValue, int newValue);
    void AnimateNumberPremium(int oldValue, int newValue);
    void AddKeys(int value);
    void RemoveKeys(int value);

    // Unlocks.
    void AddWorm(const std::string& id);
    void AddFood(const std::string& id);
    void AddBackground(const std::string& id);
    bool IsWormUnlocked(std::string_view id) const;
    bool IsFoodUnlocked(std::string_view id) const;
    bool IsBackgroundUnlocked(std::string_view id) const;
    bool IsWormSelected(int index) const;
    bool IsFoodSelected(int index) const;
    bool IsBackgroundSelected(int index) const;
    int GetRandomLockedWormSkin() const;
    std::optional<WormConfig> UnlockRandomWorm();
    int GetRandomLockedFoodSkin() const;
    std::optional<FoodConfig> UnlockRandomFood();
    bool WormsSoldOut() const;
    bool IsFoodSoldOut() const;
    void GenerateWormDiscount();
    void SaveGame(bool synchronize);
    // Puts a badge's new jump in step with the badges already jumping, and keeps it.
    static void SynchronizeNotifications(Engine::Sequence newSequence);
    static void ClearFinishedSequences();

    // The collection achievements (Collector, Food_Stylist, Map_Skinner) against the profile.
    void ValidateAchievements();

private:
    struct Services;
    void Adopt(GameConfig config, std::unique_ptr<Engine::GameServices> gameServices,
               std::unique_ptr<Engine::LocalNotifications> notifications,
               std::unique_ptr<MonetizationManager> monetization);

    std::unique_ptr<Services> owned;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Game
