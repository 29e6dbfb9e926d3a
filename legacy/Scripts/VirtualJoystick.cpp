/*
 * Turns pointer events into `input` and moves the handle to match. A press is handled as a drag to
 * the same point, so the joystick answers before the finger moves. Each drag measures the pointer
 * against the background, drops a locked axis, then applies the dead zone and the length limit.
 * Snapping happens only when Horizontal or Vertical is read, so `input` itself stays unsnapped. A
 * lift starts a delayed reset whose id is kept in `pendingReset`, which lets the next press cancel
 * it.
 */
#include "legacy/Scripts/VirtualJoystick.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using namespace Engine;

namespace {

constexpr float kNormaliseEpsilon = 0.00001f;
constexpr glm::vec2 kCentre{0.5f, 0.5f};

glm::vec2 Normalised(glm::vec2 v) {
    const float m = glm::length(v);
    return m > kNormaliseEpsilon ? v / m : glm::vec2(0.0f);
}

// Zero would give -1 here; SnapFloat returns early on zero, so it never asks.
float Sign(float v) { return v > 0.0f ? 1.0f : -1.0f; }

}  // namespace

float VirtualJoystick::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }

float VirtualJoystick::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

void VirtualJoystick::Start() {
    baseRect = gameObject().GetComponent<RectTransform>();
    canvas = baseRect ? baseRect->canvas() : gameObject().GetComponentInParent<Canvas>();
    if (!canvas) Log::Error("Virtual Joystick needs a canvas");
    if (background) background->SetPivot(kCentre);
    if (handle) {
        // With anchors and pivot in the middle, an anchored position of zero is the centre and
        // OnDrag can write its offset directly.
        handle->SetAnchors(kCentre, kCentre);
        handle->SetPivot(kCentre);
        handle->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void VirtualJoystick::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    // A new press takes over from a lift that is still waiting to recentre the handle.
    Routines::Stop(pendingReset);
    pendingReset = 0;
    OnDrag(eventData);
}

void VirtualJoystick::OnDrag(PointerEventData& eventData) {
    if (!background || !canvas) return;
    cam = nullptr;
    const glm::vec2 centre = background->LocalToScreen(glm::vec2(0.0f));
    const glm::vec2 radius = background->size() * 0.5f;
    // Converts between canvas units and pixels: with a radius of 100 and a scale of 2, a pointer
    // 100 pixels to the right gives x = 0.5.
    const float scale = canvas->scaleFactor();
    if (radius.x <= 0.0f || radius.y <= 0.0f || scale <= 0.0f) return;
    // Screen pixels grow downwards; the joystick's up is the screen's up.
    input = glm::vec2((eventData.position.x - centre.x) / (radius.x * scale),
                      (centre.y - eventData.position.y) / (radius.y * scale));
    // Must come before the length is taken, or movement along the locked axis would count: locked
    // to Horizontal, (0.6, 3) becomes (0.6, 0) rather than being shortened to about 0.2.
    FormatInput();
    HandleInput(glm::length(input), Normalised(input), radius, cam);
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
}

void VirtualJoystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    Routines::Stop(pendingReset);
    pendingReset = Routines::Start(*this, ResetAfterLift());
}

Task<> VirtualJoystick::ResetAfterLift() {
    co_await Delay(kResetDelay);
    // The routine is about to end, so its id is dropped and a later press has nothing to stop.
    pendingReset = 0;
    ResetHandleState();
}

void VirtualJoystick::ResetHandleState() {
    input = glm::vec2(0.0f);
    if (handle) handle->SetAnchoredPosition(glm::vec2(0.0f));
}

void VirtualJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, Camera* camera) {
    // Values past the dead zone are not rescaled: with a dead zone of 0.2, a length of 0.2 gives
    // zero and 0.3 stays 0.3.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) input = normalised;
    } else {
        input = glm::vec2(0.0f);
    }
}

void VirtualJoystick::FormatInput() {
    if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
    else if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
}

float VirtualJoystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) return value;
    // Locked to one axis there is no diagonal to judge, so the sign alone decides.
    if (axisOptions != AxisOptions::Both) return Sign(value);
    const float length = glm::length(input);
    float angle = 0.0f;
    if (length >= 3e-8f) {
        const float cosine = std::clamp(input.y / length, -1.0f, 1.0f);
        angle = glm::degrees(std::acos(cosine));
    }
    // The angle is measured from straight up: 0 is up, 90 sideways, 180 down. Each axis is silent
    // within 22.5 degrees of the other, which leaves eight directions when both snap. Input (0.9,
    // 0.1) lies at about 84 degrees, so Horizontal gives 1 and Vertical 0; (0.5, 0.5) gives 1 for
    // both.
    switch (snapAxis) {
        case AxisOptions::Horizontal: return (angle < 22.5f || angle > 157.5f) ? 0.0f : Sign(value);
        case AxisOptions::Vertical: return (angle > 67.5f && angle < 112.5f) ? 0.0f : Sign(value);
        default: return value;
    }
}

glm::vec2 VirtualJoystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    if (!baseRect || !background) return glm::vec2(0.0f);
    glm::vec2 local;
    if (!baseRect->ScreenPointToLocalPoint(screenPosition, local)) return glm::vec2(0.0f);
    const glm::vec2 size = baseRect->size();
    // Moves the origin from the base's pivot to the background's anchor: with a width of 400,
    // pivot 0.5 and anchor 0, local x -100 becomes 100.
    return local - background->anchorMax() * size + baseRect->pivot() * size;
}

}  // namespace Zelmora::Game
