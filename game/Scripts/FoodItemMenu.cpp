/*
 * Shows one decorative food picture in the UI, dressed in a catalogue food skin and pulsing in
 * size. Build creates a body with the picture on a shape inside it; Start then records the body's
 * sizes, applies the profile's selected skin and starts the pulse. SetSkin can be called again to
 * change the look.
 */
#include "game/Scripts/FoodItemMenu.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"

#include <glm/geometric.hpp>

#include <string>

namespace Zelmora::Game {

FoodItemMenu* FoodItemMenu::Build(Engine::Transform& parent, std::string_view name, glm::vec2 position, float size) {
    Engine::RectTransform* body = Engine::RectTransform::Create(name, &parent);
    body->Place({0.5f, 0.5f}, position, glm::vec2(size));
    auto* food = body->gameObject().AddComponent<FoodItemMenu>();
    food->bodyParent = body;
    food->shape = Engine::RectTransform::Create("Shape", &body->transform());
    food->shape->Stretch();
    food->foodPicture = food->shape->gameObject().AddComponent<Engine::UIImage>();
    food->foodPicture->preserveAspect = true;
    food->foodPicture->raycastTarget = false;
    return food;
}

void FoodItemMenu::Start() {
    if (!bodyParent) return;
    startSize = bodyParent->transform().GetLocalScale();
    targetSize = startSize * kPulse;
    // A whole-number draw added to the base speed, so foods side by side can pulse at different
    // rates.
    rndAnimSpeed = static_cast<float>(Engine::Random::Range(0, 3));
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    SetSkin(hub && hub->Data ? hub->Data->selectedFood : 0);
    StartScaleAnimation();
}

// The repeating tween works on the body's transform, so it is stopped with this component.
void FoodItemMenu::OnDestroy() { scaleTween.Kill(); }

// Without a hub, or with an index outside the catalogue, the current look stays.
void FoodItemMenu::SetSkin(int skinIndex) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || skinIndex < 0 || skinIndex >= static_cast<int>(hub->gameConfig.allFoods.size()) || !foodPicture) return;
    const FoodConfig& food = hub->gameConfig.allFoods[static_cast<size_t>(skinIndex)];
    bodyScaleRatio = food.normalSize;
    // An empty picture list counts as one, so the draw asks for picture 0.
    const int pictures = std::max(1, static_cast<int>(food.foodSprites.size()));
    foodPicture->SetSprite(ArtNames::Food(hub->gameConfig, skinIndex, Engine::Random::Range(0, pictures), ArtDetail::Screen));
    foodPicture->color = food.multiColor && !food.availableColors.empty()
                             ? food.availableColors[static_cast<size_t>(
                                   Engine::Random::Range(0, static_cast<int>(food.availableColors.size())))]
                             : Engine::Color::White();
    // The size goes on the inner shape while the pulse scales the body, so neither overwrites the
    // other.
    const float r = Engine::Random::Range(food.minRandomSize, food.maxRandomSize);
    if (shape) shape->transform().SetLocalScale({r * bodyScaleRatio, r * bodyScaleRatio, 1.0f});
}

void FoodItemMenu::StartScaleAnimation() {
    if (!bodyParent) return;
    const glm::vec3 gap = bodyParent->transform().GetLocalScale() - targetSize;
    // Compares squared lengths: a body within 0.01 of its target gets no pulse.
    if (glm::dot(gap, gap) < 0.01f * 0.01f) return;
    scaleTween = Engine::Tween::Scale(bodyParent->transform(), targetSize, 1.0f / (normalAnimSpeed + rndAnimSpeed))
                     .SetEase(Engine::Ease::InOutSine)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Zelmora::Game
