/*
 * Turns the reward into JSON and back; both directions must use the same four keys.
 */
#include "framework/Scripts/DailyMainReward.h"

#include "framework/Scripts/SaveFieldReader.h"

namespace Zelmora::Game {

nlohmann::ordered_json DailyMainReward::ToJson() const {
    nlohmann::ordered_json j;
    // ordered_json keeps insertion order, so the order of these assignments is the key order in
    // the written text.
    j["coins"] = coins;
    j["gems"] = gems;
    j["boosterAmount"] = boosterAmount;
    j["claimed"] = claimed;
    return j;
}

DailyMainReward DailyMainReward::FromJson(SaveFieldReader& reader) {
    DailyMainReward r;
    reader.Count("coins", r.coins);
    reader.Count("gems", r.gems);
    reader.Count("boosterAmount", r.boosterAmount);
    reader.Bool("claimed", r.claimed);
    return r;
}

}  // namespace Zelmora::Game
