// The render phase of a frame over the scene: clear to the main camera's background, submit
// every visible SpriteRenderer, let the interface canvas submit its screen sprites, and draw it
// all through the main camera, world first, then the canvas. The application's frame function
// calls RenderFrame once, after late update; a screenshot may be taken before it presents.
#pragma once

#include "engine/render/OrthographicCamera.h"
#include "engine/render/SpriteBatch.h"

#include <functional>

namespace Zelmora::Engine {

class RenderDevice;
class SpriteLibrary;

class SceneRenderer {
public:
    // Submits every visible sprite renderer (answering how many), then every sprite list.
    static int SubmitSprites(SpriteBatch& batch, const SpriteLibrary& library);
    // The main camera's view, or a view of the origin when the scene has no camera.
    static OrthographicCamera MainView();
    // Without a device (headless with no renderer) it culls and counts but draws nothing.
    static void RenderFrame(RenderDevice* device, SpriteBatch& batch, const SpriteLibrary& library,
                            const std::function<void(SpriteBatch&)>& submitCanvas = {},
                            SpriteBatch::Culling culling = SpriteBatch::Culling::VisibleOnly);
};

}  // namespace Zelmora::Engine
