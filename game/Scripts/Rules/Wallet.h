// The wallet: the profile's three currencies, coins (zelmorasBasic), gems (zelmorasPremium) and
// keys. Every Part earns and spends through these operations (the hub's methods of the same names
// forward here), so the achievements that count money hear of every change: coins added count
// towards Coin_Magnet, gems removed towards Gem_Spender; keys count towards nothing here.
//
// Nothing checks the balance or the sign of a value (the shop checks before it removes, and a
// balance may go below zero), and nothing is saved: the callers save when their moment comes.
// Every sum stops at the ends of the int range: a balance or a stock at its maximum stays there
// when more is added (a negative balance only ever loads as 0).
//
// Like every rule class, it is made on the spot over the profile and the catalogue with the
// listener that shows the change (`Wallet(profile, catalogue, listener).AddKeys(1)`), holds nothing
// of its own, and includes nothing of SDL, the renderer or the interface.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Rules/RuleListener.h"

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class Wallet {
public:
    Wallet(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener = RuleListener::Silent());

    void AddZelmorasBasic(int value);
    void RemoveZelmorasBasic(int value);
    void AddZelmorasPremium(int value);
    void RemoveZelmorasPremium(int value);
    void AddKeys(int value);
    void RemoveKeys(int value);
    // The player's stock of one booster kind (Random is no kind and changes nothing).
    void AddBoosterStock(BoosterType type, int count);

private:
    DataManager& profile;
    const GameConfig& catalogue;
    const RuleListener& listener;
};

}  // namespace Zelmora::Game
