// A component that draws many sprites of its own at once from data it keeps, in place of one
// SpriteRenderer (and one object) per sprite: a worm's body of two hundred segments is one. The
// render phase calls Submit on every one enabled on an active object, after the sprite renderers,
// in the order they became so; each submits through the batch, which culls and sorts them with
// everything else by their draw order.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Zelmora::Engine {

class SpriteBatch;
class SpriteLibrary;

class SpriteListRenderer : public Component {
public:
    ~SpriteListRenderer() override;

    virtual void Submit(SpriteBatch& batch, const SpriteLibrary& library) = 0;

    static const std::vector<SpriteListRenderer*>& Visible();

    void OnEnable() override;
    void OnDisable() override;

private:
    DrawList<SpriteListRenderer> drawList;
};

}  // namespace Zelmora::Engine
