/*
 * Makes a hub call for each kind of reward with a positive amount, and does nothing while the hub
 * has no profile data.
 */
#include "game/Scripts/RewardGiver.h"

#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Panels/TopBar.h"

namespace Zelmora::Game {

void RewardGiver::Pay(ZelmoraManager& hub, const RewardPayout& payout) {
    if (!hub.Data) return;
    if (payout.coins > 0) hub.AddZelmorasBasic(payout.coins);
    if (payout.gems > 0) hub.AddZelmorasPremium(payout.gems);
    if (payout.keys > 0) {
        hub.AddKeys(payout.keys);
        if (hub.topBar) hub.topBar->UpdateKeys();
    }
    // Stops at the shorter list: three amounts against five owned kinds leave the last two
    // unchanged.
    for (size_t i = 0; i < payout.boosters.size() && i < hub.Data->boosters.size(); ++i)
        hub.Data->boosters[i].ownedTotal += payout.boosters[i];
    if (!payout.wormID.empty()) hub.AddWorm(payout.wormID);
}

}  // namespace Zelmora::Game
