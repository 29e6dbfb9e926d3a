/*
 * Changes the profile's balances and booster stock with saturating arithmetic. For coins and gems
 * the old balance is kept first, so the listener can be told both ends of the change. Achievements
 * get the same listener, so a completion can be announced through it as well.
 */
#include "game/Scripts/Rules/Wallet.h"

#include "engine/core/Saturating.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Rules/Achievements.h"

namespace Zelmora::Game {

Wallet::Wallet(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

void Wallet::AddZelmorasBasic(int value) {
    const int old = profile.zelmorasBasic;
    profile.zelmorasBasic = Engine::SaturatingAdd(old, value);
    listener.CoinsChanged(old, profile.zelmorasBasic);
    // Reports the value asked for, not the actual gain: adding 100 to 2147483640 stops the balance
    // at 2147483647, yet 100 is reported.
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Coin_Magnet, value);
}

// Spending coins reports to no achievement, unlike spending gems.
void Wallet::RemoveZelmorasBasic(int value) {
    const int old = profile.zelmorasBasic;
    profile.zelmorasBasic = Engine::SaturatingSubtract(old, value);
    listener.CoinsChanged(old, profile.zelmorasBasic);
}

void Wallet::AddZelmorasPremium(int value) {
    const int old = profile.zelmorasPremium;
    profile.zelmorasPremium = Engine::SaturatingAdd(old, value);
    listener.GemsChanged(old, profile.zelmorasPremium);
}

void Wallet::RemoveZelmorasPremium(int value) {
    const int old = profile.zelmorasPremium;
    // Counted before the gems leave: an unlock saves, and that save has always held the gems
    // still; the caller's own save afterwards writes the new balance.
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Gem_Spender, value);
    profile.zelmorasPremium = Engine::SaturatingSubtract(old, value);
    listener.GemsChanged(old, profile.zelmorasPremium);
}

void Wallet::AddKeys(int value) { profile.keys = Engine::SaturatingAdd(profile.keys, value); }
void Wallet::RemoveKeys(int value) { profile.keys = Engine::SaturatingSubtract(profile.keys, value); }

void Wallet::AddBoosterStock(BoosterType type, int count) {
    // A negative type becomes a huge number in size_t, so the one upper-bound test below rejects
    // both ends.
    const auto slot = static_cast<size_t>(type);
    if (slot >= profile.boosters.size()) return;
    auto& stock = profile.boosters[slot].ownedTotal;
    stock = Engine::SaturatingAdd(stock, count);
}

}  // namespace Zelmora::Game
