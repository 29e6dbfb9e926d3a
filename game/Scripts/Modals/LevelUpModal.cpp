#include "game/Scripts/Modals/LevelUpModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

Engine::GameObject* LevelUpModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<LevelUpModal>("LevelUpModal", parent, {1000.0f, 700.0f}, "Level up", body);
    WindowLook::CloseButton(*body, *window);
    return &window->gameObject();
}

void LevelUpModal::OpenPanel() { OpenModal(); }

}  // namespace Zelmora::Game
