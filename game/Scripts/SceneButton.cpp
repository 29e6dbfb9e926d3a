/*
 * Turns a click on the object's button into a scene change; without a Button component nothing is
 * subscribed.
 */
#include "game/Scripts/SceneButton.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/SceneController.h"

namespace Zelmora::Game {

void SceneButton::Awake() {
    if (auto* button = gameObject().GetComponent<Engine::Button>()) Listen(button->onClick, [this] { LoadScene(); });
}

void SceneButton::LoadScene() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
    // Completing comes before killing: tweens killed first would have no end values left to reach.
    Engine::TweenManager::CompleteAll();
    Engine::TweenManager::KillAll();
    if (hub && hub->Scene) hub->Scene->LoadScene(sceneToLoad);
}

}  // namespace Zelmora::Game
