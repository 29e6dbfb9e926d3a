// The toolkit's own stock art, drawn with the painter: a rounded panel meant for slicing (any
// size keeps its corner radius), its outline alone (the focus ring), a circle for dials and knobs,
// and a soft drop shadow. The
// application registers them with its other art before building the atlases; screens use them
// through UIImage::SetSliced(kRoundedPanel, kRoundedPanelBorder) and friends.
#pragma once

#include <glm/vec4.hpp>

namespace Zelmora::Engine {

class SpriteLibrary;

class UISprites {
public:
    static constexpr const char* kRoundedPanel = "ui/rounded-panel";
    static constexpr const char* kCircle = "ui/circle";
    // Clear where kCircle is solid and opaque around it.
    static constexpr const char* kCircleHole = "ui/circle-hole";
    static constexpr const char* kShadow = "ui/shadow";
    // The rounded panel's rim only, sliced with kRoundedPanelBorder.
    static constexpr const char* kRoundedOutline = "ui/rounded-outline";
    // Slicing borders (left, bottom, right, top) in the sprites' own pixels.
    static constexpr glm::vec4 kRoundedPanelBorder{24.0f, 24.0f, 24.0f, 24.0f};
    static constexpr glm::vec4 kShadowBorder{32.0f, 32.0f, 32.0f, 32.0f};

    static void Register(SpriteLibrary& library);
};

}  // namespace Zelmora::Engine
