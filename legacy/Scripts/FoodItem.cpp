#include "legacy/Scripts/FoodItem.h"

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "legacy/Scripts/FoodSpawner.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace Zelmora::Game {

using namespace Engine;

namespace {

constexpr float kPulseDoneSquared = 0.0001f;

}  // namespace

void FoodItem::Awake() {
    if (shape) shapeRenderer = shape->GetComponent<SpriteRenderer>();
    if (trail) {
        trailRenderer = trail->GetComponent<SpriteRenderer>();
        trail->SetActive(false);
    }
    startSize = bodyParent ? bodyParent->transform().GetLocalScale() : glm::vec3(1.0f);
    targetSize = startSize * kPulseScale;
    rndAnimSpeed = static_cast<float>(Random::Range(0, 3));
    myCollider = gameObject().GetComponent<CircleCollider>();
}

void FoodItem::OnEnable() {
    isMoving = false;
    startPosition = transform().GetPosition();
    InitObjectBasedOnType();
}

void FoodItem::OnDestroy() {
    if (foodType == FoodTypes::PlayerFood && FoodSpawner::instance) FoodSpawner::instance->UpdateGhostFoodsInScene(-1);
    // Finishing a flight or a pulse of an item that is going away shows nothing; stopping is enough,
    // and it keeps the callbacks away from pieces that go with it.
    moveTween.Kill();
    scaleTween.Kill();
}

bool FoodItem::IsLying() const { return myCollider && myCollider->enabled() && !isMoving; }

void FoodItem::InitObjectBasedOnType() {
    const GameConfig& config = FoodSpawner::Catalogue();
    const FoodConfig& skin = FoodSpawner::SelectedSkin();
    float radiusFactor = 1.0f;
    if (foodType == FoodTypes::NormalFood) {
        currentMoveSpeed = config.normalFoodMoveSpeed;
        radiusFactor = config.normalFoodRadius;
        bodyScaleRatio = skin.normalSize;
        animSpeed = normalAnimSpeed;
    } else {
        currentMoveSpeed = config.ghostFoodMoveSpeed;
        radiusFactor = config.ghostFoodRadius;
        bodyScaleRatio = skin.bigSize;
        animSpeed = ghostAnimSpeed;
        GameObject::Destroy(&gameObject(), kGhostFoodLifetime);
    }
    // The factor multiplies whatever radius the volume has now, so each run of the setup compounds.
    if (myCollider) myCollider->radius *= radiusFactor;
    ApplyLook(config);
}

void FoodItem::ApplyLook(const GameConfig& config) {
    const FoodConfig& skin = FoodSpawner::SelectedSkin();
    const int skinIndex = FoodSpawner::SelectedSkinIndex();
    if (shapeRenderer && !skin.foodSprites.empty()) {
        const int picture = Random::Range(0, static_cast<int>(skin.foodSprites.size()));
        const bool ghost = foodType == FoodTypes::PlayerFood;
        shapeRenderer->SetSprite(ghost ? ArtNames::GhostFood(config, skinIndex, picture)
                                       : ArtNames::Food(config, skinIndex, picture));
        if (trailRenderer) trailRenderer->SetSprite(ArtNames::FoodGlow(config, skinIndex, picture));
        if (skin.multiColor && !skin.availableColors.empty()) {
            const Color tint = skin.availableColors[static_cast<size_t>(
                Random::Range(0, static_cast<int>(skin.availableColors.size())))];
            shapeRenderer->color = tint;
            if (trailRenderer) trailRenderer->color = tint;
        }
    }
    if (shape) {
        const float r = Random::Range(skin.minRandomSize, skin.maxRandomSize);
        const glm::vec3 scale(r * bodyScaleRatio, r * bodyScaleRatio, 1.0f);
        shape->transform().SetLocalScale(scale);
        if (trail) trail->transform().SetLocalScale(scale);
    }
}

void FoodItem::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("ProximityChecker")) return;
    StartScaleAnimation();
    isVisible = true;
    SetDrawn(true);
}

void FoodItem::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("ProximityChecker")) return;
    // Switching our volume off when eaten ends its contacts too; that is not the box leaving,
    // and the flight must stay on screen.
    if (myCollider && !myCollider->enabled()) return;
    isVisible = false;
    SetDrawn(false);
    StopScaleAnimation();
}

void FoodItem::StartScaleAnimation() {
    if (!bodyParent) return;
    const glm::vec3 d = bodyParent->transform().GetLocalScale() - targetSize;
    if (glm::dot(d, d) < kPulseDoneSquared) return;
    scaleTween.Kill();
    scaleTween = Tween::Scale(bodyParent->transform(), targetSize, 1.0f / GetAnimSpeed())
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo);
}

