// The hub: the one object that lives for the whole run and holds the game's services. Every part
// of the game reaches them through ZelmoraManager::Ref (the catalogue as gameConfig, the live
// profile as Data, sound as Audio...). Tools and tests create one with Create and a catalogue;
// the start-up sequence of the full game comes later.
//
// Several services are not built yet. They are reached through small stand-ins below, each
// marked as such: they log the first call of each operation and do nothing (or answer the
// neutral value), so the match runs today and the later work replaces the stand-in behind the
// same call.
#pragma once

#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Enums.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Zelmora::Game {

// Logs the first call of each named operation of a stand-in service.
class ServiceStandIn {
protected:
    void Note(std::string_view service, std::string_view operation);

private:
    std::set<std::string, std::less<>> noted;
};

// STAND-IN: account levels. Adds experience without levels until the level work lands.
class LevelService : public ServiceStandIn {
public:
    bool IsLevelUp(int experience);
    void AddExperience(int experience);
};

// STAND-IN: the menu's currency bar.
class TopBarService : public ServiceStandIn {
public:
    void SetActive(bool value);
    void Fade(bool fadeIn, bool instant);
};

// STAND-IN: daily missions and achievements.
class MissionService : public ServiceStandIn {
public:
    void ReportProgress(MissionType type, int amount);
    void ReportAchievement(AchievementType type, int amount);
};

class ZelmoraManager {
public:
    static inline ZelmoraManager* Ref = nullptr;

    GameConfig gameConfig;
    DataManager* Data = nullptr;
    AudioManager* Audio = nullptr;
    ContentManager* Content = nullptr;
    LevelService* Level = nullptr;
    MonetizationManager* Monetization = nullptr;
    LocalizationManager* Localization = nullptr;
    TopBarService* topBar = nullptr;
    MissionService* Mission = nullptr;

    // A hub with this catalogue and a new-player profile, installed as Ref (replacing any
    // earlier one made this way).
    static ZelmoraManager& Create(GameConfig config);
    // Forgets the hub made by Create.
    static void Destroy();

    // Wallet: removes keys when the profile holds enough; false otherwise.
    bool RemoveKeys(int amount);

private:
    struct Services;
    std::unique_ptr<Services> owned;
};

}  // namespace Zelmora::Game
