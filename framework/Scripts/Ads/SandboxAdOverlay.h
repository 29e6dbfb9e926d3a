// The screen of a sandbox ad on the desktop: a full-screen dim with a panel that says "Sandbox
// ad", what is playing, the seconds left, and a close button. It stands where a phone would play
// a video. The player may close it at any time; a rewarded video closed before its countdown ran
// out earns nothing, and the countdown line says so. The monetisation service puts it up with
// Follow when it runs on the desktop sandbox; headless flows tap "SandboxAd/Panel/CloseButton".
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Zelmora::Engine {
class AdsSandboxSdk;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SandboxAdOverlay : public Engine::Component {
public:
    static constexpr const char* kRootName = "SandboxAd";

    // Shows the overlay whenever the sandbox puts an ad on the screen, for as long as the
    // subscription lives.
    static Engine::Subscription Follow(Engine::AdsSandboxSdk& sdk);

    // The countdown line for the ad on the screen.
    static std::string CountdownText(const Engine::AdsSandboxSdk& sdk);

    void Update() override;

private:
    static Engine::GameObject* Build(Engine::AdsSandboxSdk& sdk);

    Engine::AdsSandboxSdk* sdk = nullptr;
    std::weak_ptr<const bool> sdkLife;
    Engine::UIText* countdown = nullptr;
};

}  // namespace Zelmora::Game
