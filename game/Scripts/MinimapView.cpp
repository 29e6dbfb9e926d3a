/*
 * Builds the minimap's pictures once and repositions them every frame around the follow's
 * position. All placement goes through ToMap, so the arena picture and the markers slide under a
 * player mark that itself stays at the centre. Marker pictures form a pool that grows on demand
 * and is refilled from the front each frame, with the leftovers switched off.
 */
#include "game/Scripts/MinimapView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArenaPainter.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/MinimapFollow.h"
#include "game/Scripts/MinimapMarker.h"

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIImage;

namespace {

// Falls back to a default-built configuration when no hub exists, so the map can still be built
// and updated without one.
const GameConfig& Catalogue() {
    static const GameConfig defaults;
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
}

// Makes a centred picture that takes no raycasts, so the map's pictures don't catch taps meant for
// what lies beneath. Without a sprite name only the colour is set.
UIImage* Plain(Engine::Transform& parent, const char* name, glm::vec2 size, Color color, const char* sprite = nullptr) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    if (sprite) image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

MinimapView* MinimapView::Build(Engine::Transform& canvas, MinimapFollow& follow) {
    RectTransform* frame = RectTransform::Create("Minimap", &canvas);
    frame->Place({0.0f, 0.0f}, {40.0f, 40.0f}, glm::vec2(kSize + 12.0f), {0.0f, 0.0f});
    auto* rim = frame->gameObject().AddComponent<UIImage>();
    rim->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    rim->color = WindowLook::kOutlineColor.WithAlpha(0.85f);
    rim->raycastTarget = false;

    RectTransform* view = RectTransform::Create("View", &frame->transform());
    view->Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kSize));
    auto* sea = view->gameObject().AddComponent<UIImage>();
    sea->color = Color(0.02f, 0.03f, 0.08f, 0.7f);
    sea->raycastTarget = false;
    view->gameObject().AddComponent<Engine::RectMask>();
    Engine::Transform& v = view->transform();

    // The arena: its floor a little lighter than outside it, framed by the border's colour.
    const GameConfig& c = Catalogue();
    // Pixels per arena unit, the same factor ToMap uses: 280 / (2 * 60) is about 2.33, so a field
    // 120 units wide is drawn 280 across.
    const float scale = kSize / (2.0f * kHalfView);
    const glm::vec2 arenaSize((c.maximumFieldX - c.minimumFieldX) * scale, (c.maximumFieldY - c.minimumFieldY) * scale);
    // The border is 6 larger than the floor in each direction, which leaves a rim of 3 on each
    // side. The floor is its child, so moving the border moves both.
    UIImage* edge = Plain(v, "Border", arenaSize + glm::vec2(6.0f), ArenaPainter::kWallColor.WithAlpha(0.9f));
    Plain(edge->transform(), "Floor", arenaSize, Color(0.16f, 0.36f, 0.22f, 0.9f));

    auto* minimap = frame->gameObject().AddComponent<MinimapView>();
    minimap->follow = &follow;
    minimap->arena = edge->gameObject().GetComponent<RectTransform>();
    // Created after the arena and before the player, which puts the markers between the two in
    // drawing order.
    RectTransform* layer = RectTransform::Create("Markers", &v);
    layer->Stretch();
    minimap->markerLayer = &layer->transform();
    UIImage* you = Plain(v, "Player", glm::vec2(18.0f), Color::White(), Engine::UISprites::kCircle);
    Plain(you->transform(), "Dot", glm::vec2(12.0f), Color::Hex(0x7CFF6B), Engine::UISprites::kCircle);
    minimap->player = you->gameObject().GetComponent<RectTransform>();
    return minimap;
}

// With the follow at x 10, an arena point at x 40 lands 30 * 2.33 = 70 to the right of the map's
// centre. Without a follow the arena's origin is the centre.
glm::vec2 MinimapView::ToMap(glm::vec2 arenaPoint) const {
    const glm::vec2 centre = follow ? glm::vec2(follow->transform().GetPosition()) : glm::vec2(0.0f);
    return (arenaPoint - centre) * (kSize / (2.0f * kHalfView));
}

void MinimapView::LateUpdate() {
    const GameConfig& c = Catalogue();
    // The picture is anchored by its middle, so the midpoint of the field's limits is what gets
    // converted.
    if (arena) arena->SetAnchoredPosition(ToMap({(c.minimumFieldX + c.maximumFieldX) / 2.0f, (c.minimumFieldY + c.maximumFieldY) / 2.0f}));
    markersShown = 0;
    const float half = kSize / 2.0f;
    RectTransform::Placer placer;
    for (const MinimapMarker* marker : MinimapMarker::Shown()) {
        const glm::vec2 at = ToMap(glm::vec2(marker->transform().GetPosition()));
        // The test uses the marker's centre, at most 140 from the middle on either axis. A marker
        // just inside the edge may reach past it, and the view's mask cuts it there.
        if (std::abs(at.x) > half || std::abs(at.y) > half) continue;
        // markersShown is the next free pool index. When it equals the pool's size one picture is
        // added, so the lookup below stays in range.
        if (markersShown == static_cast<int>(markers.size())) {
            UIImage* image = Plain(*markerLayer, "Marker", glm::vec2(marker->size), Color::White());
            image->preserveAspect = true;
            markers.push_back(image);
        }
        UIImage* image = markers[static_cast<size_t>(markersShown++)];
        if (image->spriteName() != marker->sprite) image->SetSprite(marker->sprite);
        image->color = marker->color;
        auto* rect = image->gameObject().GetComponent<RectTransform>();
        // Setting a size resolves the rect's parents twice; it is set only when it changed (the
        // placing below reconciles the rect's place just the same).
        if (rect->sizeDelta() != glm::vec2(marker->size)) rect->SetSizeDelta(glm::vec2(marker->size));
        placer.SetAnchoredPosition(*rect, at);
        if (!image->gameObject().activeSelf()) image->gameObject().SetActive(true);
    }
    // Pictures left from a busier frame are hidden but kept: with five in the pool and three used,
    // indices 3 and 4 go off.
    for (size_t i = static_cast<size_t>(markersShown); i < markers.size(); ++i)
        if (markers[i]->gameObject().activeSelf()) markers[i]->gameObject().SetActive(false);
}

}  // namespace Zelmora::Game
