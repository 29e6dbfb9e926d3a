/*
 * Turns the shared enumerations into names and back. Each enumeration has one table here, and its
 * ToString and ParseEnum both read that table, so the two directions cannot drift apart. A name's
 * position in the table is the enumerator's integer value: GemsHunt is 3, so Name picks names[3],
 * and Find on "GemsHunt" stops at index 3 and casts it back. Nothing checks the order against
 * Enums.h, so a name moved here silently changes what both directions answer.
 */
#include "framework/Scripts/Vocabulary/Enums.h"

#include "framework/Scripts/Vocabulary/KindNames.h"

namespace Zelmora::Game {

namespace {
// The second template argument is the number of names. A list longer than that does not compile,
// but a shorter one does: the rest of the array becomes empty views, and ToString answers "" for
// those values. Change it together with the enumeration and the list. Find compares exactly, so
// "COINS" belongs to this table and "Coins" to the next.
constexpr KindNames<CurrencyType, 3> kCurrencyTypeNames{{"ADS", "COINS", "GEMS"}};
constexpr KindNames<RewardType, 5> kRewardTypeNames{{"Coins", "Gems", "Booster", "Skin", "Key"}};
constexpr KindNames<BoosterType, 6> kBoosterTypeNames{{"MagnetBooster", "ZoomBooster", "SpeedBooster", "ScoreBooster", "RadarBooster", "Random"}};
constexpr KindNames<GameModeType, 5> kGameModeTypeNames{{"QuickMode", "EndlessMode", "BattleRoyale", "GemsHunt", "GoldRush"}};
// "SpinWheel" is also a sound and a mission type, with the value 3 here, 9 as a sound and 1 as a
// mission; the type given to ParseEnum picks the table.
constexpr KindNames<PlacementType, 14> kPlacementTypeNames{{"FreeCoins", "FreeGems", "FreeBooster", "SpinWheel", "RandomWorm", "RandomFood", "FreeKey", "ChangeMission", "BoostReward", "DoubleClaimWheel", "DoubleDailyLogin", "DoubleLevel", "DoubleMission", "Revive"}};
constexpr KindNames<ProductType, 6> kProductTypeNames{{"Free", "Gems_Pack_Small", "Gems_Pack_Medium", "Gems_Pack_Large", "Gems_Pack_Mega", "Remove_Ads"}};
constexpr KindNames<RarityEnum, 5> kRarityEnumNames{{"Normal", "Rare", "Special", "Epic", "Legendary"}};
// MatchTransition passes the ZE_Game name straight to SceneManager::LoadScene, so changing that
// text changes which scene is asked for.
constexpr KindNames<SceneType, 8> kSceneTypeNames{{"ZE_Preloader", "ZE_Menu", "ZE_Game", "ZE_Skins", "ZE_Rank", "ZE_Shop", "ZE_Mission", "ZE_Customize"}};
constexpr KindNames<SoundType, 13> kSoundTypeNames{{"ButtonUI", "EatFood", "BoostIngame", "GameOver", "Thud", "WormSquish", "PlayerSquish", "EliminationSound", "NavigationButton", "SpinWheel", "Reward", "TimeTick", "TimeWarning"}};
constexpr KindNames<MusicType, 2> kMusicTypeNames{{"MenuTrack", "Ingame"}};
constexpr KindNames<LeaderboardType, 3> kLeaderboardTypeNames{{"LevelRanked", "KillsRanked", "FoodRanked"}};
constexpr KindNames<AchievementType, 20> kAchievementTypeNames{{"Ad_Watcher", "Boost_Me_Up", "Keymaster", "Lucky_Spin", "Food_Stylist", "Map_Skinner", "Worm_Buster", "Daily_Devotee", "Treasure_Hunter", "Coin_Magnet", "Gem_Spender", "Boost_Addict", "Persistent_Player", "All_Daily_Done", "Top_Performer", "Worm_Hunter", "Respawn_Hero", "Nom_Nom_Nom", "Victory_Royale", "Collector"}};
constexpr KindNames<MissionType, 7> kMissionTypeNames{{"PlayGames", "SpinWheel", "CollectFood", "EliminatePlayers", "FinishTop3", "FinishTop10", "SurviveTime"}};
constexpr KindNames<MissionCategoryType, 3> kMissionCategoryTypeNames{{"Gameplay", "Progression", "Monetization"}};
constexpr KindNames<MissionStatus, 3> kMissionStatusNames{{"Open", "Completed", "Claimed"}};
// Some names differ slightly from those in the reward and booster tables: "Keys" against "Key",
// "MagnetBoost" against "MagnetBooster". Such a name from one table does not parse as a value of
// the other.
constexpr KindNames<WheelRewardType, 9> kWheelRewardTypeNames{{"None", "Coins", "Gems", "MagnetBoost", "ZoomBoost", "SpeedBoost", "ScoreBoost", "Keys", "RadarBoost"}};
// AchievementN sits at 15 + N, so "Achievement4" is found at index 19. The plain "Achievements" at
// 14 is a separate entry before them.
constexpr KindNames<UINotificationType, 35> kUINotificationTypeNames{{"DailyLogin", "Missions", "FreeSpin", "Shop", "Shop_Boosters", "Shop_FreeCoins", "Shop_FreeGems", "Shop_Key", "Shop_FreeWorm", "Shop_FreeFood", "Offers", "Mission1", "Mission2", "Mission3", "Achievements", "Achievement0", "Achievement1", "Achievement2", "Achievement3", "Achievement4", "Achievement5", "Achievement6", "Achievement7", "Achievement8", "Achievement9", "Achievement10", "Achievement11", "Achievement12", "Achievement13", "Achievement14", "Achievement15", "Achievement16", "Achievement17", "Achievement18", "Achievement19"}};
constexpr KindNames<SystemNotificationType, 2> kSystemNotificationTypeNames{{"Inactivity24", "Inactivity72"}};
}  // namespace

// The views point at string literals, so they stay valid for the whole run and a caller may keep
// them. Name casts to an unsigned index first, so a negative value turns into a huge one and fails
// the same range test as one past the end.
std::string_view ToString(CurrencyType v) { return kCurrencyTypeNames.Name(v); }
std::string_view ToString(RewardType v) { return kRewardTypeNames.Name(v); }
std::string_view ToString(BoosterType v) { return kBoosterTypeNames.Name(v); }
std::string_view ToString(GameModeType v) { return kGameModeTypeNames.Name(v); }
std::string_view ToString(PlacementType v) { return kPlacementTypeNames.Name(v); }
std::string_view ToString(ProductType v) { return kProductTypeNames.Name(v); }
std::string_view ToString(RarityEnum v) { return kRarityEnumNames.Name(v); }
std::string_view ToString(SceneType v) { return kSceneTypeNames.Name(v); }
std::string_view ToString(SoundType v) { return kSoundTypeNames.Name(v); }
std::string_view ToString(MusicType v) { return kMusicTypeNames.Name(v); }
std::string_view ToString(LeaderboardType v) { return kLeaderboardTypeNames.Name(v); }
std::string_view ToString(AchievementType v) { return kAchievementTypeNames.Name(v); }
std::string_view ToString(MissionType v) { return kMissionTypeNames.Name(v); }
std::string_view ToString(MissionCategoryType v) { return kMissionCategoryTypeNames.Name(v); }
std::string_view ToString(MissionStatus v) { return kMissionStatusNames.Name(v); }
std::string_view ToString(WheelRewardType v) { return kWheelRewardTypeNames.Name(v); }
std::string_view ToString(UINotificationType v) { return kUINotificationTypeNames.Name(v); }
std::string_view ToString(SystemNotificationType v) { return kSystemNotificationTypeNames.Name(v); }

// The header declares ParseEnum without a body, so an enumeration needs its own specialization
// here; calling it for a type without one fails at link time. An unknown name, or one in other
// letter case, gives nullopt: "gemshunt" finds no game mode. Find walks the table from the front,
// so were a name listed twice, the lower value would win.
template <> std::optional<CurrencyType> ParseEnum<CurrencyType>(std::string_view n) { return kCurrencyTypeNames.Find(n); }
template <> std::optional<RewardType> ParseEnum<RewardType>(std::string_view n) { return kRewardTypeNames.Find(n); }
template <> std::optional<BoosterType> ParseEnum<BoosterType>(std::string_view n) { return kBoosterTypeNames.Find(n); }
template <> std::optional<GameModeType> ParseEnum<GameModeType>(std::string_view n) { return kGameModeTypeNames.Find(n); }
template <> std::optional<PlacementType> ParseEnum<PlacementType>(std::string_view n) { return kPlacementTypeNames.Find(n); }
template <> std::optional<ProductType> ParseEnum<ProductType>(std::string_view n) { return kProductTypeNames.Find(n); }
template <> std::optional<RarityEnum> ParseEnum<RarityEnum>(std::string_view n) { return kRarityEnumNames.Find(n); }
template <> std::optional<SceneType> ParseEnum<SceneType>(std::string_view n) { return kSceneTypeNames.Find(n); }
template <> std::optional<SoundType> ParseEnum<SoundType>(std::string_view n) { return kSoundTypeNames.Find(n); }
template <> std::optional<MusicType> ParseEnum<MusicType>(std::string_view n) { return kMusicTypeNames.Find(n); }
template <> std::optional<LeaderboardType> ParseEnum<LeaderboardType>(std::string_view n) { return kLeaderboardTypeNames.Find(n); }
template <> std::optional<AchievementType> ParseEnum<AchievementType>(std::string_view n) { return kAchievementTypeNames.Find(n); }
template <> std::optional<MissionType> ParseEnum<MissionType>(std::string_view n) { return kMissionTypeNames.Find(n); }
template <> std::optional<MissionCategoryType> ParseEnum<MissionCategoryType>(std::string_view n) { return kMissionCategoryTypeNames.Find(n); }
template <> std::optional<MissionStatus> ParseEnum<MissionStatus>(std::string_view n) { return kMissionStatusNames.Find(n); }
template <> std::optional<WheelRewardType> ParseEnum<WheelRewardType>(std::string_view n) { return kWheelRewardTypeNames.Find(n); }
// The longest search of these: a miss compares all 35 names.
template <> std::optional<UINotificationType> ParseEnum<UINotificationType>(std::string_view n) { return kUINotificationTypeNames.Find(n); }
template <> std::optional<SystemNotificationType> ParseEnum<SystemNotificationType>(std::string_view n) { return kSystemNotificationTypeNames.Find(n); }

}  // namespace Zelmora::Game
