// One decorative food on the customise screen's preview floor: it wears a food skin the way the
// arena's food does (a random one of its pictures, a random tint of a multi-coloured skin, a
// random size in the skin's range) and pulses gently, each at its own pace.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace Zelmora::Engine {
class RectTransform;
class Transform;
class UIImage;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class FoodItemMenu : public Engine::Component {
public:
    static constexpr float kPulse = 1.3f;

    Engine::RectTransform* bodyParent = nullptr;
    Engine::RectTransform* shape = nullptr;
    Engine::UIImage* foodPicture = nullptr;
    glm::vec3 startSize{1.0f};
    glm::vec3 targetSize{1.0f};
    float rndAnimSpeed = 0.0f;
    float normalAnimSpeed = 1.3f;
    float bodyScaleRatio = 1.0f;
    Engine::Tween scaleTween;

    // A food of the given size (canvas units at scale 1) centred at position.
    static FoodItemMenu* Build(Engine::Transform& parent, std::string_view name, glm::vec2 position, float size);

    void Start() override;
    void OnDestroy() override;

    void SetSkin(int skinIndex);
    void StartScaleAnimation();
};

}  // namespace Zelmora::Game
