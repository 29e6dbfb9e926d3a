/*
 * Ranks the worms of the running match by score and writes the leaders into a fixed set of text
 * rows. Start creates the rows once and launches a timed loop; a refresh then sorts a fresh
 * snapshot of the scene's worms and fills the rows from it. The snapshot stays in
 * leaderboardItemData between refreshes, where GetBestPlayer reads the leader without sorting
 * again. Ranking also stores the local player's place in the scene's match stats, which the last
 * row needs, so it must run before the rows are filled.
 */
#include "game/Scripts/GameLoop/MatchLeaderboard.h"

#include "engine/scene/GameObject.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/WormController.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelmora::Game {

using Engine::GameObject;

namespace {
constexpr float kRowHeight = 34.0f;
constexpr float kRowWidth = 300.0f;
}  // namespace

// The score text is formatted and set only when the number differs from shownScore, while the name
// line is rebuilt on each call because rank and name can change without the score. Either label
// may be null.
void LeaderboardItem::BuildListItemInstance(int rank, const std::string& name, int score, Engine::Color colour) {
    if (score != shownScore) {
        shownScore = score;
        scoreText = fmt::format("{0}", score);
        if (playerScore) playerScore->SetText(scoreText);
    }
    nameText = fmt::format("{0}. {1}", rank, name);
    if (playerName) playerName->SetText(nameText);
    if (!(colour == color)) {
        color = colour;
        if (playerName) playerName->color = colour;
        if (playerScore) playerScore->color = colour;
    }
}

LeaderboardItem* MatchLeaderboard::CreateRow(int index) {
    const std::string name = "ListItem-" + std::to_string(index);
    // Without a parent the row gets no labels, and BuildListItemInstance then only stores its
    // strings and colour.
    if (!listItemsParent) {
        GameObject* object = GameObject::Create(name, &transform());
        return object->AddComponent<LeaderboardItem>();
    }
    Engine::RectTransform* row = Engine::RectTransform::Create(name, listItemsParent);
    // Rows hang from the parent's top-left corner, so y runs downwards: index 3 sits at -102.
    row->Place({0.0f, 1.0f}, {0.0f, -kRowHeight * static_cast<float>(index)}, {kRowWidth, kRowHeight}, {0.0f, 1.0f});
    auto* item = row->gameObject().AddComponent<LeaderboardItem>();

    auto makeText = [&](const char* label, glm::vec2 pivot, Engine::UIText::HorizontalAlign align) {
        Engine::RectTransform* rect = Engine::RectTransform::Create(label, &row->transform());
        rect->Stretch();
        (void)pivot;
        auto* text = rect->gameObject().AddComponent<Engine::UIText>();
        text->fontSize = 24.0f;
        text->wordWrapping = false;
        text->horizontalAlignment = align;
        return text;
    };
    item->playerName = makeText("Name", {0.0f, 0.5f}, Engine::UIText::HorizontalAlign::Left);
    item->playerScore = makeText("Score", {1.0f, 0.5f}, Engine::UIText::HorizontalAlign::Right);
    return item;
}

void MatchLeaderboard::Start() {
    leaderboardItems.clear();
    for (int i = 0; i < maxItemsInUiList; ++i) leaderboardItems.push_back(CreateRow(i));
    Engine::Routines::Start(*this, RefreshSchedule());
}

Engine::Task<> MatchLeaderboard::RefreshSchedule() {
    // This first wait outlasts the 0.25 seconds after loading during which UpdateLeaderboardData
    // refuses to run.
    co_await Engine::Delay(0.5f);
    for (;;) {
        UpdateLeaderboard();
        co_await Engine::Delay(1.0f);
    }
}

void MatchLeaderboard::UpdateLeaderboardData() {
    GameScene* scene = GameScene::Ref;
    if (!scene) return;
    if (scene->secondsSinceLoad() < 0.25f || static_cast<int>(leaderboardItems.size()) < maxItemsInUiList) return;

    RankPlayer();

    // With fewer worms than rows, the ranking above is still renewed, but the rows keep their last
    // contents and no event is sent.
    if (static_cast<int>(leaderboardItemData.size()) < maxItemsInUiList) return;

    for (int i = 0; i < maxItemsInUiList; ++i) {
        const LeaderboardItemData& entry = leaderboardItemData[static_cast<size_t>(i)];
        // The handle may no longer resolve to a worm; the row then shows an empty name beside the
        // score copied when ranking.
        const WormController* worm = entry.snake.Get();
        Engine::Color colour = i < 3 ? tierColors[static_cast<size_t>(i)] : defaultColor;
        if (worm && worm->isLocalPlayer) colour = kPlayerColor;
        leaderboardItems[static_cast<size_t>(i)]->BuildListItemInstance(i + 1, worm ? worm->nickname : std::string(),
                                                                       entry.score, colour);
    }

    const WormController* player = scene->playerWormController;
    const int last = maxItemsInUiList - 1;
    // A player scoring below the last listed worm takes over that row, after the loop has filled
    // it. With ten rows and the player in 14th place, the tenth row starts with "14.".
    if (!GameScene::isGameFinished && player && player->score < leaderboardItemData[static_cast<size_t>(last)].score) {
        // The player's own length, not its score, as the list has always shown it in this row.
        leaderboardItems[static_cast<size_t>(last)]->BuildListItemInstance(scene->matchStats.sessionPosition, player->nickname,
                                                                          player->totalBodyParts, kPlayerColor);
    }

    OnLeaderboardUpdated.Invoke();
}

// If no local player is among the worms, sessionPosition keeps its earlier value. Worms with equal
// scores may come in either order, since std::sort is not stable.
void MatchLeaderboard::RankPlayer() {
    GameScene* scene = GameScene::Ref;
    if (!scene) return;
    leaderboardItemData.clear();
    for (WormController* worm : scene->otherWorms) leaderboardItemData.push_back({worm->score, Engine::HandleOf(worm)});
    std::sort(leaderboardItemData.begin(), leaderboardItemData.end(),
              [](const LeaderboardItemData& a, const LeaderboardItemData& b) { return a.score > b.score; });

    for (size_t i = 0; i < leaderboardItemData.size(); ++i) {
        const WormController* worm = leaderboardItemData[i].snake.Get();
        if (worm && worm->isLocalPlayer) {
            scene->matchStats.sessionPosition = static_cast<int>(i) + 1;
            break;
        }
    }
}

// Returns null before the first ranking, or when the leader's handle no longer resolves.
GameObject* MatchLeaderboard::GetBestPlayer() const {
    if (leaderboardItemData.empty()) return nullptr;
    WormController* worm = leaderboardItemData.front().snake.Get();
    return worm ? &worm->gameObject() : nullptr;
}

}  // namespace Zelmora::Game
