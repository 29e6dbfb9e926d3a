/*
 * Gathers the scene's visible sprites into a batch and draws them as one frame. RenderFrame sets
 * the screen size and clear colour, then queues world sprites and canvas under the view from
 * MainView; the queued sprites are drawn only at the final flush.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteListRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Zelmora::Engine {

int SceneRenderer::SubmitSprites(SpriteBatch& batch, const SpriteLibrary& library) {
    int submitted = 0;
    for (SpriteRenderer* renderer : SpriteRenderer::Visible()) {
        const Sprite* sprite = renderer->ResolveSprite(library);
        if (!sprite) continue;
        const Transform& t = renderer->transform();
        const glm::vec3 position = t.GetPosition();
        const glm::vec3 scale = t.GetLossyScale();
        batch.Draw({sprite, {position.x, position.y}, t.GetEulerAngles().z, {scale.x, scale.y}, renderer->color,
                    renderer->sortingOrder});
        // Counts sprites handed to the batch, even those it then culls; sprite lists are not
        // counted.
        ++submitted;
    }
    for (SpriteListRenderer* list : SpriteListRenderer::Visible()) list->Submit(batch, library);
    return submitted;
}

OrthographicCamera SceneRenderer::MainView() {
    if (const Camera* camera = Camera::main()) return camera->View();
    OrthographicCamera view;
    view.SetViewportSize(Camera::ScreenSize());
    return view;
}

void SceneRenderer::RenderFrame(RenderDevice* device, SpriteBatch& batch, const SpriteLibrary& library,
                                const std::function<void(SpriteBatch&)>& submitCanvas, SpriteBatch::Culling culling) {
    if (device && device->isOpen()) {
        // Must come before MainView, whose fallback view takes its viewport from this size.
        Camera::SetScreenSize(device->DrawableSize());
        const Camera* camera = Camera::main();
        const Color clear = camera ? camera->backgroundColor : Color::Black();
        // A batch that keeps its picture clears only what it draws again.
        if (batch.RetainsPicture()) batch.SetClearColor(clear);
        else device->BeginFrame(clear);
    }
    // Begin precedes submission so Draw can drop off-view world sprites as they arrive; without
    // it, Flush would use a default camera.
    batch.Begin(MainView(), culling);
    SubmitSprites(batch, library);
    if (submitCanvas) submitCanvas(batch);
    // The batch holds sprite pointers until here, then empties itself.
    batch.Flush();
}

}  // namespace Zelmora::Engine
