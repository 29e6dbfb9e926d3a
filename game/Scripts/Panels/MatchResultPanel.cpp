#include "game/Scripts/Panels/MatchResultPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Game {

MatchResultPanel* MatchResultPanel::Build(Engine::Transform& canvas) {
    Engine::RectTransform* root = Engine::RectTransform::Create("MatchResultPanel", &canvas);
    root->Stretch();
    auto* panel = root->gameObject().AddComponent<MatchResultPanel>();
    panel->canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    panel->panelTransform = &root->transform();
    root->gameObject().SetActive(false);
    return panel;
}

void MatchResultPanel::OpenMatchResult(MatchStats) { OpenPanel(); }

}  // namespace Zelmora::Game
