#include "game/Scripts/Modals/ProfileModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

Engine::GameObject* ProfileModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<ProfileModal>("ProfileModal", parent, {1000.0f, 700.0f}, "Profile", body);
    WindowLook::CloseButton(*body, *window);
    return &window->gameObject();
}

}  // namespace Zelmora::Game
