/*
 * Joins the shared draw list when enabled and leaves it when disabled or destroyed; Visible hands
 * that list to callers.
 */
#include "engine/render/SpriteListRenderer.h"

namespace Zelmora::Engine {

SpriteListRenderer::~SpriteListRenderer() { drawList.Leave(this); }

const std::vector<SpriteListRenderer*>& SpriteListRenderer::Visible() { return DrawList<SpriteListRenderer>::All(); }

void SpriteListRenderer::OnEnable() { drawList.Join(this); }

void SpriteListRenderer::OnDisable() { drawList.Leave(this); }

}  // namespace Zelmora::Engine
