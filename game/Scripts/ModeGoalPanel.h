// The counter of the mode's goal, under the clock: coins taken in GoldRush, gems in GemsHunt,
// eliminations in BattleRoyale; hidden in the other modes. The match controller picks the goal
// once as the match is set up; each coin, gem or elimination adds one.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace Zelmora::Engine {
class RectTransform;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ModeGoalPanel : public Engine::Component {
public:
    Engine::RectTransform* rectTransform = nullptr;
    Engine::UIText* collectedValueText = nullptr;
    Engine::UIImage* iconImage = nullptr;
    // 0 coin, 1 gem, 2 elimination.
    std::array<std::string, 3> icons;
    int value = 0;
    // What the counter shows, also without a label (headless).
    std::string valueText = "0";

    // The panel, hidden, with the catalogue's icons.
    static ModeGoalPanel* Build(Engine::Transform& canvas);

    void DisplayCoins();
    void DisplayGems();
    void DisplayEliminations();
    void AddValue(int addable);
    // Which goal the panel shows: 0 coins, 1 gems, 2 eliminations; -1 while hidden.
    int shownGoal = -1;

private:
    void Display(int icon, float width, float height);
};

}  // namespace Zelmora::Game
