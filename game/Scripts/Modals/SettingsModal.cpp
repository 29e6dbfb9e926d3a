#include "game/Scripts/Modals/SettingsModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

Engine::GameObject* SettingsModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<SettingsModal>("SettingsModal", parent, {1000.0f, 700.0f}, "Settings", body);
    WindowLook::CloseButton(*body, *window);
    return &window->gameObject();
}

}  // namespace Zelmora::Game
