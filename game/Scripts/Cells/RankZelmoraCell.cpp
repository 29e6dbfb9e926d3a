/*
 * Lays out one leaderboard row and fills it from a score. Build creates the widgets, with the
 * alternatives for one place stacked on the same spot. The one-argument SetRankData works out
 * which board is selected and whether the score is the player's own, then passes both to the full
 * version, which writes the texts, picks the pictures and sets the colours. The score's tag
 * carries the catalogue index of the worm or food to show.
 */
#include "game/Scripts/Cells/RankZelmoraCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Scenes/RankScene.h"
#include "game/Scripts/Scenes/ScreenLook.h"

#include <fmt/format.h>

#include <charconv>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
// These two mark the player's own row; other rows take the panel and outline colours.
constexpr Color kOwnRowColor = Color::Hex(0xB8860B);
constexpr Color kOwnOutlineColor = Color::Hex(0x6B4A00);

// Unchanged text is not set again, and a missing label is skipped.
void Write(Engine::UIText* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

void Show(Engine::Component* part, bool shown) {
    if (part && part->gameObject().activeSelf() != shown) part->gameObject().SetActive(shown);
}
}  // namespace

RankZelmoraCell* RankZelmoraCell::Build(Engine::Transform* parent, float width, std::string_view name) {
    RectTransform* root = RectTransform::Create(name, parent);
    root->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {width, kHeight}, {0.5f, 1.0f});
    auto* cell = root->gameObject().AddComponent<RankZelmoraCell>();

    RectTransform* outline = WindowLook::Well(root->transform(), "Outline", {}, {});
    // The face below is inset by 5 more than the outline on both axes, which leaves an even rim of
    // 5 units.
    outline->Stretch({0.0f, 4.0f}, {0.0f, 4.0f});
    cell->outline = outline->gameObject().GetComponent<Engine::UIImage>();
    cell->outline->color = WindowLook::kOutlineColor;
    RectTransform* face = WindowLook::Well(root->transform(), "Background", {}, {});
    face->Stretch({5.0f, 9.0f}, {5.0f, 9.0f});
    cell->background = face->gameObject().GetComponent<Engine::UIImage>();
    ScreenLook::FocusStop(*root, *cell->background);

    Engine::Transform& c = root->transform();
    // Positions are measured from the middle of the row. With a width of 1000, left is -500, the
    // name starts at -220 and is 390 wide, so it ends at 170, clear of the goal icon that begins
    // at 185.
    const float left = -width * 0.5f;
    cell->top3Icon = WindowLook::Picture(c, "Medal", {left + 80.0f, 0.0f}, {92.0f, 92.0f});
    // Shares its spot with the medal, as the food does with the worm below, so SetRankData must
    // show just one of each pair.
    cell->indexText = WindowLook::Label(c, "Index", "", 46.0f, {left + 80.0f, 0.0f}, {130.0f, 70.0f});
    cell->indexText->autoSize = true;
    cell->indexText->minFontSize = 26.0f;
    cell->wormImage = WindowLook::Picture(c, "Worm", {left + 210.0f, 0.0f}, {150.0f, 150.0f});
    cell->foodImage = WindowLook::Picture(c, "Food", {left + 210.0f, 0.0f}, {92.0f, 92.0f});
    const float nameLeft = left + 280.0f;
    const float nameWidth = width - 280.0f - 330.0f;
    cell->playerName = WindowLook::Label(c, "Name", "", 42.0f, {nameLeft + nameWidth * 0.5f, 0.0f}, {nameWidth, 70.0f});
    cell->playerName->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
    cell->playerName->wordWrapping = false;
    cell->playerName->autoSize = true;
    cell->playerName->minFontSize = 26.0f;
    // A name is what its player typed: markup in it is shown as written, never followed.
    cell->playerName->richText = false;
    const float right = width * 0.5f;
    cell->goalIcon = WindowLook::Picture(c, "GoalIcon", {right - 280.0f, 0.0f}, {70.0f, 70.0f});
    cell->scoreValue = WindowLook::Label(c, "Score", "", 46.0f, {right - 135.0f, 0.0f}, {200.0f, 70.0f}, WindowLook::kGoldTextColor);
    cell->scoreValue->horizontalAlignment = Engine::UIText::HorizontalAlign::Right;
    cell->scoreValue->autoSize = true;
    cell->scoreValue->minFontSize = 26.0f;
    return cell;
}

