#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteLibrary.h"

#include <algorithm>

namespace Zelmora::Engine {

namespace {
std::vector<SpriteRenderer*>& Listed() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}
}  // namespace

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int sortingOrder) : sortingOrder(sortingOrder) {
    SetSprite(spriteName);
}

SpriteRenderer::~SpriteRenderer() { Unlist(); }

void SpriteRenderer::SetSprite(std::string_view spriteName) {
    name = spriteName;
    sprite = nullptr;
    resolvedIn = nullptr;
}

void SpriteRenderer::SetSprite(const Sprite* direct) {
    name.clear();
    sprite = direct;
    resolvedIn = nullptr;
}

const Sprite* SpriteRenderer::ResolveSprite(const SpriteLibrary& library) {
    if (name.empty()) return sprite;
    // Resolved once per library, so a missing name is reported once, not every frame.
    if (resolvedIn != &library) {
        sprite = &library.FindOrPlaceholder(name);
        resolvedIn = &library;
    }
    return sprite;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::Visible() { return Listed(); }

void SpriteRenderer::OnEnable() {
    if (listed) return;
    Listed().push_back(this);
    listed = true;
}

void SpriteRenderer::OnDisable() { Unlist(); }

void SpriteRenderer::Unlist() {
    if (!listed) return;
    // Keeps the others' order: the order of drawing among equal sorting orders stays the order in
    // which renderers appeared.
    auto& all = Listed();
    all.erase(std::find(all.begin(), all.end(), this));
    listed = false;
}

}  // namespace Zelmora::Engine
