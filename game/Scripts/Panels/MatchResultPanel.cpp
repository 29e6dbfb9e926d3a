/*
 * Builds the window shown after a match and settles that match into the player's profile. Build
 * lays out the whole window once, hidden, and keeps pointers to the parts that change.
 * OpenMatchResult plays the pop-in each time but lets ProcessMatchResult run through only once,
 * guarded by resultProcessed. That pass judges the best score, fills the texts, raises the totals,
 * pays the rewards, reports to missions and leaderboards, and saves last. Its order matters: the
 * texts and the save both read newBest, and the leaderboards compare totals raised just before.
 */
#include "game/Scripts/Panels/MatchResultPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "legacy/Scripts/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Zelmora::Game {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::UIImage;
using Engine::UIText;

namespace {

constexpr glm::vec2 kBodySize{1500.0f, 880.0f};
constexpr glm::vec2 kTileSize{250.0f, 250.0f};
// Leaves 32 between tiles 250 wide. Five of them reach 564 + 125 = 689 to either side, inside the
// body's 750.
constexpr float kTileStep = 282.0f;
constexpr float kTileRow = 190.0f;
constexpr float kExperienceRow = -18.0f;
constexpr float kRewardRow = -170.0f;
constexpr glm::vec2 kRewardSize{300.0f, 104.0f};
constexpr float kButtonRow = -330.0f;
// The track is 640 wide, so a full bar leaves 4 of it visible at each end.
constexpr float kBarWidth = 632.0f;
// Shorter than this the bar's rounded ends would overlap.
constexpr float kBarMinimum = 24.0f;
constexpr Color kGold = Color::Hex(0xFFD54F);
constexpr Color kDim = Color(0.02f, 0.03f, 0.10f, 0.62f);

// A centred shape that lets taps through. Without a sprite it stays a plain rectangle, which is
// how the clock's hands are made.
UIImage* Solid(Transform& parent, std::string_view name, glm::vec2 position, glm::vec2 size, Color color,
               const char* sprite = nullptr) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, position, size);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    if (sprite) image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Like Solid, but sliced, so the rounded corners keep their shape whatever the size.
UIImage* Pill(Transform& parent, std::string_view name, glm::vec2 position, glm::vec2 size, Color color) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, position, size);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A clock face drawn from plain shapes: no painted icon shows time.
void ClockIcon(Transform& parent, glm::vec2 at, float size) {
    // Built from back to front, with every measure a share of size so the icon scales as a whole.
    Solid(parent, "Rim", at, glm::vec2(size), Color::Hex(0x1A2160), Engine::UISprites::kCircle);
    Solid(parent, "Face", at, glm::vec2(size * 0.84f), Color::Hex(0xECEFF1), Engine::UISprites::kCircle);
    // Each hand is placed by its middle, so it is shifted by a little less than half its length
    // and its tail ends under the pin. At size 96 the hour hand is 26.9 long and shifted 11.5 to
    // the right, running from -1.9 to 25; the minute hand does the same upwards, so the clock
    // reads three.
    Solid(parent, "HourHand", at + glm::vec2(size * 0.12f, 0.0f), {size * 0.28f, size * 0.08f}, Color::Hex(0x37474F));
    Solid(parent, "MinuteHand", at + glm::vec2(0.0f, size * 0.17f), {size * 0.07f, size * 0.38f}, Color::Hex(0x37474F));
    Solid(parent, "Pin", at, glm::vec2(size * 0.14f), Color::Hex(0xFF5A5F), Engine::UISprites::kCircle);
}

// One number of the match: a recess with its picture on top, the value, and what it is.
WindowLook::StatTile StatTile(Transform& body, std::string_view name, std::string_view caption, int column) {
    // Column 2 is the middle one: column 0 lands at 282 * -2 = -564 and column 4 at 564.
    return WindowLook::MakeStatTile(body, name, {kTileStep * static_cast<float>(column - 2), kTileRow}, kTileSize, caption);
}

