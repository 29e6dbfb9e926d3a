#include "framework/Scripts/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SaveMarks.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/DailyDraws.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Zelmora::Game {

using Engine::CloudChangeReason;
using Engine::Log;

namespace {

// Every field the live profile and the record share under one name (the list of
// ProfileFields.def), visited in pairs, so loading and saving cannot drift apart. Where the two
// types differ (removeAds, the texts and lists the text may hold as null, the main reward) the
// Load and Save overloads convert.
template <typename Live, typename Record, typename F>
void ForEachMirrored(Live& d, Record& r, F&& f) {
#define PROFILE_FIELD(kind, name, ...) f(d.name, r.name);
#define RECORD_FIELD(kind, name)
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD
}

// The new-player column of ProfileFields.def: a value is set, Kept and FromCatalogue leave the
// field to InitializeBaseData.
template <typename T, typename Value>
void ResetForNewPlayer(T& field, const Value& value) { field = value; }
template <typename T>
void ResetForNewPlayer(T&, const ProfileField::KeptAsIs&) {}
template <typename T>
void ResetForNewPlayer(T&, const ProfileField::SetFromCatalogue&) {}

void ResetListedFieldsForNewPlayer(DataManager& d) {
    using ProfileField::FromCatalogue;
    using ProfileField::Kept;
#define PROFILE_FIELD(kind, name, savedDefault, beforeAnyProfile, newPlayer) ResetForNewPlayer(d.name, newPlayer);
#define RECORD_FIELD(kind, name)
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD
}

// Record to live profile. An absent list or reward stays as the live profile holds it (emptied);
// FitLoadedProfile then fills it from the catalogue.
struct Load {
    template <typename T>
    void operator()(T& live, T& stored) const { live = std::move(stored); }
    void operator()(bool& live, int& stored) const { live = stored != 0; }
    void operator()(std::string& live, std::optional<std::string>& stored) const { live = stored.value_or(""); }
    void operator()(std::vector<std::string>& live, std::optional<std::vector<std::string>>& stored) const {
        live = stored ? std::move(*stored) : std::vector<std::string>{};
    }
    void operator()(DailyMainReward& live, std::optional<DailyMainReward>& stored) const {
        live = stored.value_or(DailyMainReward{});
    }
};

// Live profile to record.
struct Save {
    template <typename T>
    void operator()(const T& live, T& stored) const { stored = live; }
    void operator()(const bool& live, int& stored) const { stored = live ? 1 : 0; }
    template <typename T>
    void operator()(const T& live, std::optional<T>& stored) const { stored = live; }
};

const char* const kBoosterNames[GameData::kBoosterCount] = {"Magnet", "Zoom", "Speed", "Score", "Radar"};

}  // namespace

DataManager::DataManager() {
    for (size_t i = 0; i < boosters.size(); ++i) boosters[i].boosterName = kBoosterNames[i];
}

DataManager::~DataManager() {
    *alive = false;
    for (auto& save : pendingSaves) save.Cancel();
}

void DataManager::SetStore(Engine::CloudKeyValueStore* newStore) {
    savedDataChanged.Cancel();
    synchronizeCompleted.Cancel();
    store = newStore;
    if (!store) return;
    savedDataChanged = store->SavedDataChanged.Subscribe([this](CloudChangeReason r) { OnSavedDataChanged(r); });
    synchronizeCompleted = store->SynchronizeCompleted.Subscribe([this](bool ok) { OnSynchronizeCompleted(ok); });
}

std::filesystem::path DataManager::CloudFolder(const std::filesystem::path& settingsFile) {
    std::ifstream in(settingsFile);
    const auto root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    const auto* folder = root.is_object() && root.contains("cloud") && root["cloud"].is_object() && root["cloud"].contains("folder")
                             ? &root["cloud"]["folder"]
                             : nullptr;
    if (!folder || !folder->is_string()) {
        Log::Warning("Settings: cloud.folder is missing; the profile stays on this device");
        return {};
    }
    const std::filesystem::path path = std::filesystem::path(folder->get<std::string>()).lexically_normal();
    if (path.empty() || path.is_absolute()) return path;
    // A relative folder lives inside the player's folder: ".." may not lead out of it, and the
    // player's folder itself holds the device store, so it is no cloud account either.
    if (path == "." || *path.begin() == "..") {
        Log::Warning("Settings: cloud.folder \"{}\" leads out of the player's folder; the profile stays on this device",
                     folder->get<std::string>());
        return {};
    }
    return Engine::Paths::PlayerDir() / path;
}

