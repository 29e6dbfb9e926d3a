// The base of every scene's controller (the menu, the match, the shop...). It turns the engine's
// life-cycle into four hooks a screen overrides: ZelmoraAwake when the controller is created,
// ZelmoraLateStart each time a scene finishes loading while the controller lives (its own scene
// once, after every controller of that scene is created; during an additive swap the old scene's
// controller hears the new scene too), ZelmoraStart on its first frame, and ZelmoraDestroy when it
// goes. The hooks do nothing here.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class Scene;
}

namespace Zelmora::Game {

class ZelmoraScene : public Engine::Component {
public:
    // Raised once per loaded scene, before the first Start of its controllers.
    static inline Engine::Event<Engine::Scene*> SceneLoaded;

    virtual void ZelmoraAwake() {}
    virtual void ZelmoraStart() {}
    virtual void ZelmoraLateStart() {}
    virtual void ZelmoraDestroy() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Announces every scene whose controllers woke since the last announcement.
    static void AnnounceLoadedScenes();
    Engine::Subscription sceneLoaded;
};

}  // namespace Zelmora::Game