// A collected currency: its icon and the amount, in a golden-rimmed pill.
UIText* RewardRow(Transform& body, std::string_view name, const char* icon, GameObject*& row) {
    // Both currencies are built on the same spot in the middle of the row; ArrangeRewards sets
    // them apart once it is known which are shown.
    RectTransform* rect = RectTransform::Create(name, &body);
    rect->Place({0.5f, 0.5f}, {0.0f, kRewardRow}, kRewardSize);
    Transform& t = rect->transform();
    Pill(t, "Rim", {0.0f, 0.0f}, kRewardSize, Color::Hex(0xC27C0E));
    Pill(t, "Face", {0.0f, 3.0f}, kRewardSize - glm::vec2(12.0f), WindowLook::kWellColor);
    WindowLook::Picture(t, "Icon", {-92.0f, 2.0f}, {88.0f, 88.0f})->SetSprite(icon);
    UIText* value = WindowLook::Label(t, "Value", "0", 58.0f, {40.0f, 2.0f}, {190.0f, 80.0f}, kGold);
    // Handed back through the reference, so the caller's own pointer is what PayOut later switches
    // on.
    row = &rect->gameObject();
    row->SetActive(false);
    return value;
}

}  // namespace

MatchResultPanel* MatchResultPanel::Build(Transform& canvas) {
    RectTransform* root = RectTransform::Create("MatchResultPanel", &canvas);
    root->Stretch();
    // The arena stays visible, darkened, and no finger reaches the controls beneath.
    auto* dim = root->gameObject().AddComponent<UIImage>();
    dim->color = kDim;
    auto* panel = root->gameObject().AddComponent<MatchResultPanel>();
    // The group sits on the root, so the darkening fades in together with the window.
    panel->canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    panel->outJump = true;

    RectTransform* body = WindowLook::Body(*root, kBodySize, ModalTexts::Get("GameOver"));
    // Only the body takes part in the scaling; the darkened root keeps covering the canvas while
    // the window pops.
    panel->panelTransform = &body->transform();
    panel->titleText = WindowLook::Title(*body);
    Transform& b = body->transform();

    // The five numbers of the run, side by side.
    WindowLook::StatTile time = StatTile(b, "Time", ModalTexts::Get("TimeSurvived"), 0);
    // The tile's own picture is made clear rather than switched off, because the clock's shapes
    // hang beneath it.
    time.icon->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    ClockIcon(time.icon->transform(), {0.0f, 0.0f}, 96.0f);
    panel->survivedText = time.value;
    WindowLook::StatTile food = StatTile(b, "Food", ModalTexts::Get("FoodCollected"), 1);
    food.icon->SetSprite(ArtNames::LeaderboardIcon(LeaderboardType::FoodRanked));
    panel->collectedFoodText = food.value;
    WindowLook::StatTile score = StatTile(b, "Score", ModalTexts::Get("Score"), 2);
    // The worm's head needs both a profile and a filled worm list; otherwise a leaderboard icon
    // stands in. The picture is chosen here, once, and ShowTexts does not touch it.
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Data && !hub->gameConfig.allWorms.empty()) {
        score.icon->SetSprite(ArtNames::WormHead(hub->gameConfig, hub->Data->selectedWorm, ArtDetail::Screen));
        // The painted head keeps a margin for its outline and accessory; it is drawn larger to match.
        if (auto* rect = score.icon->gameObject().GetComponent<RectTransform>()) rect->SetSizeDelta({150.0f, 150.0f});
    } else {
        score.icon->SetSprite(ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked));
    }
    panel->playerScoreText = score.value;
    WindowLook::StatTile kills = StatTile(b, "Kills", ModalTexts::Get("Kills"), 3);
    kills.icon->SetSprite(ArtNames::LeaderboardIcon(LeaderboardType::KillsRanked));
    panel->killsText = kills.value;
    WindowLook::StatTile position = StatTile(b, "Position", ModalTexts::Get("Position"), 4);
    position.icon->SetSprite(ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked));
    // Kept, unlike the other tiles' icons, because ShowTexts swaps it for a medal.
    panel->positionIcon = position.icon;
    panel->playerPositionText = position.value;

    // A ribbon over the score tile when the best score fell.
    RectTransform* badge = RectTransform::Create("NewBest", &b);
    // The score tile is the middle column, hence x = 0. Its top edge is at 190 + 125 = 315, so the
    // ribbon's centre at 321 straddles that edge.
    badge->Place({0.5f, 0.5f}, {0.0f, kTileRow + kTileSize.y * 0.5f + 6.0f}, {250.0f, 58.0f});
    Pill(badge->transform(), "Lip", {0.0f, -4.0f}, {250.0f, 58.0f}, Color::Hex(0xB5560B));
    Pill(badge->transform(), "Face", {0.0f, 0.0f}, {246.0f, 52.0f}, Color::Hex(0xFF9F1C));
    WindowLook::Label(badge->transform(), "Label", "<b>" + ModalTexts::Get("NewBest") + "</b>", 32.0f, {0.0f, 2.0f},
                      {230.0f, 48.0f});
    panel->newBestGo = &badge->gameObject();
    panel->newBestGo->SetActive(false);

    // The experience line: the level in a golden badge, what this match gave, the bar to the next.
    RectTransform* experience = WindowLook::Well(b, "Experience", {0.0f, kExperienceRow}, {900.0f, 120.0f});
    Transform& e = experience->transform();
    Solid(e, "BadgeRim", {-380.0f, 0.0f}, {104.0f, 104.0f}, Color::Hex(0xC27C0E), Engine::UISprites::kCircle);
    Solid(e, "Badge", {-380.0f, 3.0f}, {88.0f, 88.0f}, Color::Hex(0xFFC83A), Engine::UISprites::kCircle);
    panel->levelText = WindowLook::Label(e, "Level", "1", 54.0f, {-380.0f, 2.0f}, {100.0f, 70.0f});
    panel->experienceText = WindowLook::Label(e, "Value", "+ 0 xp", 50.0f, {40.0f, 24.0f}, {640.0f, 60.0f}, kGold);
    Pill(e, "BarTrack", {40.0f, -30.0f}, {640.0f, 30.0f}, Color::Hex(0x141A52));
    // The bar grows from its left end, so its rounded ends stay round at any length.
    RectTransform* fill = RectTransform::Create("BarFill", &e);
    // Placed by its left end at 40 - 316 = -276, which is 4 inside the track's left edge at -280.
    // ShowTexts then only has to change the width.
    fill->Place({0.5f, 0.5f}, {40.0f - kBarWidth * 0.5f, -30.0f}, {kBarWidth, 22.0f}, {0.0f, 0.5f});
    panel->levelBar = fill->gameObject().AddComponent<UIImage>();
    panel->levelBar->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.45f);
    panel->levelBar->color = Color::Hex(0x3DD15F);
    panel->levelBar->raycastTarget = false;

    // The rewards: what was collected, or a line saying nothing was.
    WindowLook::Label(b, "RewardsCaption", ModalTexts::Get("Rewards"), 30.0f, {0.0f, kRewardRow + 78.0f}, {600.0f, 40.0f},
                      WindowLook::kSoftTextColor, false);
    // RewardRow fills the last argument, so coinsRewardGo and gemsRewardGo are set by these two
    // calls.
    panel->coinsRewardText = RewardRow(b, "Coins", ArtNames::kCoinsIcon, panel->coinsRewardGo);
    panel->gemsRewardText = RewardRow(b, "Gems", ArtNames::kGemsIcon, panel->gemsRewardGo);
    RectTransform* none = WindowLook::Well(b, "NoRewards", {0.0f, kRewardRow}, {640.0f, 96.0f});
    WindowLook::Label(none->transform(), "Label", ModalTexts::Get("NoRewards"), 40.0f, {0.0f, 0.0f}, {600.0f, 70.0f},
                      WindowLook::kSoftTextColor);
    // Takes the same place as the reward pills; PayOut decides whether it shows.
    panel->noRewardsGO = &none->gameObject();
    panel->noRewardsGO->SetActive(false);

    // The two ways on: back to the menu, or straight into another match.
    Engine::Button* back = WindowLook::MakeButton(b, "BackButton", ModalTexts::Get("BackToMenu"), WindowLook::ButtonStyle::Blue,
                                                  {-290.0f, kButtonRow}, {440.0f, 140.0f});
    // The scene is looked up at the tap instead of being captured, so a tap with no scene around
    // does nothing.
    back->Listen(back->onClick, [] {
        if (GameScene::Ref) GameScene::Ref->BackToMenu();
    });
    Engine::Button* again = WindowLook::MakeButton(b, "PlayAgainButton", ModalTexts::Get("Restart"),
                                                   WindowLook::ButtonStyle::Green, {260.0f, kButtonRow}, {580.0f, 140.0f});
    again->focusFirst = true;
    again->Listen(again->onClick, [] {
        if (GameScene::Ref) GameScene::Ref->RestartGame();
    });
    // Despite the name, this is the caption of the play again button.
    panel->adsButtonText = WindowLook::Caption(*again);
    // The key modes' longer caption shrinks to one line rather than wrapping.
    if (panel->adsButtonText) panel->adsButtonText->wordWrapping = false;
    // The key a new match of a collection mode costs, pinned to the button's corner.
    RectTransform* cost = RectTransform::Create("KeyCost", &again->transform());
    cost->Place({1.0f, 1.0f}, {16.0f, 6.0f}, {96.0f, 96.0f});
    Solid(cost->transform(), "Rim", {0.0f, 0.0f}, {96.0f, 96.0f}, Color::Hex(0x6233B8), Engine::UISprites::kCircle);
    Solid(cost->transform(), "Face", {0.0f, 2.0f}, {82.0f, 82.0f}, Color::Hex(0xA66BFF), Engine::UISprites::kCircle);
    WindowLook::Picture(cost->transform(), "Icon", {0.0f, 4.0f}, {64.0f, 64.0f})->SetSprite(ArtNames::kKeyIcon);
    // Stays hidden until ProcessMatchResult knows the game mode.
    panel->keyCostGo = &cost->gameObject();
    panel->keyCostGo->SetActive(false);

    root->gameObject().SetActive(false);
    return panel;
}