void DataManager::DrawDailyMissions() { DailyDraws(*this, Catalogue()).DrawDailyMissions(); }

void DataManager::DrawMainReward() { DailyDraws(*this, Catalogue()).DrawMainReward(); }

void DataManager::DrawWormDiscount() { DailyDraws(*this, Catalogue()).DrawWormDiscount(); }

const GameConfig& DataManager::Catalogue() const {
    // Without a catalogue the draws find nothing to draw from and say so; a new profile's first
    // reward takes the catalogue's default ranges.
    static const GameConfig empty;
    return catalogue ? *catalogue : empty;
}

void DataManager::InitializeBaseData() {
    DrawDailyMissions();
    ResetListedFieldsForNewPlayer(*this);
    // The fields the list leaves to the catalogue: the new profile owns the first worm, food and
    // background, and starts every achievement (those of the three owned items at 1).
    const auto firstOf = [](const auto& list) {
        return list.empty() ? std::vector<std::string>{} : std::vector<std::string>{list.front().pseudoID};
    };
    const GameConfig& c = Catalogue();
    unlockedWorms = firstOf(c.allWorms);
    unlockedFood = firstOf(c.allFoods);
    unlockedBackgrounds = firstOf(c.allBackgrounds);
    achievements.clear();
    for (const auto& a : c.allAchievements) {
        const bool ownedAtStart =
            a.id == AchievementType::Food_Stylist || a.id == AchievementType::Map_Skinner || a.id == AchievementType::Collector;
        achievements.push_back(AchievementSave{static_cast<int>(a.id), false, false, ownedAtStart ? 1 : 0});
    }
    for (auto& b : boosters) b.ownedTotal = 0;
    DrawWormDiscount();
    DailyDraws(*this, Catalogue()).DrawFirstMainReward();
}

Engine::Task<bool> DataManager::Initialize() {
    if (initializationCompleted) co_return true;
    initializationInProgress = true;
    auto sync = ProcessSync();
    const bool ready = co_await sync;
    co_return ready;
}

Engine::Task<bool> DataManager::ProcessSync() {
    const std::shared_ptr<bool> live = alive;
    if (!store) {
        Log::Error("The profile store is missing; the new-player profile stays");
        initializationCompleted = true;
        initializationInProgress = false;
        co_return true;
    }
    localData = store->GetString(GameData::kSaveKey);
    localTime = store->GetLong(GameData::kSaveTimeKey).value_or(0);
    if (store->WriteProblem() != Engine::StoreWriteProblem::None) ReportSavingUnavailable();
    if (auto record = ParseStored(localData, kBackupKey)) {
        loadFinished = true;
        LoadGameData(std::move(*record));
        initializationCompleted = true;
        initializationInProgress = false;
    } else if (GameData::IsValidProfileText(localData)) {
        // Unreadable: from here on it counts as no device profile, so the cloud copy may replace it.
        localData.reset();
    }
    store->Synchronize();
    while (*live && initializationInProgress) {
        auto frame = Engine::NextFrame();
        co_await frame;
    }
    co_return *live && initializationCompleted;
}

std::optional<GameData> DataManager::ParseStored(const std::optional<std::string>& text, const char* backupKey) {
    if (!GameData::IsValidProfileText(text)) {
        if (text) Log::Warning("The stored profile is {}; it counts as no profile", text->empty() ? "empty" : "\"null\"");
        return std::nullopt;
    }
    auto record = GameData::FromJson(*text);
    if (record) return record;
    Log::Error("The stored profile cannot be read; it is kept under {} ({} characters)", backupKey, text->size());
    if (store) store->SetString(backupKey, *text);
    return std::nullopt;
}

