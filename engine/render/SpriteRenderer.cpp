/*
 * Turns a sprite name or a directly given sprite into the picture to draw, and keeps the component
 * in the draw list between OnEnable and OnDisable. Both SetSprite overloads just store the choice;
 * ResolveSprite does the library lookup later.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteLibrary.h"

namespace Zelmora::Engine {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int sortingOrder) : sortingOrder(sortingOrder) {
    SetSprite(spriteName);
}

SpriteRenderer::~SpriteRenderer() { drawList.Leave(this); }

void SpriteRenderer::SetSprite(std::string_view spriteName) {
    name = spriteName;
    sprite = nullptr;
    // Forgetting the library makes the next ResolveSprite look up the new name.
    resolvedIn = nullptr;
}

void SpriteRenderer::SetSprite(const Sprite* direct) {
    name.clear();
    sprite = direct;
    resolvedIn = nullptr;
}

const Sprite* SpriteRenderer::ResolveSprite(const SpriteLibrary& library) {
    // An empty name marks a directly given sprite, which may be null.
    if (name.empty()) return sprite;
    // Resolved once per library, so a missing name is reported once, not every frame.
    if (resolvedIn != &library) {
        sprite = &library.FindOrPlaceholder(name);
        resolvedIn = &library;
    }
    return sprite;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::Visible() { return DrawList<SpriteRenderer>::All(); }

void SpriteRenderer::OnEnable() { drawList.Join(this); }

void SpriteRenderer::OnDisable() { drawList.Leave(this); }

}  // namespace Zelmora::Engine
