// The notice that the player's progress cannot be saved this run: the disk is full, the game's
// folder may not be written to, or the saved progress could not be opened. The game runs on
// without saving; the notice says why and what brings saving back. It shows once a run, when
// the start-up finds the problem or a save first fails.
#pragma once

#include "engine/platform/CloudKeyValueStore.h"
#include "framework/Scripts/Modals/BaseModal.h"

#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SaveProblemModal : public BaseModal {
public:
    Engine::UIText* descriptionText = nullptr;

    // The template, registered by the window manager.
    static Engine::GameObject* Build(Engine::Transform* parent);
    // The text key that explains the problem.
    static std::string_view DescriptionKey(Engine::StoreWriteProblem problem);

    void SetData(Engine::StoreWriteProblem problem);
};

}  // namespace Zelmora::Game