void DataManager::OnSynchronizeCompleted(bool) {
    if (!firstRun) return;
    firstRun = false;
    if (!loadFinished && !saveConflict) {
        initializationCompleted = true;
        initializationInProgress = false;
    }
}

void DataManager::OnSavedDataChanged(CloudChangeReason reason) {
    const auto cloudText = store->GetString(GameData::kSaveKey);
    const int64_t cloudTime = store->GetLong(GameData::kSaveTimeKey).value_or(0);
    switch (reason) {
        case CloudChangeReason::AccountChange: {
            if (auto cloud = ParseStored(cloudText, kBackupKey)) {
                LoadGameData(std::move(*cloud));
            } else {
                InitializeBaseData();
                SaveGameData(false);
            }
            loadFinished = false;
            saveConflict = false;
            break;
        }
        case CloudChangeReason::InitialSyncChange:
            if (loadFinished) break;
            if (auto cloud = ParseStored(cloudText, kBackupKey)) LoadGameData(std::move(*cloud));
            break;
        case CloudChangeReason::ServerChange: {
            if (!loadFinished) {
                // Nothing usable was found on the device (none, or a copy that could not be read):
                // the cloud's copy is the player's profile, not a conflict to keep aside.
                if (auto cloud = ParseStored(cloudText, kCloudBackupKey)) {
                    Log::Info("The device had no readable profile; the cloud's copy is loaded");
                    LoadGameData(std::move(*cloud));
                }
                break;
            }
            if (!GameData::IsValidProfileText(cloudText) || !GameData::IsValidProfileText(localData) || cloudTime <= localTime) break;
            saveConflict = true;
            auto local = GameData::FromJson(*localData);
            auto cloud = GameData::FromJson(*cloudText);
            if (local && cloud) {
                ResolveSaveConflict(*local, *cloud);
            } else {
                Log::Warning("A newer cloud profile cannot be compared; it is kept under {}", kCloudBackupKey);
                store->SetString(kCloudBackupKey, *cloudText);
                store->SetLong(kCloudBackupTimeKey, cloudTime);
            }
            break;
        }
        case CloudChangeReason::QuotaViolationChange: break;
    }
}

void DataManager::ResolveSaveConflict(const GameData&, const GameData& cloudData) {
    // The device profile holds what this run has done; the newer cloud one would be overwritten by
    // the next save, so it is kept whole beside it instead of being lost.
    Log::Warning("A newer cloud profile arrived; the device profile stays in use and the cloud one is kept under {}", kCloudBackupKey);
    if (!store) return;
    store->SetString(kCloudBackupKey, cloudData.ToJson());
    store->SetLong(kCloudBackupTimeKey, store->GetLong(GameData::kSaveTimeKey).value_or(0));
}

void DataManager::LoadGameData(GameData gameData) {
    if (gameServices) playerName = gameServices->GetPlayerName();
    const GameConfig& c = Catalogue();
    gameData.FitToCatalogue(static_cast<int>(c.allWorms.size()), static_cast<int>(c.allFoods.size()),
                            static_cast<int>(c.allBackgrounds.size()), static_cast<int>(c.dailyRewards.size()));
    const bool hadReward = gameData.dailyMainReward.has_value();
    const std::vector<int> stock = gameData.boostersValues;
    ForEachMirrored(*this, gameData, Load{});
    for (size_t i = 0; i < stock.size() && i < boosters.size(); ++i) boosters[i].ownedTotal = stock[i];
    if (!hadReward) DrawMainReward();
    FitLoadedProfile();
}

