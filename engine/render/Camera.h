// The scene's camera: a component whose object's position is where it looks, with the
// orthographic size (half the view height in world units) that game code such as the match
// camera widens and narrows. The aspect comes from the screen the frame draws into, which the
// render phase reports through SetScreenSize (headless runs keep the default 1280 x 720).
// Camera::main() is the enabled camera the render phase draws through: the lowest depth, the
// earliest enabled among equals.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Zelmora::Engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Hex(0x1E1E28);
    int depth = 0;

    ~Camera() override;

    // Width over height of the screen.
    float aspect() const;
    // Screen pixels have their origin at the top-left corner, y down, as pointer events do.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The flat view the sprite batch draws through.
    OrthographicCamera View() const;

    static Camera* main();
    static void SetScreenSize(glm::ivec2 pixels);
    static glm::ivec2 ScreenSize();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    bool listed = false;
};

}  // namespace Zelmora::Engine