void FoodItem::StopScaleAnimation() {
    scaleTween.Complete();
    scaleTween.Kill();
}

void FoodItem::Absorb(GameObject* target, bool isVisible) {
    StopScaleAnimation();
    if (myCollider) myCollider->SetEnabled(false);
    if (trail) trail->SetActive(true);
    if (!isVisible) {
        RepositionImmediately();
        return;
    }
    MoveTowardsPlayer(target);
    Routines::Start(*this, RepositionCo());
}

void FoodItem::MoveTowardsPlayer(GameObject* target) {
    if (isMoving || !target) return;
    isMoving = true;
    startPosition = transform().GetPosition();
    flightTarget = target->GetHandle();
    if (trailRenderer) trailRenderer->SetEnabled(true);
    moveTween = Tween::Value<float>(0.0f, 1.0f, 1.0f / currentMoveSpeed, [this](float v) {
                    GameObject* eater = flightTarget.Get();
                    if (!eater) {
                        // The eater died on the way: the item stops where it is.
                        moveTween.Kill();
                        return;
                    }
                    const float t = std::clamp(v, 0.0f, 1.0f);
                    const float s = t * t * (3.0f - 2.0f * t);
                    const glm::vec3 to = eater->transform().GetPosition();
                    transform().SetPosition(glm::vec3((1.0f - s) * startPosition.x + s * to.x,
                                                      (1.0f - s) * startPosition.y + s * to.y, 0.0f));
                })
                    .SetEase(Ease::Linear)
                    .SetTarget(*this)
                    .OnComplete([this] {
                        isMoving = false;
                        if (trailRenderer) trailRenderer->SetEnabled(false);
                    });
}

Task<> FoodItem::RepositionCo() {
    co_await Delay(kHideDelay);
    ShowPieces(false);
    SetDrawn(false);
    if (foodType == FoodTypes::NormalFood && GameScene::canSpawnNewFoodFromPickedupFoods) {
        co_await Delay(kRespawnDelay);
        ComeBackAtRandomPlace();
    } else {
        GameObject::Destroy(&gameObject());
    }
}

void FoodItem::RepositionImmediately() {
    ShowPieces(false);
    SetDrawn(false);
    if (foodType == FoodTypes::PlayerFood || !GameScene::canSpawnNewFoodFromPickedupFoods) {
        GameObject::Destroy(&gameObject());
        return;
    }
    ComeBackAtRandomPlace();
}

void FoodItem::ComeBackAtRandomPlace() {
    const glm::vec3 p = GameScene::GetRandomPositionInMap();
    transform().SetPosition(p);
    startPosition = p;
    isMoving = false;
    if (trailRenderer) trailRenderer->SetEnabled(false);
    ShowPieces(true);
    // Back on, the volume meets the visibility box afresh if it lies inside it, which draws it
    // again; outside, it stays undrawn until the box comes by.
    if (myCollider) myCollider->SetEnabled(true);
}

void FoodItem::SetDrawn(bool value) {
    if (shapeRenderer) shapeRenderer->SetEnabled(value);
}

void FoodItem::ShowPieces(bool value) {
    if (trail) trail->SetActive(value);
    if (shape) shape->SetActive(value);
}

void FoodItem::RegisterTemplate(std::string_view name) {
    Templates::Register(name, [](Transform* parent) {
        GameObject* root = GameObject::Create("Food", parent);
        root->tag = "Food";
        root->layer = Layers::NameToLayer("Food");
        auto* volume = root->AddComponent<CircleCollider>();
        volume->radius = kTemplateRadius;

        GameObject* body = GameObject::Create("Body", &root->transform());
        GameObject* picture = GameObject::Create("Shape", &body->transform());
        auto* pictureRenderer = picture->AddComponent<SpriteRenderer>();
        pictureRenderer->sortingOrder = kFoodSortingOrder;
        // Not drawn until the visibility box finds it.
        pictureRenderer->SetEnabled(false);
        GameObject* trailObject = GameObject::Create("Trail", &root->transform());
        auto* trailPicture = trailObject->AddComponent<SpriteRenderer>();
        trailPicture->sortingOrder = kTrailSortingOrder;
        trailPicture->SetEnabled(false);

        auto* item = root->AddComponent<FoodItem>();
        item->foodType = FoodTypes::NormalFood;
        item->bodyParent = body;
        item->shape = picture;
        item->trail = trailObject;
        return root;
    });
}

}  // namespace Zelmora::Game
