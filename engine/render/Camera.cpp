/*
 * Keeps the list of enabled cameras and the one screen size they share, and builds from a camera's
 * transform and size the flat view that both point conversions go through. Enabling joins the
 * list; disabling and destruction leave it through Unlist, whose flag makes the second of the two
 * do nothing.
 */
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace Zelmora::Engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
glm::ivec2 screenSize{1280, 720};
}  // namespace

Camera::~Camera() { Unlist(); }

void Camera::OnEnable() {
    if (listed) return;
    Enabled().push_back(this);
    listed = true;
}

void Camera::OnDisable() { Unlist(); }

void Camera::Unlist() {
    if (!listed) return;
    std::erase(Enabled(), this);
    listed = false;
}

Camera* Camera::main() {
    Camera* best = nullptr;
    // Null when no camera is enabled. The strict comparison keeps the earlier of equals: depths 1,
    // 0, 0 give the second.
    for (Camera* c : Enabled())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

// At least one pixel each way, so aspect() cannot divide by zero.
void Camera::SetScreenSize(glm::ivec2 pixels) { screenSize = glm::max(pixels, glm::ivec2(1)); }

glm::ivec2 Camera::ScreenSize() { return screenSize; }

float Camera::aspect() const { return static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y); }

OrthographicCamera Camera::View() const {
    OrthographicCamera view;
    const glm::vec3 p = transform().GetPosition();
    view.position = {p.x, p.y};
    view.orthographicSize = orthographicSize;
    view.SetViewportSize(screenSize);
    return view;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec2 world = View().ScreenToWorld({screen.x, screen.y});
    // Depth counts from the camera: at z -10, a screen z of 10 lands on world z 0.
    return {world.x, world.y, screen.z + transform().GetPosition().z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec2 screen = View().WorldToScreen({world.x, world.y});
    return {screen.x, screen.y, world.z - transform().GetPosition().z};
}

}  // namespace Zelmora::Engine