void MatchResultPanel::OpenMatchResult(MatchStats matchStats) {
    // Runs before the check below, so a repeated opening still shows the window, with the numbers
    // the first one left in it.
    OpenPanel();
    // The level-up window and the match flow both lead here; the match is paid once.
    if (resultProcessed) return;
    ProcessMatchResult(matchStats);
}

// Takes one finished match into the profile. The hub and its profile are required; the mission
// manager and the scene may be absent, and their parts are then skipped or count as zero.
void MatchResultPanel::ProcessMatchResult(const MatchStats& matchStats) {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Data) {
        // Leaves before resultProcessed is raised, so a later opening can still settle the match.
        Engine::Log::Error("The match result has no profile to go to");
        return;
    }
    // Raised before any total changes, so that a step below leading back to OpenMatchResult could
    // not count the match twice.
    resultProcessed = true;
    DataManager& data = *hub->Data;
    MissionManager* mission = hub->Mission;
    const GameScene* scene = GameScene::Ref;
    // With no scene the score is 0, which beats no stored best of 0 or more.
    const int score = scene ? scene->FinalPlayerScore() : 0;

    // 1. The best score.
    newBest = score > data.profileBestScore;
    // Overwritten only after the comparison, whose outcome newBest keeps for the ribbon and the
    // save. Equalling the record does not count: with a best of 500, a score of 500 leaves newBest
    // false and 501 sets it.
    if (newBest) data.profileBestScore = score;

    // 2-3. What the panel shows.
    const bool keyMode = data.selectedGameMode == GameModeType::GemsHunt || data.selectedGameMode == GameModeType::GoldRush;
    if (adsButtonText) adsButtonText->SetText("<b>" + ModalTexts::Get(keyMode ? "RestartKey" : "Restart") + "</b>");
    if (keyCostGo) keyCostGo->SetActive(keyMode);
    // Has to follow the best score step, since the ribbon is switched by newBest.
    ShowTexts(matchStats, score);

    // 4. The profile's totals.
    data.profileKills += matchStats.sessionKills;
    // Raised with the kills ahead of step 9, which compares the new kill total with the one last
    // reported.
    data.profileTotalGames += 1;

    // 5. The coins and gems picked up in the arena.
    PayOut(matchStats);

    // 6. Scores go to the leaderboards tagged with the worm that made them.
    const std::string tag = fmt::format("{0}", data.selectedWorm);

    // 7. The finishing position. Without a rank (a match over before the first ranking) there
    // is no place to reward.
    const int p = matchStats.sessionPosition;
    // A win goes on into the next branch as well: first place adds to victories and to
    // profileTop3, and moves both finishing missions.
    if (p == 1) {
        data.victories += 1;
        if (mission) mission->ReportAchievement(AchievementType::Victory_Royale, 1);
    }
    // The lower bound keeps a match without a rank out. A top-three place also moves the top-ten
    // mission, as it meets that goal too.
    if (p >= 1 && p <= kTopThree) {
        data.profileTop3 += 1;
        if (mission) {
            mission->ReportProgress(MissionType::FinishTop3, 1);
            mission->ReportProgress(MissionType::FinishTop10, 1);
            mission->ReportAchievement(AchievementType::Top_Performer, 1);
        }
    } else if (p > kTopThree && p <= kTopTen) {
        // Counts only the places after kTopThree; better ones went to profileTop3, so no match is
        // in both totals.
        data.profileTop10 += 1;
        if (mission) mission->ReportProgress(MissionType::FinishTop10, 1);
    }

    // 8. A long enough match.
    if (matchStats.sessionTime >= kSurviveSeconds && mission) mission->ReportProgress(MissionType::SurviveTime, 1);

    // 9. The leaderboards, each only when its number changed.
    if (data.reportedLevel != data.accountLevel) {
        // The reported fields hold the number last sent, and each is brought up to date along with
        // its report.
        GameServicesManager::ReportToLeaderboard(LeaderboardType::LevelRanked, data.accountLevel, tag);
        data.reportedLevel = data.accountLevel;
    }
    if (data.reportedKills != data.profileKills) {
        GameServicesManager::ReportToLeaderboard(LeaderboardType::KillsRanked, data.profileKills, tag);
        data.reportedKills = data.profileKills;
    }
    // Food waits until at least kFoodReportStep has gathered since the last report. Smaller gains
    // are not lost: reportedFoodCollected stays put, so they add up over matches. This entry is
    // tagged with the chosen food instead of the worm.
    if (data.profileFoodCollected - data.reportedFoodCollected >= kFoodReportStep) {
        GameServicesManager::ReportToLeaderboard(LeaderboardType::FoodRanked, data.profileFoodCollected,
                                                 fmt::format("{0}", data.selectedFood));
        data.reportedFoodCollected = data.profileFoodCollected;
    }

    // 10. The match itself.
    if (mission) {
        mission->ReportProgress(MissionType::PlayGames, 1);
        mission->ReportAchievement(AchievementType::Persistent_Player, 1);
        // Advances by the amount eaten in this match, not by one per match.
        mission->ReportAchievement(AchievementType::Nom_Nom_Nom, matchStats.foodCollected);
    }

    // 11. Everything above reaches storage; the cloud hears of it at once only for a new best.
    hub->SaveGame(newBest);
}

