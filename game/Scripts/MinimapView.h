// The minimap in the corner of the match: the arena around the player as a minimap camera
// centred on MinimapFollow would see it, with the arena's border, the player at the centre and
// the markers that are on (the radar's coins, gems and arena boosters). Drawn each frame after
// the follow has moved; markers outside the view are left out.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Zelmora::Engine {
class RectTransform;
class Transform;
class UIImage;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MinimapFollow;

class MinimapView : public Engine::Component {
public:
    // Arena units from the centre to each edge of the view.
    static constexpr float kHalfView = 60.0f;
    static constexpr float kSize = 280.0f;

    MinimapFollow* follow = nullptr;
    Engine::RectTransform* arena = nullptr;
    Engine::RectTransform* player = nullptr;
    // Marker pictures, reused from frame to frame.
    std::vector<Engine::UIImage*> markers;
    Engine::Transform* markerLayer = nullptr;
    // Markers shown at the last frame (tests read it).
    int markersShown = 0;

    static MinimapView* Build(Engine::Transform& canvas, MinimapFollow& follow);

    void LateUpdate() override;
    // The minimap point (canvas units from its centre) of an arena point.
    glm::vec2 ToMap(glm::vec2 arenaPoint) const;
};

}  // namespace Zelmora::Game
