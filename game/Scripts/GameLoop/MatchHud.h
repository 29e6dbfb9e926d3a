// The match's interface, built with the match scene: the score, timer and best-score labels, the
// protection countdown, the live ranking, the touch controls (the joystick as the player set it
// up, what feeds it, the boost button) with the pause button, and the two panels that close a run
// (the revive offer and the result panel), all on one canvas over the arena. The ranking and the
// touch input live on the match controller's object; the labels and panels are handed to the
// GameScene that shows them. What the match shows besides (booster bar, goal counter, minimap,
// elimination banner, name tags) is MatchDisplay's, on canvases under this one.
#pragma once

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

class GameScene;

class MatchHud {
public:
    static void Build(GameScene& scene, Engine::GameObject& controller);
};

}  // namespace Zelmora::Game