// The whole tag must be a number that fits an int: "12" gives 12, while "12a", an empty tag or an
// overflow gives 0. A minus sign is accepted, so "-3" gives -3 and the caller has to check the
// range.
int RankZelmoraCell::TagIndex(std::string_view tag) {
    int value = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    return error == std::errc() && end == tag.data() + tag.size() ? value : 0;
}

void RankZelmoraCell::SetRankData(const Engine::LeaderboardScore& score) {
    const RankScene* scene = RankScene::Ref;
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    const auto* player = hub && hub->GameServices ? &hub->GameServices->Player() : nullptr;
    // An empty id never counts as the player's own; otherwise a score without an id would match a
    // player without one.
    const bool own = player && *player && !(*player)->id.empty() && (*player)->id == score.player.id;
    // Without a rank scene the row is drawn as the level board.
    SetRankData(score, scene ? scene->selectedLeaderboard : LeaderboardType::LevelRanked, own);
}

void RankZelmoraCell::SetRankData(const Engine::LeaderboardScore& score, LeaderboardType board, bool own) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub) return;
    const GameConfig& config = hub->gameConfig;

    Write(playerName, score.player.displayName);
    Write(scoreValue, fmt::format("{0}", score.value));
    // Both pictures start from the first catalogue entry, so a row filled a second time cannot
    // keep the previous player's picture when the new tag is out of range.
    wormImage->SetSprite(ArtNames::WormHead(config, 0, ArtDetail::Screen));
    foodImage->SetSprite(ArtNames::FoodPreview(config, 0));
    goalIcon->SetSprite(ArtNames::LeaderboardIcon(board));

    // The picture choice below reads index, so the parsed tag is handed over before it.
    SetIndex(TagIndex(score.tag));
    // Medals for the podium only: a rank the service did not give (0) or beyond 3 is a number.
    const bool podium = score.rank >= 1 && score.rank <= 3;
    Show(top3Icon, podium);
    Show(indexText, !podium);
    // Rank 2 gets its medal, rank 4 is written as 4, and rank 0 becomes a dash.
    if (podium) top3Icon->SetSprite(ArtNames::MedalIcon(score.rank));
    else Write(indexText, score.rank >= 1 ? fmt::format("{0}", score.rank) : "-");

    // The food board shows the player's food, the others their worm; a tag that names nothing in
    // the catalogue keeps the first one.
    const bool food = board == LeaderboardType::FoodRanked;
    Show(foodImage, food);
    Show(wormImage, !food);
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    // With 10 foods, tag "7" shows food 7 and tag "10" keeps food 0.
    if (food && index >= 0 && static_cast<size_t>(index) < config.allFoods.size())
        foodImage->SetSprite(ArtNames::FoodPreview(config, index));
    if (!food && index >= 0 && static_cast<size_t>(index) < config.allWorms.size())
        wormImage->SetSprite(ArtNames::WormHead(config, index, ArtDetail::Screen));

    // Set on both branches, so a row that was the player's own loses its gold when it is given
    // another score.
    background->color = own ? kOwnRowColor : config.bluePanelColor;
    // Gold figures would sink into the gold of the player's own row.
    scoreValue->color = own ? Color::White() : WindowLook::kGoldTextColor;
    outline->color = own ? kOwnOutlineColor : WindowLook::kOutlineColor;
}

}  // namespace Zelmora::Game
