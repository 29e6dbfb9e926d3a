/*
 * Keeps a shadow text in step with the label it belongs to.
 */
#include "framework/Scripts/Modals/TextShadow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIText.h"

namespace Zelmora::Game {

void TextShadow::Follow() {
    auto* own = gameObject().GetComponent<Engine::UIText>();
    if (!own) return;
    Engine::UIText* source = label.Get();
    const bool shown = source && source->isActiveAndEnabled() && source->color.a > 0.0f;
    // Only the alpha is cleared; nothing is disabled, so a later call can bring the shadow back
    // once the label shows again.
    if (!shown) {
        own->color.a = 0.0f;
        return;
    }
    if (own->text() != source->text()) own->SetText(source->text());
    own->fontSize = source->fontSize;
    own->minFontSize = source->minFontSize;
    own->autoSize = source->autoSize;
    own->wordWrapping = source->wordWrapping;
    own->richText = source->richText;
    own->lineSpacing = source->lineSpacing;
    own->horizontalAlignment = source->horizontalAlignment;
    own->verticalAlignment = source->verticalAlignment;
    // The shadow fades with its label: opacity 0.55 under a half-transparent label gives 0.275.
    // Its own red, green and blue stay as they were.
    own->color.a = opacity * source->color.a;
}

}  // namespace Zelmora::Game
