// Builds what the match shows on top of the arena besides the interface's labels, ranking and
// closing panels: the booster bar and the arena boosters, the mode's goal counter, the leader's crown, the name tags and floating numbers (on a canvas of their own
// under the interface, so nothing of the arena ever covers a label), the elimination banner, the
// minimap in the corner, the backdrop of the live ranking and the boost button under the boost
// finger. It draws on canvases of its own under the interface's. The match scene builder calls
// Build once the controller, the interface, the camera and the player's worm exist.
#pragma once

namespace Zelmora::Engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class GameScene;

class MatchDisplay {
public:
    // The arena's labels draw under the interface's canvas.
    static constexpr int kArenaLabelsSortingOrder = -10;

    // The match's own canvas, under the interface's (whose closing panels must cover it).
    static constexpr int kDisplaySortingOrder = -5;
    // Where the booster bar sits and how large its buttons are (canvas units from the bottom centre).
    static constexpr float kBoosterButtonSize = 124.0f;
    static constexpr float kBoosterButtonSpacing = 142.0f;

    static void RegisterTemplates();
    // controller: the match controller's object, which carries the touch input and gets the
    // boosters' manager; player: the player's worm, which the minimap follows.
    static void Build(GameScene& scene, Engine::GameObject& controller, Engine::Camera& camera, Engine::GameObject* player);
};

}  // namespace Zelmora::Game
