// The base of every pop-up window. A window is a template the window manager (ContentManager)
// loads and places on its canvas; the window then animates its body in (OpenModal: a pop from
// nothing past full size and back; OpenPanelModal: a fade and scale for the settings window),
// and closes by fading out, releasing the loaded template and destroying itself. While enabled it
// listens to the manager's ModalCloseRequest, so a tap on the dimmed background closes every
// open window that allows it (interactableBg). Derived windows fill in their content with their
// own SetData and call CloseModal or ForceCloseModal from their buttons.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Zelmora::Engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ContentManager;

class BaseModal : public Engine::Component {
public:
    static constexpr float kPopSeconds = 0.15f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPanelSeconds = 0.3f;
    static constexpr float kCloseFadeSeconds = 0.1f;

    // The window body that scales in and out, and the window's opacity (set by the template).
    Engine::Transform* modalTransform = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    // What a derived window runs on confirmation.
    std::function<void()> onConfirm;
    // Whether CloseModal (a background tap, a close button) may close this window.
    bool interactableBg = true;
    // The opening animation.
    Engine::Sequence sequence;

    void OpenModal();
    void OpenPanelModal();
    virtual void CloseModal();
    // Closes whatever interactableBg says: for a window's own buttons.
    void ForceCloseModal();

    // Fading out and about to go.
    bool IsClosing() const { return closing; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    static ContentManager* Content();

private:
    void Close();

    Engine::Subscription closeRequest;
    Engine::Tween closeFade;
    bool closing = false;
};

}  // namespace Zelmora::Game
