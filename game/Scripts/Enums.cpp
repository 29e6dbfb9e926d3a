/*
 * Turns the game's enumerations into text and back. Each enumeration handled here has one array of
 * names, in which a name's position is the numeric value of its enumerator. Both directions read
 * that same array: ToString goes through NameOf, which indexes it, and ParseEnum through ValueOf,
 * which searches it. No name repeats within an array, so a name from ToString parses back to the
 * value it came from. The arrays are constant and no other state is kept, so calls need no order.
 */
#include "game/Scripts/Enums.h"

namespace Zelmora::Game {

namespace {
// The returned view points at a string literal, so it stays valid for the whole run and needs no
// copy. A value beyond the table gives an empty view instead of reading past its end.
template <typename E, size_t N>
std::string_view NameOf(E v, const std::array<std::string_view, N>& names) {
    // The unsigned type lets one comparison cover both ends: a value of -1 becomes the largest
    // size_t and fails i < N, just as 3 does for a three-name table.
    const auto i = static_cast<size_t>(v);
    return i < N ? names[i] : std::string_view{};
}
// Scans from the front and returns the position of the first equal name as the enumerator: "Gems"
// among the reward names matches at 1 and gives the RewardType of value 1. The comparison is
// exact, so "gems" finds nothing.
template <typename E, size_t N>
std::optional<E> ValueOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    // An unknown name yields no value, which keeps it distinct from the enumerator 0.
    return std::nullopt;
}
// Order matters in all these arrays: inserting or swapping a name changes what the values after it
// print and parse as. A declared size above the number of names still compiles and leaves blank
// entries at the end, while one below it is a compile error.
constexpr std::array<std::string_view, 3> kCurrencyTypeNames = {"ADS", "COINS", "GEMS"};
constexpr std::array<std::string_view, 5> kRewardTypeNames = {"Coins", "Gems", "Booster", "Skin", "Key"};
// Random follows the five concrete boosters, at 5, so only positions 0 to 4 name a particular
// booster.
constexpr std::array<std::string_view, 6> kBoosterTypeNames = {"MagnetBooster", "ZoomBooster", "SpeedBooster", "ScoreBooster", "RadarBooster", "Random"};
constexpr std::array<std::string_view, 5> kGameModeTypeNames = {"QuickMode", "EndlessMode", "BattleRoyale", "GemsHunt", "GoldRush"};
constexpr std::array<std::string_view, 14> kPlacementTypeNames = {"FreeCoins", "FreeGems", "FreeBooster", "SpinWheel", "RandomWorm", "RandomFood", "FreeKey", "ChangeMission", "BoostReward", "DoubleClaimWheel", "DoubleDailyLogin", "DoubleLevel", "DoubleMission", "Revive"};
constexpr std::array<std::string_view, 6> kProductTypeNames = {"Free", "Gems_Pack_Small", "Gems_Pack_Medium", "Gems_Pack_Large", "Gems_Pack_Mega", "Remove_Ads"};
constexpr std::array<std::string_view, 5> kRarityEnumNames = {"Normal", "Rare", "Special", "Epic", "Legendary"};
constexpr std::array<std::string_view, 8> kSceneTypeNames = {"ZE_Preloader", "ZE_Menu", "ZE_Game", "ZE_Skins", "ZE_Rank", "ZE_Shop", "ZE_Mission", "ZE_Customize"};
constexpr std::array<std::string_view, 13> kSoundTypeNames = {"ButtonUI", "EatFood", "BoostIngame", "GameOver", "Thud", "WormSquish", "PlayerSquish", "EliminationSound", "NavigationButton", "SpinWheel", "Reward", "TimeTick", "TimeWarning"};
constexpr std::array<std::string_view, 2> kMusicTypeNames = {"MenuTrack", "Ingame"};
constexpr std::array<std::string_view, 3> kLeaderboardTypeNames = {"LevelRanked", "KillsRanked", "FoodRanked"};
constexpr std::array<std::string_view, 20> kAchievementTypeNames = {"Ad_Watcher", "Boost_Me_Up", "Keymaster", "Lucky_Spin", "Food_Stylist", "Map_Skinner", "Worm_Buster", "Daily_Devotee", "Treasure_Hunter", "Coin_Magnet", "Gem_Spender", "Boost_Addict", "Persistent_Player", "All_Daily_Done", "Top_Performer", "Worm_Hunter", "Respawn_Hero", "Nom_Nom_Nom", "Victory_Royale", "Collector"};
constexpr std::array<std::string_view, 7> kMissionTypeNames = {"PlayGames", "SpinWheel", "CollectFood", "EliminatePlayers", "FinishTop3", "FinishTop10", "SurviveTime"};
constexpr std::array<std::string_view, 3> kMissionCategoryTypeNames = {"Gameplay", "Progression", "Monetization"};
constexpr std::array<std::string_view, 3> kMissionStatusNames = {"Open", "Completed", "Claimed"};
// These positions do not run parallel to the booster names. MagnetBoost to ScoreBoost sit at 3 to
// 6 and correspond to boosters 0 to 3, but Keys takes 7, so RadarBoost is 8 against 4 and
// subtracting 3 does not work for it. The spellings differ too (Boost, Booster).
constexpr std::array<std::string_view, 9> kWheelRewardTypeNames = {"None", "Coins", "Gems", "MagnetBoost", "ZoomBoost", "SpeedBoost", "ScoreBoost", "Keys", "RadarBoost"};
// Achievement0 stands at 15, so achievement n has the notification 15 + n, ending with 19 at 34. A
// name added before Achievement0 moves all twenty.
constexpr std::array<std::string_view, 35> kUINotificationTypeNames = {"DailyLogin", "Missions", "FreeSpin", "Shop", "Shop_Boosters", "Shop_FreeCoins", "Shop_FreeGems", "Shop_Key", "Shop_FreeWorm", "Shop_FreeFood", "Offers", "Mission1", "Mission2", "Mission3", "Achievements", "Achievement0", "Achievement1", "Achievement2", "Achievement3", "Achievement4", "Achievement5", "Achievement6", "Achievement7", "Achievement8", "Achievement9", "Achievement10", "Achievement11", "Achievement12", "Achievement13", "Achievement14", "Achievement15", "Achievement16", "Achievement17", "Achievement18", "Achievement19"};
constexpr std::array<std::string_view, 2> kSystemNotificationTypeNames = {"Inactivity24", "Inactivity72"};
}  // namespace

