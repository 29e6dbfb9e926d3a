// The enumerations every subsystem shares. Their integer values are stored in the save record and
// the catalogue, so they never change; a new value goes at the end.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Zelmora::Game {

// The tables in Enums.cpp use each value as an array index, so the values of an enumeration here
// must start at 0 and leave no gaps. A new enumerator also needs its name and a larger count
// there; until then ToString answers "" for it and ParseEnum cannot find it.
enum class CurrencyType { ADS = 0, COINS = 1, GEMS = 2 };
// Numbered differently from WheelRewardType, where Coins is 1 and not 0, so a plain cast between
// the two gives the wrong reward: Gems here (1) would become Coins there.
enum class RewardType { Coins = 0, Gems = 1, Booster = 2, Skin = 3, Key = 4 };
// A later booster is added after Random, so code must not take Random's value as the number of
// real boosters.
enum class BoosterType { MagnetBooster = 0, ZoomBooster = 1, SpeedBooster = 2, ScoreBooster = 3, RadarBooster = 4, Random = 5 };
enum class GameModeType { QuickMode = 0, EndlessMode = 1, BattleRoyale = 2, GemsHunt = 3, GoldRush = 4 };
enum class PlacementType {
    FreeCoins = 0, FreeGems = 1, FreeBooster = 2, SpinWheel = 3, RandomWorm = 4, RandomFood = 5, FreeKey = 6,
    ChangeMission = 7, BoostReward = 8, DoubleClaimWheel = 9, DoubleDailyLogin = 10, DoubleLevel = 11,
    DoubleMission = 12, Revive = 13
};
enum class ProductType { Free = 0, Gems_Pack_Small = 1, Gems_Pack_Medium = 2, Gems_Pack_Large = 3, Gems_Pack_Mega = 4, Remove_Ads = 5 };
enum class RarityEnum { Normal = 0, Rare = 1, Special = 2, Epic = 3, Legendary = 4 };
enum class SceneType { ZE_Preloader = 0, ZE_Menu = 1, ZE_Game = 2, ZE_Skins = 3, ZE_Rank = 4, ZE_Shop = 5, ZE_Mission = 6, ZE_Customize = 7 };
enum class SoundType {
    ButtonUI = 0, EatFood = 1, BoostIngame = 2, GameOver = 3, Thud = 4, WormSquish = 5, PlayerSquish = 6,
    EliminationSound = 7, NavigationButton = 8, SpinWheel = 9, Reward = 10, TimeTick = 11, TimeWarning = 12
};
enum class MusicType { MenuTrack = 0, Ingame = 1 };
enum class LeaderboardType { LevelRanked = 0, KillsRanked = 1, FoodRanked = 2 };
enum class AchievementType {
    Ad_Watcher = 0, Boost_Me_Up = 1, Keymaster = 2, Lucky_Spin = 3, Food_Stylist = 4, Map_Skinner = 5,
    Worm_Buster = 6, Daily_Devotee = 7, Treasure_Hunter = 8, Coin_Magnet = 9, Gem_Spender = 10,
    Boost_Addict = 11, Persistent_Player = 12, All_Daily_Done = 13, Top_Performer = 14, Worm_Hunter = 15,
    Respawn_Hero = 16, Nom_Nom_Nom = 17, Victory_Royale = 18, Collector = 19
};
enum class MissionType { PlayGames = 0, SpinWheel = 1, CollectFood = 2, EliminatePlayers = 3, FinishTop3 = 4, FinishTop10 = 5, SurviveTime = 6 };
enum class MissionCategoryType { Gameplay = 0, Progression = 1, Monetization = 2 };
// Zero is Open, so a value-initialised status reads as not completed.
enum class MissionStatus { Open = 0, Completed = 1, Claimed = 2 };
// None takes 0, so a value-initialised wheel reward is no reward, while a value-initialised
// RewardType is Coins.
enum class WheelRewardType { None = 0, Coins = 1, Gems = 2, MagnetBoost = 3, ZoomBoost = 4, SpeedBoost = 5, ScoreBoost = 6, Keys = 7, RadarBoost = 8 };
enum class UINotificationType {
    DailyLogin = 0, Missions = 1, FreeSpin = 2, Shop = 3, Shop_Boosters = 4, Shop_FreeCoins = 5, Shop_FreeGems = 6,
    Shop_Key = 7, Shop_FreeWorm = 8, Shop_FreeFood = 9, Offers = 10, Mission1 = 11, Mission2 = 12, Mission3 = 13,
    Achievements = 14,
    // The unnumbered values count on from 15, so Achievement7 is 22, and Achievement19 is written
    // out as 34, which agrees with 15 + 19. A value slipped in between would shift those after it,
    // and the one just before Achievement19 would then share 34.
    Achievement0 = 15, Achievement1, Achievement2, Achievement3, Achievement4, Achievement5, Achievement6,
    Achievement7, Achievement8, Achievement9, Achievement10, Achievement11, Achievement12, Achievement13,
    Achievement14, Achievement15, Achievement16, Achievement17, Achievement18, Achievement19 = 34
};
enum class SystemNotificationType { Inactivity24 = 0, Inactivity72 = 1 };

// Names of the values, for the platform ids (placements, leaderboards, achievements, scenes,
// notifications) and for data files. Answer "" for a value outside the enumeration.
std::string_view ToString(CurrencyType v);
// The argument's type chooses the overload, and a scoped enumeration does not convert from int, so
// a stored number must be cast to its enumeration first; a number out of range then gives "".
std::string_view ToString(RewardType v);
std::string_view ToString(BoosterType v);
std::string_view ToString(GameModeType v);
std::string_view ToString(PlacementType v);
std::string_view ToString(ProductType v);
std::string_view ToString(RarityEnum v);
std::string_view ToString(SceneType v);
std::string_view ToString(SoundType v);
std::string_view ToString(MusicType v);
std::string_view ToString(LeaderboardType v);
std::string_view ToString(AchievementType v);
std::string_view ToString(MissionType v);
std::string_view ToString(MissionCategoryType v);
std::string_view ToString(MissionStatus v);
std::string_view ToString(WheelRewardType v);
std::string_view ToString(UINotificationType v);
std::string_view ToString(SystemNotificationType v);

// The value with this name, if any: ParseEnum<GameModeType>("GemsHunt").
template <typename E>
std::optional<E> ParseEnum(std::string_view name);

}  // namespace Zelmora::Game
