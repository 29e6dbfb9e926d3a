#include "game/Scripts/Panels/ReviveOffer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Game {

ReviveOffer* ReviveOffer::Build(Engine::Transform& canvas) {
    Engine::RectTransform* root = Engine::RectTransform::Create("ReviveOffer", &canvas);
    root->Stretch();
    auto* panel = root->gameObject().AddComponent<ReviveOffer>();
    panel->canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    panel->panelTransform = &root->transform();
    root->gameObject().SetActive(false);
    return panel;
}

}  // namespace Zelmora::Game
