// The live ranking of a match: once a second it ranks every living worm by score, keeps the
// ranking for others to read (the spawn size of new worms, the crown), works out the player's
// position for the match statistics and fills the ten rows of the on-screen list, the player's
// row in green and, when the player ranks below the tenth, the last row showing the player. One
// per match scene, found as GameScene::Ref->matchLeaderboard.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

#include <array>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WormController;

struct LeaderboardItemData {
    int score = 0;
    Engine::Handle<WormController> snake;
};

// One row of the list: rank and name on the left, score on the right.
class LeaderboardItem : public Engine::Component {
public:
    Engine::UIText* playerName = nullptr;
    Engine::UIText* playerScore = nullptr;
    // What the row shows, also without texts (headless).
    std::string nameText;
    std::string scoreText;
    Engine::Color color = Engine::Color::White();
    int shownScore = -1;

    void BuildListItemInstance(int rank, const std::string& name, int score, Engine::Color colour);
};

class MatchLeaderboard : public Engine::Component {
public:
    static inline int maxItemsInUiList = 10;
    static inline Engine::Event<> OnLeaderboardUpdated;
    // The player's row, whatever its rank.
    static constexpr Engine::Color kPlayerColor{0.0f, 1.0f, 0.0f, 1.0f};

    // Where rows are created; rows get texts only when it is set (a canvas element).
    Engine::Transform* listItemsParent = nullptr;
    std::vector<LeaderboardItemData> leaderboardItemData;
    std::vector<LeaderboardItem*> leaderboardItems;
    std::array<Engine::Color, 3> tierColors{Engine::Color::Hex(0xFFD54F), Engine::Color::Hex(0xCFD8DC),
                                            Engine::Color::Hex(0xFFAB76)};
    Engine::Color defaultColor = Engine::Color::White();

    void Start() override;

    void UpdateLeaderboard() { UpdateLeaderboardData(); }
    void UpdateLeaderboardData();
    void ResetLeaderboardItemData() { leaderboardItemData.clear(); }
    // Ranks the living worms by score, as the refresh does, and writes the player's place into the
    // match statistics; a player no longer in the match keeps its last place. The refresh runs it,
    // and the match runs it once more as it ends, so a battle royale won in the slow motion after
    // the last refresh still puts its last worm alive first.
    void RankPlayer();
    // The scene object of the worm ranked first at the last refresh, or null.
    Engine::GameObject* GetBestPlayer() const;

private:
    Engine::Task<> RefreshSchedule();
    LeaderboardItem* CreateRow(int index);
};

}  // namespace Zelmora::Game
