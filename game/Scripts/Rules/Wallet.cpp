#include "game/Scripts/Rules/Wallet.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Rules/Achievements.h"

namespace Zelmora::Game {

Wallet::Wallet(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

void Wallet::AddZelmorasBasic(int value) {
    const int old = profile.zelmorasBasic;
    profile.zelmorasBasic = old + value;
    listener.CoinsChanged(old, profile.zelmorasBasic);
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Coin_Magnet, value);
}

void Wallet::RemoveZelmorasBasic(int value) {
    const int old = profile.zelmorasBasic;
    profile.zelmorasBasic = old - value;
    listener.CoinsChanged(old, profile.zelmorasBasic);
}

void Wallet::AddZelmorasPremium(int value) {
    const int old = profile.zelmorasPremium;
    profile.zelmorasPremium = old + value;
    listener.GemsChanged(old, profile.zelmorasPremium);
}

void Wallet::RemoveZelmorasPremium(int value) {
    const int old = profile.zelmorasPremium;
    // Counted before the gems leave: an unlock saves, and that save has always held the gems
    // still; the caller's own save afterwards writes the new balance.
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Gem_Spender, value);
    profile.zelmorasPremium = old - value;
    listener.GemsChanged(old, profile.zelmorasPremium);
}

void Wallet::AddKeys(int value) { profile.keys += value; }
void Wallet::RemoveKeys(int value) { profile.keys -= value; }

}  // namespace Zelmora::Game