// Only fills the window and changes nothing in the profile. Parts that were not built are skipped
// one by one.
void MatchResultPanel::ShowTexts(const MatchStats& matchStats, int score) {
    if (titleText)
        titleText->SetText("<b>" + ModalTexts::Get(matchStats.sessionPosition == 1 ? "Victory" : "GameOver") + "</b>");
    if (newBestGo) newBestGo->SetActive(newBest);
    if (survivedText) survivedText->SetText(Helper::FormatTime(matchStats.sessionTime));
    if (collectedFoodText) collectedFoodText->SetText(fmt::format("{0}", matchStats.foodCollected));
    if (playerScoreText) playerScoreText->SetText(fmt::format("{0}", score));
    if (killsText) killsText->SetText(fmt::format("{0}", matchStats.sessionKills));
    if (playerPositionText) playerPositionText->SetText(fmt::format("{0}", matchStats.sessionPosition));
    if (positionIcon) {
        const int p = matchStats.sessionPosition;
        // Places 1 to kTopThree get their medal; any other value, a missing rank included, gets
        // the plain icon, so MedalIcon is never asked for a place outside that range.
        positionIcon->SetSprite(p >= 1 && p <= kTopThree ? ArtNames::MedalIcon(p)
                                                         : ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked));
    }
    if (experienceText) experienceText->SetText(fmt::format("+ {0} xp", matchStats.experience));

    // The level as it stands now, after this match's experience.
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub && hub->Data) {
        if (levelText) levelText->SetText(fmt::format("<b>{0}</b>", hub->Data->accountLevel));
        if (levelBar && hub->Level) {
            // At least 1, so the division below cannot be by zero.
            const int required = std::max(1, hub->Level->GetXPRequiredForLevel());
            // Clamped because the stored experience may exceed what the level requires. With 150
            // of 600 the share is 0.25 and the bar 158 wide.
            const float share =
                std::clamp(static_cast<float>(hub->Data->accountExperience) / static_cast<float>(required), 0.0f, 1.0f);
            // An empty bar is hidden, as the minimum width would otherwise show progress where
            // there is none. A share of 0.01 would be 6.3 wide and is drawn at 24.
            levelBar->gameObject().SetActive(share > 0.0f);
            if (auto* rect = levelBar->gameObject().GetComponent<RectTransform>())
                rect->SetSizeDelta({std::max(kBarMinimum, kBarWidth * share), 22.0f});
        }
    }
}

