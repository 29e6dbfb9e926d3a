// The live profile: the hub's Data service (ZelmoraManager::Ref->Data). Every field of the save
// record is a public field here under its own name, and every Part reads and changes the profile
// through them; the fields that live only while the application runs (the selected mode, the
// player's name, the start-up flags) sit beside them. The data manager itself makes a new-player
// profile, loads the stored one at start-up, writes it when a Part saves, and follows the cloud
// key-value store when the cloud copy changes.
//
// A stored profile is never trusted: one that does not parse is kept aside under kBackupKey and the
// cloud copy or a new profile is used instead; indices beyond the catalogue, absent lists and
// missing records load to safe values. A newer cloud profile that the device profile will overwrite
// is kept under kCloudBackupKey first, so no progress is ever lost without a copy. There is no
// key that resets the profile: on a desktop a stray press would wipe a player's progress.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/CloudKeyValueStore.h"
#include "engine/task/Task.h"
#include "framework/Scripts/GameData.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game {

class GameServicesManager;
class NetworkManager;
struct GameConfig;

class DataManager {
public:
    // A stored device profile that did not parse, kept for whoever can repair it.
    static constexpr const char* kBackupKey = "SquirmixBackup";
    // A newer cloud profile that the device profile in use was about to overwrite, and its time.
    static constexpr const char* kCloudBackupKey = "SquirmixCloudBackup";
    static constexpr const char* kCloudBackupTimeKey = "SQXTimeCloudBackup";

    // The live stock of one booster kind.
    struct Booster {
        std::string boosterName;
        int ownedTotal = 0;
    };

    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Wiring by the hub. The store's events are followed from SetStore on. Without a store, saving
    // and loading log and do nothing; without a catalogue, new profiles own nothing.
    void SetStore(Engine::CloudKeyValueStore* store);
    void SetCatalogue(const GameConfig* config) { catalogue = config; }
    void SetNetwork(NetworkManager* network) { this->network = network; }
    void SetGameServices(GameServicesManager* services) { gameServices = services; }
    // The folder of the player's cloud account from the "cloud" section of the settings; a
    // relative path is taken inside the player's folder and may not lead out of it (".."); an
    // absolute one is the player's own choice. Empty, with a log line, when the settings name none.
    static std::filesystem::path CloudFolder(const std::filesystem::path& settingsFile);

    void InitializeBaseData();
    Engine::Task<bool> Initialize();
    Engine::Task<bool> ProcessSync();
    void LoadGameData(GameData gameData);
    // Stamps the save time in the store and answers the record to write.
    GameData GenerateSaveData();
    // The live profile as the save writes it, with nothing stamped (for reading it back).
    GameData SaveRecord() const;
    void SaveGameData(bool synchronize);
    // Raised once a run, when the start-up finds the store refusing writes or a save first fails:
    // the game runs on without saving, and the hub tells the player why.
    Engine::Event<Engine::StoreWriteProblem> SavingUnavailable;
    // Policy for a newer cloud profile while a device profile is in use: the device profile stays
    // in use (it holds this run's progress) and the cloud one is kept under kCloudBackupKey.
    void ResolveSaveConflict(const GameData& localData, const GameData& cloudData);

    DateTime CurrentDate() const;
    int CurrentDay() const { return currentDay; }
    bool HasLoggedInToday() const;
    bool ShouldShowLoginReward() const;

    // The day's draws (DailyDraws, with this profile's catalogue). DrawDailyMissions empties the
    // list first; DrawWormDiscount keeps the old index when no worm is left to give away.
    void DrawDailyMissions();
    void DrawMainReward();
    void DrawWormDiscount();

    // Profile fields: every saved field of ProfileFields.def under its own name, with its value
    // before any profile exists. A new saved field is one line there, not here.
#define PROFILE_FIELD(kind, name, savedDefault, beforeAnyProfile, ...) ProfileField::kind::Live name = beforeAnyProfile;
#define RECORD_FIELD(kind, name)
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD
    // In BoosterType order.
    std::array<Booster, GameData::kBoosterCount> boosters;

    // Run-time fields.
    GameModeType selectedGameMode = GameModeType::QuickMode;
    std::string playerName;
    bool adsOnCooldown = false;
    bool dailyLoginForced = false;
    bool gdpr = false;
    bool initializationCompleted = false;
    bool initializationInProgress = false;
    bool firstRun = true;
    bool loadFinished = false;
    bool saveConflict = false;
    std::optional<std::string> localData;
    int64_t localTime = 0;

private:
    void OnSavedDataChanged(Engine::CloudChangeReason reason);
    void ReportSavingUnavailable();
    void OnSynchronizeCompleted(bool succeeded);
    // The record of a valid-looking text, or nothing; a text that does not parse is kept under
    // `backupKey` first.
    std::optional<GameData> ParseStored(const std::optional<std::string>& text, const char* backupKey);
    // Puts what the catalogue decides back in range after a load.
    void FitLoadedProfile();
    // The catalogue, or an empty one (the game's default tuning values, no items) before it is set.
    const GameConfig& Catalogue() const;
    Engine::Task<> SynchronizeWhenOnline();
    int64_t DeviceUnixSeconds() const;

    Engine::CloudKeyValueStore* store = nullptr;
    const GameConfig* catalogue = nullptr;
    NetworkManager* network = nullptr;
    GameServicesManager* gameServices = nullptr;
    Engine::Subscription savedDataChanged;
    Engine::Subscription synchronizeCompleted;
    std::vector<Engine::Task<>> pendingSaves;
    bool savingUnavailableReported = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

using Booster = DataManager::Booster;

}  // namespace Zelmora::Game
