// A marker the minimap shows: a picture at its object's arena position. Markers count while their
// object is active, so a pickup shows or hides its marker by switching the marker's object (the
// radar does that). The minimap reads the markers that are on; nothing else does.
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

class MinimapMarker : public Engine::Component {
public:
    std::string sprite;
    // Drawn this many minimap pixels across.
    float size = 22.0f;
    Engine::Color color = Engine::Color::White();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    static const std::vector<MinimapMarker*>& Shown();

private:
    static inline std::vector<MinimapMarker*> shown;
};

}  // namespace Zelmora::Game
