// One row of the ranking: the place (a medal for the first three, the number below them), the
// worm skin the player played with (or, on the food board, their food), their name as they chose
// it, and their score beside the board's icon. The signed-in player's own row is lit in gold, in
// the list and in the row pinned under it.
#pragma once

#include "engine/platform/GameServices.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"

#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

struct GameConfig;

class RankZelmoraCell : public ZelmoraCellView {
public:
    static constexpr float kHeight = 112.0f;

    Engine::UIImage* background = nullptr;
    Engine::UIImage* outline = nullptr;
    Engine::UIText* indexText = nullptr;
    Engine::UIText* playerName = nullptr;
    Engine::UIText* scoreValue = nullptr;
    Engine::UIImage* wormImage = nullptr;
    Engine::UIImage* foodImage = nullptr;
    Engine::UIImage* goalIcon = nullptr;
    Engine::UIImage* top3Icon = nullptr;

    // A row `width` wide named `name`, anchored at the top of parent (the list lays it out).
    static RankZelmoraCell* Build(Engine::Transform* parent, float width, std::string_view name = "RankCell");

    // Fills the row for the scene's board; `own` lights it as the player's.
    void SetRankData(const Engine::LeaderboardScore& score);
    void SetRankData(const Engine::LeaderboardScore& score, LeaderboardType board, bool own);

    // A tag read as a skin index: a whole decimal number, 0 for anything else (empty, letters,
    // out of the int range).
    static int TagIndex(std::string_view tag);
};

}  // namespace Zelmora::Game
