// The building blocks the desktop sandboxes draw their screens with (the ad overlay and the
// purchase window): a canvas over everything else that survives scene changes and dims and blocks
// what lies beneath, a rounded panel, labels and buttons. Follow keeps such a screen on the
// screen exactly while a sandbox says it is wanted.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string_view>

namespace Zelmora::Engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SandboxScreen {
public:
    // Drawn over every screen of the game.
    static constexpr int kSortingOrder = 1000;

    // A root canvas named name, in the scene that survives scene loads, with a full-screen dim
    // that takes every pointer.
    static Engine::GameObject* CreateRoot(std::string_view name);
    static Engine::RectTransform* AddPanel(Engine::Transform& parent, glm::vec2 size);
    // A label across the panel at height y from its centre.
    static Engine::UIText* AddLabel(Engine::Transform& parent, std::string_view name, std::string_view text,
                                    float y, float fontSize);
    static Engine::Button* AddButton(Engine::Transform& parent, std::string_view name, std::string_view label,
                                     glm::vec2 position, uint32_t color);

    // Whenever changed is raised, builds the screen if wanted() holds and it is not there yet, and
    // destroys it when wanted() no longer holds. Ending the subscription also takes it away.
    // Neither is asked once the sandbox that owns changed (sourceLife) is gone.
    static Engine::Subscription Follow(Engine::Event<>& changed, std::weak_ptr<const bool> sourceLife,
                                       std::function<bool()> wanted, std::function<Engine::GameObject*()> build);
};

}  // namespace Zelmora::Game
