/*
 * Builds the common parts of the sandbox screens and ties a screen's life to an event. A caller
 * makes a root with CreateRoot, puts a panel under it and fills that with labels and buttons.
 * Follow runs such a builder on demand and remembers the result through a handle shared by its
 * event handler and the returned subscription, so at most one screen per subscription stands at a
 * time.
 */
#include "framework/Scripts/Ads/SandboxScreen.h"

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"

#include <memory>

namespace Zelmora::Game {

using namespace Engine;

GameObject* SandboxScreen::CreateRoot(std::string_view name) {
    Canvas* canvas = Canvas::Create(name, {1920.0f, 1080.0f}, 0.5f);
    canvas->sortingOrder = kSortingOrder;
    SceneManager::DontDestroyOnLoad(&canvas->gameObject());
    RectTransform* dim = RectTransform::Create("Dim", &canvas->transform());
    dim->Stretch();
    auto* image = dim->gameObject().AddComponent<UIImage>();
    image->color = Color::Hex(0x05070D, 0.86f);
    return &canvas->gameObject();
}

RectTransform* SandboxScreen::AddPanel(Transform& parent, glm::vec2 size) {
    RectTransform* panel = RectTransform::Create("Panel", &parent);
    panel->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    auto* image = panel->gameObject().AddComponent<UIImage>();
    image->SetSliced(UISprites::kRoundedPanel, UISprites::kRoundedPanelBorder, 1.0f);
    image->color = Color::Hex(0x1B2440);
    return panel;
}

UIText* SandboxScreen::AddLabel(Transform& parent, std::string_view name, std::string_view text, float y, float fontSize) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    // Anchored to both sides of the parent, so the width delta of -60 is a margin: on a panel 1000
    // wide the label is 940 wide. The height follows the font, 64 for a size of 40.
    rect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect->SetSizeDelta({-60.0f, fontSize * 1.6f});
    rect->SetAnchoredPosition({0.0f, y});
    auto* label = rect->gameObject().AddComponent<UIText>();
    label->fontSize = fontSize;
    label->SetText(text);
    return label;
}

Button* SandboxScreen::AddButton(Transform& parent, std::string_view name, std::string_view label, glm::vec2 position,
                                 uint32_t color) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, position, {300.0f, 110.0f});
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->SetSliced(UISprites::kRoundedPanel, UISprites::kRoundedPanelBorder, 0.75f);
    image->color = Color::Hex(color);
    auto* button = rect->gameObject().AddComponent<Button>();
    button->pressedScale = 0.95f;
    AddLabel(rect->transform(), "Label", label, 0.0f, 44.0f);
    return button;
}

// Follow makes no first check itself, so a screen that is already wanted waits for the next time
// changed is raised.
Subscription SandboxScreen::Follow(Event<>& changed, std::weak_ptr<const bool> sourceLife, std::function<bool()> wanted,
                                   std::function<GameObject*()> build) {
    auto shown = std::make_shared<Handle<GameObject>>();
    auto sync = std::make_shared<Subscription>(changed.Subscribe([shown, sourceLife, wanted, build] {
        // The life test comes first because wanted usually reads the source through a raw pointer;
        // a source that has gone counts as not wanted.
        const bool want = !sourceLife.expired() && wanted();
        if (want && !*shown) {
            // A builder that returns null leaves the handle empty, so the next event tries again.
            GameObject* root = build();
            *shown = root ? root->GetHandle() : Handle<GameObject>();
        } else if (!want && *shown) {
            GameObject::Destroy(shown->Get());
            shown->Reset();
        }
    }));
    // The handler is cancelled before the screen is destroyed, so no later event can build it
    // again.
    return Subscription([shown, sync] {
        sync->Cancel();
        if (*shown) GameObject::Destroy(shown->Get());
    });
}

}  // namespace Zelmora::Game