std::string_view ToString(CurrencyType v) { return NameOf(v, kCurrencyTypeNames); }
std::string_view ToString(RewardType v) { return NameOf(v, kRewardTypeNames); }
std::string_view ToString(BoosterType v) { return NameOf(v, kBoosterTypeNames); }
std::string_view ToString(GameModeType v) { return NameOf(v, kGameModeTypeNames); }
std::string_view ToString(PlacementType v) { return NameOf(v, kPlacementTypeNames); }
std::string_view ToString(ProductType v) { return NameOf(v, kProductTypeNames); }
std::string_view ToString(RarityEnum v) { return NameOf(v, kRarityEnumNames); }
std::string_view ToString(SceneType v) { return NameOf(v, kSceneTypeNames); }
std::string_view ToString(SoundType v) { return NameOf(v, kSoundTypeNames); }
std::string_view ToString(MusicType v) { return NameOf(v, kMusicTypeNames); }
std::string_view ToString(LeaderboardType v) { return NameOf(v, kLeaderboardTypeNames); }
std::string_view ToString(AchievementType v) { return NameOf(v, kAchievementTypeNames); }
std::string_view ToString(MissionType v) { return NameOf(v, kMissionTypeNames); }
std::string_view ToString(MissionCategoryType v) { return NameOf(v, kMissionCategoryTypeNames); }
std::string_view ToString(MissionStatus v) { return NameOf(v, kMissionStatusNames); }
std::string_view ToString(WheelRewardType v) { return NameOf(v, kWheelRewardTypeNames); }
std::string_view ToString(UINotificationType v) { return NameOf(v, kUINotificationTypeNames); }
std::string_view ToString(SystemNotificationType v) { return NameOf(v, kSystemNotificationTypeNames); }

// The enumeration is spelled out in each ValueOf call because it appears only in the return type,
// while the table's length is deduced. Nothing ties the type to its table, so a mismatched pair
// would still compile. The same word may belong to several enumerations: "SpinWheel" is 3 as a
// placement, 9 as a sound and 1 as a mission.
template <> std::optional<CurrencyType> ParseEnum<CurrencyType>(std::string_view n) { return ValueOf<CurrencyType>(n, kCurrencyTypeNames); }
template <> std::optional<RewardType> ParseEnum<RewardType>(std::string_view n) { return ValueOf<RewardType>(n, kRewardTypeNames); }
template <> std::optional<BoosterType> ParseEnum<BoosterType>(std::string_view n) { return ValueOf<BoosterType>(n, kBoosterTypeNames); }
template <> std::optional<GameModeType> ParseEnum<GameModeType>(std::string_view n) { return ValueOf<GameModeType>(n, kGameModeTypeNames); }
template <> std::optional<PlacementType> ParseEnum<PlacementType>(std::string_view n) { return ValueOf<PlacementType>(n, kPlacementTypeNames); }
template <> std::optional<ProductType> ParseEnum<ProductType>(std::string_view n) { return ValueOf<ProductType>(n, kProductTypeNames); }
template <> std::optional<RarityEnum> ParseEnum<RarityEnum>(std::string_view n) { return ValueOf<RarityEnum>(n, kRarityEnumNames); }
template <> std::optional<SceneType> ParseEnum<SceneType>(std::string_view n) { return ValueOf<SceneType>(n, kSceneTypeNames); }
template <> std::optional<SoundType> ParseEnum<SoundType>(std::string_view n) { return ValueOf<SoundType>(n, kSoundTypeNames); }
template <> std::optional<MusicType> ParseEnum<MusicType>(std::string_view n) { return ValueOf<MusicType>(n, kMusicTypeNames); }
template <> std::optional<LeaderboardType> ParseEnum<LeaderboardType>(std::string_view n) { return ValueOf<LeaderboardType>(n, kLeaderboardTypeNames); }
template <> std::optional<AchievementType> ParseEnum<AchievementType>(std::string_view n) { return ValueOf<AchievementType>(n, kAchievementTypeNames); }
template <> std::optional<MissionType> ParseEnum<MissionType>(std::string_view n) { return ValueOf<MissionType>(n, kMissionTypeNames); }
template <> std::optional<MissionCategoryType> ParseEnum<MissionCategoryType>(std::string_view n) { return ValueOf<MissionCategoryType>(n, kMissionCategoryTypeNames); }
template <> std::optional<MissionStatus> ParseEnum<MissionStatus>(std::string_view n) { return ValueOf<MissionStatus>(n, kMissionStatusNames); }
template <> std::optional<WheelRewardType> ParseEnum<WheelRewardType>(std::string_view n) { return ValueOf<WheelRewardType>(n, kWheelRewardTypeNames); }
template <> std::optional<UINotificationType> ParseEnum<UINotificationType>(std::string_view n) { return ValueOf<UINotificationType>(n, kUINotificationTypeNames); }
template <> std::optional<SystemNotificationType> ParseEnum<SystemNotificationType>(std::string_view n) { return ValueOf<SystemNotificationType>(n, kSystemNotificationTypeNames); }

}  // namespace Zelmora::Game
