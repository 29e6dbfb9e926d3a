// An on-screen joystick: a round background with a knob (the handle) inside it. A pointer pressed
// or dragged over it sets `input`, the direction and strength from the background's centre to the
// pointer, at most 1 long, with a dead zone around the centre, optional restriction to one axis
// and optional snapping to -1, 0 or 1. The match uses it through IngameVirtualJoystick, which the
// touch controls drive with the steering finger; the event-driven forms serve a joystick that
// takes its pointers from the interface directly.
#pragma once

#include "engine/task/Task.h"
#include "engine/task/Routines.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class VirtualJoystick : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IDragHandler,
                        public Engine::IPointerUpHandler {
public:
    // How long the handle rests where the finger left it before going back to the centre.
    static constexpr float kResetDelay = 0.1f;

    float handleRange = 1.0f;   // handle travel as a fraction of the background's radius
    float deadZone = 0.0f;      // input magnitudes up to this count as zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Engine::RectTransform* background = nullptr;
    Engine::RectTransform* handle = nullptr;
    Engine::RectTransform* baseRect = nullptr;
    Engine::Canvas* canvas = nullptr;
    // Our canvases draw straight onto the screen, never through a camera, so this stays null;
    // it is kept so HandleInput reads as its callers expect.
    Engine::Camera* cam = nullptr;
    glm::vec2 input{0.0f};

    float Horizontal() const;
    float Vertical() const;
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions value) { axisOptions = value; }

    void Start() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void ResetHandleState();
    // Where a screen point lies in the coordinates the background's anchored position uses;
    // zero when the point cannot be converted.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;

protected:
    virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, Engine::Camera* camera);
    void FormatInput();
    float SnapFloat(float value, AxisOptions snapAxis) const;

private:
    Engine::Task<> ResetAfterLift();

    Engine::Routines::Id pendingReset = 0;
};

}  // namespace Zelmora::Game