// Uses the hub unchecked, relying on ProcessMatchResult having found it. Each call credits the
// amounts again, so it must stay behind resultProcessed.
void MatchResultPanel::PayOut(const MatchStats& matchStats) {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (matchStats.hasItems && noRewardsGO) noRewardsGO->SetActive(false);
    // The pill and the payment share one condition, so a currency with nothing collected is
    // neither shown nor credited.
    if (matchStats.collectedCoins > 0) {
        if (coinsRewardGo) coinsRewardGo->SetActive(true);
        if (coinsRewardText) coinsRewardText->SetText(fmt::format("{0}", matchStats.collectedCoins));
        hub->AddZelmorasBasic(matchStats.collectedCoins);
    }
    if (matchStats.collectedGems > 0) {
        if (gemsRewardGo) gemsRewardGo->SetActive(true);
        if (gemsRewardText) gemsRewardText->SetText(fmt::format("{0}", matchStats.collectedGems));
        hub->AddZelmorasPremium(matchStats.collectedGems);
    }
    // Follows hasItems, not the two amounts tested above.
    if (!matchStats.hasItems && noRewardsGO) noRewardsGO->SetActive(true);
    // Comes last because the layout depends on which pills have just been switched on.
    ArrangeRewards();
}

void MatchResultPanel::ArrangeRewards() {
    // The order here is the order from left to right.
    GameObject* rows[] = {coinsRewardGo, gemsRewardGo};
    std::vector<GameObject*> shown;
    for (GameObject* row : rows)
        if (row && row->activeSelf()) shown.push_back(row);
    // A pill's width of 300 plus 40 between neighbours puts their centres 340 apart.
    const float gap = kRewardSize.x + 40.0f;
    // Centres the group: one pill sits at 0, two at -170 and 170. With none shown nothing is
    // subtracted, since the unsigned size would wrap round to a huge number.
    const float first = -0.5f * gap * static_cast<float>(shown.size() - (shown.empty() ? 0 : 1));
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* rect = shown[i]->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({first + gap * static_cast<float>(i), kRewardRow});
}

}  // namespace Zelmora::Game