void DataManager::FitLoadedProfile() {
    if (!catalogue) return;
    const GameConfig& c = *catalogue;
    // A list the text lacked starts with the item every new profile owns.
    const auto fillFirst = [](std::vector<std::string>& list, const auto& items) {
        if (list.empty() && !items.empty()) list.push_back(items.front().pseudoID);
    };
    fillFirst(unlockedWorms, c.allWorms);
    fillFirst(unlockedFood, c.allFoods);
    fillFirst(unlockedBackgrounds, c.allBackgrounds);
    if (wormDiscountIndex < 0) DrawWormDiscount();
    // Screens index the missions by category and the variants by missionSettingsID, so a list
    // that does not hold one valid mission per category in order is drawn anew.
    bool missionsFit = dailyMissions.size() == 3;
    for (size_t slot = 0; missionsFit && slot < dailyMissions.size(); ++slot) {
        const auto& m = dailyMissions[slot];
        const auto id = static_cast<size_t>(m.missionID);
        missionsFit = id < c.allDailyMissions.size() && static_cast<size_t>(c.allDailyMissions[id].category) == slot &&
                      m.missionSettingsID < static_cast<int>(c.allDailyMissions[id].parameters.size());
    }
    if (!missionsFit && !c.allDailyMissions.empty()) {
        Log::Warning("The stored daily missions do not fit the catalogue; today's missions are drawn anew");
        DrawDailyMissions();
    }
    // One entry per achievement in catalogue order, keeping what was stored for each.
    if (achievements.size() != c.allAchievements.size() ||
        !std::equal(achievements.begin(), achievements.end(), c.allAchievements.begin(),
                    [](const AchievementSave& s, const AchievementConfig& a) { return s.id == static_cast<int>(a.id); })) {
        std::vector<AchievementSave> fitted;
        for (const auto& a : c.allAchievements) {
            const auto it = std::find_if(achievements.begin(), achievements.end(), [&](const AchievementSave& s) { return s.id == static_cast<int>(a.id); });
            fitted.push_back(it != achievements.end() ? *it : AchievementSave{static_cast<int>(a.id), false, false, 0});
        }
        achievements = std::move(fitted);
    }
}

GameData DataManager::GenerateSaveData() {
    if (store) store->SetLong(GameData::kSaveTimeKey, DeviceUnixSeconds());
    return SaveRecord();
}

GameData DataManager::SaveRecord() const {
    GameData record;
    ForEachMirrored(*this, record, Save{});
    for (size_t i = 0; i < boosters.size(); ++i) record.boostersValues[i] = boosters[i].ownedTotal;
    return record;
}

void DataManager::SaveGameData(bool synchronize) {
    if (!store) {
        Log::Warning("The profile store is missing; the profile is not saved");
        return;
    }
    // The games played tell a match's save from the others, for the kill campaigns' marks.
    Engine::SaveMarks::Begin(profileTotalGames);
    if (!store->SetString(GameData::kSaveKey, GenerateSaveData().ToJson())) {
        ReportSavingUnavailable();
        return;
    }
    Engine::SaveMarks::End(profileTotalGames);
    if (!synchronize) return;
    std::erase_if(pendingSaves, [](const Engine::Task<>& t) { return t.IsCompleted(); });
    pendingSaves.push_back(SynchronizeWhenOnline());
}

void DataManager::ReportSavingUnavailable() {
    if (savingUnavailableReported) return;
    savingUnavailableReported = true;
    const Engine::StoreWriteProblem problem = store->WriteProblem();
    SavingUnavailable.Invoke(problem == Engine::StoreWriteProblem::None ? Engine::StoreWriteProblem::Unavailable : problem);
}

Engine::Task<> DataManager::SynchronizeWhenOnline() {
    const std::shared_ptr<bool> live = alive;
    bool online = false;
    if (network) {
        auto check = network->CheckInternetConnection();
        online = co_await check;
    }
    if (!*live) co_return;
    if (online) store->Synchronize();
    else Log::Info("No connection; the profile is saved on this device only");
}

DateTime DataManager::CurrentDate() const {
    return NetworkManager::Midnight(network ? network->ZelmoraTime : NetworkManager::SystemUtcNow());
}

bool DataManager::HasLoggedInToday() const { return lastDailyResetDateUtc == NetworkManager::FormatDay(CurrentDate()); }

bool DataManager::ShouldShowLoginReward() const { return !HasLoggedInToday() && profileTotalGames > 2 && !dailyLoginForced; }

int64_t DataManager::DeviceUnixSeconds() const {
    const DateTime now = network ? network->DeviceUtcNow() : NetworkManager::SystemUtcNow();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace Zelmora::Game
