// Draws one sprite at its object's place: world position, rotation about z and scale come from
// the Transform, the picture from the sprite library by name (or a sprite given directly), tinted
// by `color`, in `sortingOrder` (higher on top). It is drawn while it is enabled on an active
// object, so hiding an object hides its picture. The render phase submits every one of them
// through SceneRenderer.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class SpriteLibrary;

class SpriteRenderer : public Component {
public:
    Color color = Color::White();
    int sortingOrder = 0;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName, int sortingOrder = 0);
    ~SpriteRenderer() override;

    // By name: looked up in the library when first drawn; a missing name logs once and draws the
    // placeholder.
    void SetSprite(std::string_view name);
    // Directly, for sprites that do not come from the library.
    void SetSprite(const Sprite* sprite);
    const std::string& spriteName() const { return name; }
    // The sprite that will be drawn, resolving the name when it has not been yet.
    const Sprite* ResolveSprite(const SpriteLibrary& library);

    // Every sprite renderer now enabled on an active object, in the order they became so.
    static const std::vector<SpriteRenderer*>& Visible();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string name;
    const Sprite* sprite = nullptr;
    const SpriteLibrary* resolvedIn = nullptr;
    DrawList<SpriteRenderer> drawList;
};

}  // namespace Zelmora::Engine
