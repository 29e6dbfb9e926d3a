/*
 * Stores an on or off state per attention flag and derives the container badges from their
 * children. Initialize and the Check methods build AttentionFlags from the current profile and
 * catalogue, then pass each result to SetNotificationState, which alone writes the states and
 * raises the change event. Until SetProfile has supplied both pointers, the checks leave the
 * states alone. A child's change raises an event for that child only; IsChildOf tells a
 * container's listener whether it is concerned.
 */
#include "game/Scripts/Managers/UINotificationManager.h"

#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/AttentionFlags.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {
// The cast checks nothing, so callers test the range first.
UINotificationType Flag(int value) { return static_cast<UINotificationType>(value); }
}  // namespace

UINotificationManager::UINotificationManager() {
    using T = UINotificationType;
    containerMappings[T::Shop] = {T::Shop_Boosters, T::Shop_FreeCoins, T::Shop_FreeGems,
                                  T::Shop_Key,      T::Shop_FreeWorm,  T::Shop_FreeFood};
    // These three also belong to Shop, so a single free key shows on both containers.
    containerMappings[T::Offers] = {T::Shop_Key, T::Shop_FreeWorm, T::Shop_FreeFood};
    containerMappings[T::Missions] = {T::Mission1, T::Mission2, T::Mission3};
    std::vector<T>& achievements = containerMappings[T::Achievements];
    for (int i = 0; i < kAchievementFlags; ++i) achievements.push_back(*AchievementFlag(i));
    // The handler captures this, so the subscription must not outlive the manager. It re-evaluates
    // the free worm as soon as the ad cooldown runs out.
    cooldownEnded = NetworkManager::AdCooldownTimerCompleted.Subscribe([this] { CheckFreeWorm(); });
}

UINotificationManager::~UINotificationManager() = default;

void UINotificationManager::SetProfile(const DataManager* data, const GameConfig* catalogue) {
    // Only the pointers are kept, so both objects must outlive their use here. No state is
    // recomputed until Initialize or a Check method runs.
    profile = data;
    config = catalogue;
}

std::optional<UINotificationType> UINotificationManager::AchievementFlag(int index) {
    if (index < 0 || index >= kAchievementFlags) return std::nullopt;
    // Relies on the achievement values being consecutive in the enum: index 5 is Achievement0 + 5.
    // MissionFlag relies on the same for its slots, where slot 2 is Mission3.
    return Flag(static_cast<int>(UINotificationType::Achievement0) + index);
}

std::optional<UINotificationType> UINotificationManager::MissionFlag(int slot) {
    if (slot < 0 || slot >= AttentionFlags::kMissionSlots) return std::nullopt;
    return Flag(static_cast<int>(UINotificationType::Mission1) + slot);
}

void UINotificationManager::SetNotificationState(UINotificationType type, bool active) {
    // A flag's first report is stored and announced even when it is off, because no entry exists
    // yet; after that only real changes are. The state is written before the event, so handlers
    // that query it get the new value.
    if (const auto found = reminderStates.find(type); found != reminderStates.end() && found->second == active) return;
    reminderStates[type] = active;
    OnNotificationStateChanged.Invoke(type, active);
}

bool UINotificationManager::GetNotificationState(UINotificationType type) const {
    // A container answers from its children, whatever was stored for the container itself.
    if (IsContainer(type)) return GetActiveChildCount(type) > 0;
    const auto found = reminderStates.find(type);
    return found != reminderStates.end() && found->second;
}

int UINotificationManager::GetActiveChildCount(UINotificationType containerType) const {
    const auto children = containerMappings.find(containerType);
    if (children == containerMappings.end()) return 0;
    return static_cast<int>(std::count_if(children->second.begin(), children->second.end(), [this](UINotificationType child) {
        const auto found = reminderStates.find(child);
        // A child that was never reported counts as off. With Mission1 and Mission3 on, Missions
        // gives 2.
        return found != reminderStates.end() && found->second;
    }));
}

int UINotificationManager::GetCombinedChildCount(const std::vector<UINotificationType>& containerTypes) const {
    int total = 0;
    // This is a sum, not a union: an active Shop_Key counts twice when both Shop and Offers are
    // asked for.
    for (UINotificationType type : containerTypes) total += GetActiveChildCount(type);
    return total;
}

bool UINotificationManager::IsChildOf(UINotificationType container, UINotificationType child) const {
    const auto children = containerMappings.find(container);
    return children != containerMappings.end() &&
           std::find(children->second.begin(), children->second.end(), child) != children->second.end();
}

void UINotificationManager::Initialize() {
    // Set before the check below, so the daily login starts as off even without a profile.
    // Achievements are not refreshed here; they need CheckAchievementsStatus.
    SetNotificationState(UINotificationType::DailyLogin, false);
    if (!profile || !config) return;
    const AttentionFlags flags(*profile, *config);
    SetNotificationState(UINotificationType::FreeSpin, flags.FreeSpin());
    SetNotificationState(UINotificationType::Shop_FreeCoins, flags.FreeCoins());
    SetNotificationState(UINotificationType::Shop_FreeGems, flags.FreeGems());
    SetNotificationState(UINotificationType::Shop_Boosters, flags.FreeBooster());
    SetNotificationState(UINotificationType::Shop_Key, flags.FreeKey());
    SetNotificationState(UINotificationType::Shop_FreeFood, flags.FreeFood());
    SetNotificationState(UINotificationType::Shop_FreeWorm, flags.FreeWorm());
    CheckMissionStatus();
}

void UINotificationManager::CheckMissionStatus() {
    if (!profile || !config) return;
    const AttentionFlags flags(*profile, *config);
    // The loop stays within the range MissionFlag accepts, so the optional holds a value.
    for (int slot = 0; slot < AttentionFlags::kMissionSlots; ++slot) SetNotificationState(*MissionFlag(slot), flags.Mission(slot));
}

void UINotificationManager::CheckAchievementsStatus() {
    if (!profile || !config) return;
    const AttentionFlags flags(*profile, *config);
    for (int i = 0; i < kAchievementFlags; ++i) SetNotificationState(*AchievementFlag(i), flags.Achievement(i));
}

void UINotificationManager::CheckOffersStatus() {
    if (!profile || !config) return;
    // Works one way: it can report the offers as off, but it never turns them on.
    if (AttentionFlags(*profile, *config).OffersTaken()) SetNotificationState(UINotificationType::Offers, false);
}

void UINotificationManager::CheckFreeWorm() {
    if (!profile || !config) return;
    SetNotificationState(UINotificationType::Shop_FreeWorm, AttentionFlags(*profile, *config).FreeWorm());
}

}  // namespace Zelmora::Game
