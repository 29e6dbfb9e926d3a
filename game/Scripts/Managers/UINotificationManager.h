// The attention badges' service, the hub's UINotification: one on/off flag per UINotificationType
// and the fixed table of which flags are containers of others (the shop of its free items, the
// offers, the day's three missions, the twenty achievements). A container reads lit while any of
// its children is lit. The flags live in memory only: Initialize derives them from the profile at
// start-up, the checks re-derive their part (the menu asks for missions and achievements each
// time it opens), and the screens switch single flags off as the player takes what they point
// at. Every stored change is announced on OnNotificationStateChanged, which the badges follow.
#pragma once

#include "engine/core/Event.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <map>
#include <optional>
#include <vector>

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class UINotificationManager {
public:
    static constexpr int kAchievementFlags = 20;

    // (type, state) of every stored change.
    static inline Engine::Event<UINotificationType, bool> OnNotificationStateChanged;

    std::map<UINotificationType, bool> reminderStates;
    std::map<UINotificationType, std::vector<UINotificationType>> containerMappings;

    UINotificationManager();
    ~UINotificationManager();
    UINotificationManager(const UINotificationManager&) = delete;
    UINotificationManager& operator=(const UINotificationManager&) = delete;

    // The profile and catalogue the checks read.
    void SetProfile(const DataManager* profile, const GameConfig* config);

    void SetNotificationState(UINotificationType type, bool active);
    bool GetNotificationState(UINotificationType type) const;
    int GetActiveChildCount(UINotificationType containerType) const;
    int GetCombinedChildCount(const std::vector<UINotificationType>& containerTypes) const;
    bool IsContainer(UINotificationType type) const { return containerMappings.contains(type); }
    // Whether `child` is one of the container's children.
    bool IsChildOf(UINotificationType container, UINotificationType child) const;

    // The flag of achievement `index` (Achievement0 + index); nothing outside 0 to 19.
    static std::optional<UINotificationType> AchievementFlag(int index);
    // The flag of daily mission slot 0 to 2 (Mission1 to Mission3); nothing outside.
    static std::optional<UINotificationType> MissionFlag(int slot);

    void Initialize();
    void CheckMissionStatus();
    void CheckAchievementsStatus();
    void CheckOffersStatus();
    void CheckFreeWorm();

private:
    const DataManager* profile = nullptr;
    const GameConfig* config = nullptr;
    // The free-worm flag relights when the advertisement cooldown ends.
    Engine::Subscription cooldownEnded;
};

}  // namespace Zelmora::Game
