// A picture on a canvas: a sprite from the art library (by name, or given directly), or plain
// colour when it has none. Simple images stretch over their rectangle (or keep the sprite's
// aspect); sliced images keep their borders at a fixed size and stretch the middle, which is how
// rounded panels and buttons scale to any size; filled images show only fillAmount of
// themselves, horizontally, vertically or radially (progress bars, cooldown dials).
#pragma once

#include "engine/ui/Graphic.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace Zelmora::Engine {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where filling starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: any of the
    // four edge middles.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: the sprite's border in its own pixels (left, bottom, right, top), drawn borderScale
    // canvas units per pixel.
    glm::vec4 border{0.0f};
    float borderScale = 1.0f;

    void SetSprite(std::string_view name);
    void SetSprite(const Sprite* sprite);
    // The sprite drawn, or null for plain colour (a name that is not in the library counts as
    // none and is logged once).
    const Sprite* sprite() const;
    const std::string& spriteName() const { return name; }

    // Sliced with a sprite drawn for this: the library's rounded panel sprites come with their
    // borders, so a panel of any size keeps its corner radius.
    void SetSliced(std::string_view spriteName, glm::vec4 spriteBorder, float scale = 1.0f);

    void Draw(const DrawContext& context) override;

private:
    void DrawSimple(const DrawContext& context, const Sprite& s, Color tint) const;
    void DrawSliced(const DrawContext& context, const Sprite& s, Color tint) const;
    void DrawFilled(const DrawContext& context, const Sprite& s, Color tint) const;
    void DrawRadial(const DrawContext& context, const Sprite& s, Color tint) const;

    std::string name;
    const Sprite* direct = nullptr;
    mutable const Sprite* cached = nullptr;
    mutable int cachedGeneration = -1;
};

}  // namespace Zelmora::Engine
