#include "game/Scripts/Scenes/ScreenLook.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/SceneButton.h"
#include "game/Scripts/Animations/LogoAnimation.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

Engine::Canvas* ScreenLook::MakeCanvas(std::string_view name) {
    Engine::Canvas* canvas = Engine::Canvas::Create(name, {1920.0f, 1080.0f}, 0.5f);
    if (!Engine::EventSystem::current) {
        Engine::EventSystem* events = Engine::EventSystem::Create();
        Engine::SceneManager::DontDestroyOnLoad(&events->gameObject());
    }
    return canvas;
}

void ScreenLook::Backdrop(Engine::Transform& canvas) {
    // A lighter pool in the middle and scattered coloured lights, like food glowing in the dark.
    // The pool is a translucent circle over the dark colour, nearly the screen's size; drawn as
    // such it would shade a whole screen of pixels again. So the backdrop is the pool's inside
    // colour (one colour over the screen, which the renderer clears to) and the dark colour is
    // drawn only around the pool: the circle's opposite over the pool's square, whose clear middle
    // costs nothing, and plain strips beyond the square out past any screen's edge. The pixels
    // are the pool's: its edge blends the dark colour over the inside at what the circle leaves.
    const Color dark = Color::Hex(0x141B5C);
    const Color::Rgba8 under = dark.ToBytes(), over = Color::Hex(0x2B3BA8).ToBytes();
    // The pool's inside as the renderer blends it: in bytes, each of the two terms rounded apart.
    const int alpha = Color::ToByte(0.55f);
    const auto blend = [alpha](uint8_t below, uint8_t above) {
        return static_cast<uint8_t>(std::lround(above * alpha / 255.0) + std::lround(below * (255 - alpha) / 255.0));
    };
    RectTransform* back = RectTransform::Create("Backdrop", &canvas);
    back->Stretch();
    auto* base = back->gameObject().AddComponent<Engine::UIImage>();
    base->color = Color::Bytes(blend(under.r, over.r), blend(under.g, over.g), blend(under.b, over.b));
    base->raycastTarget = false;
    constexpr float kPool = 1900.0f;
    RectTransform* pool = RectTransform::Create("Glow", &back->transform());
    pool->Place({0.5f, 0.5f}, {0.0f, 40.0f}, {kPool, kPool});
    auto* glow = pool->gameObject().AddComponent<Engine::UIImage>();
    glow->SetSprite(Engine::UISprites::kCircleHole);
    glow->color = dark;
    glow->raycastTarget = false;
    // Far enough to pass the edge of the widest or tallest screen the canvas is laid out for.
    constexpr float kBeyond = 4000.0f;
    struct Strip {
        const char* name;
        glm::vec2 anchor, size, pivot;
    };
    const Strip strips[] = {{"Above", {0.5f, 1.0f}, {kPool + 2.0f * kBeyond, kBeyond}, {0.5f, 0.0f}},
                            {"Below", {0.5f, 0.0f}, {kPool + 2.0f * kBeyond, kBeyond}, {0.5f, 1.0f}},
                            {"Left", {0.0f, 0.5f}, {kBeyond, kPool}, {1.0f, 0.5f}},
                            {"Right", {1.0f, 0.5f}, {kBeyond, kPool}, {0.0f, 0.5f}}};
    for (const Strip& strip : strips) {
        RectTransform* side = RectTransform::Create(strip.name, &pool->transform());
        side->Place(strip.anchor, {0.0f, 0.0f}, strip.size, strip.pivot);
        auto* image = side->gameObject().AddComponent<Engine::UIImage>();
        image->color = dark;
        image->raycastTarget = false;
    }
    struct Light {
        glm::vec2 anchor;
        float size;
        uint32_t rgb;
    };
    const Light lights[] = {{{0.08f, 0.22f}, 60.0f, 0xFF5A5F}, {{0.17f, 0.72f}, 38.0f, 0xFFC83A},
                            {{0.13f, 0.46f}, 44.0f, 0x3DD15F}, {{0.85f, 0.50f}, 54.0f, 0x38A8FF},
                            {{0.86f, 0.70f}, 40.0f, 0xA66BFF}, {{0.93f, 0.30f}, 34.0f, 0xFFC83A},
                            {{0.60f, 0.86f}, 30.0f, 0x3DD15F}, {{0.40f, 0.80f}, 26.0f, 0xFF5A5F}};
    int i = 0;
    for (const Light& light : lights) {
        RectTransform* halo = RectTransform::Create("Light" + std::to_string(i++), &back->transform());
        halo->Place(light.anchor, {0.0f, 0.0f}, glm::vec2(light.size * 2.6f));
        auto* haloImage = halo->gameObject().AddComponent<Engine::UIImage>();
        haloImage->SetSprite(Engine::UISprites::kCircle);
        haloImage->color = Color::Hex(light.rgb, 0.16f);
        haloImage->raycastTarget = false;
        RectTransform* dot = RectTransform::Create("Dot", &halo->transform());
        dot->Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(light.size));
        auto* dotImage = dot->gameObject().AddComponent<Engine::UIImage>();
        dotImage->SetSprite(Engine::UISprites::kCircle);
        dotImage->color = Color::Hex(light.rgb, 0.85f);
        dotImage->raycastTarget = false;
    }
}

Engine::UIText* ScreenLook::Title(Engine::Transform& parent, float y, float fontSize) {
    RectTransform* holder = RectTransform::Create("Title", &parent);
    holder->Place({0.5f, 0.5f}, {0.0f, y}, {1400.0f, fontSize * 1.4f});
    holder->gameObject().AddComponent<LogoAnimation>();
    Engine::UIText* title = WindowLook::Label(holder->transform(), "Label", "<b>SQUIRMIX</b>", fontSize, {0.0f, 0.0f},
                                              {1400.0f, fontSize * 1.4f}, Color::Hex(0xFFD23F));
    title->autoSize = false;
    return title;
}

RectTransform* ScreenLook::Worm(Engine::Transform& parent, const GameConfig& config, int skin, float y, int segments) {
    RectTransform* worm = RectTransform::Create("Worm", &parent);
    worm->Place({0.5f, 0.5f}, {0.0f, y}, {1000.0f, 200.0f});
    if (config.allWorms.empty()) return worm;
    const int bodies = std::max(1, ArtNames::WormBodyCount(config, skin));
    const float spacing = 62.0f;
    const float start = -0.5f * spacing * static_cast<float>(segments);
    // The tail first, so each segment nearer the head draws over the one behind it.
    for (int i = segments - 1; i >= 0; --i) {
        const float x = start + spacing * static_cast<float>(segments - 1 - i);
        const float wave = std::sin(static_cast<float>(i) * 0.55f) * 34.0f;
        RectTransform* part = RectTransform::Create("Segment" + std::to_string(i), &worm->transform());
        part->Place({0.5f, 0.5f}, {x, wave}, glm::vec2(110.0f - static_cast<float>(i) * 1.5f));
        auto* image = part->gameObject().AddComponent<Engine::UIImage>();
        image->SetSprite(ArtNames::WormBody(config, skin, i % bodies, ArtDetail::Screen));
        image->raycastTarget = false;
    }
    RectTransform* head = RectTransform::Create("Head", &worm->transform());
    head->Place({0.5f, 0.5f}, {start + spacing * static_cast<float>(segments) + 10.0f, 0.0f}, {150.0f, 150.0f});
    auto* headImage = head->gameObject().AddComponent<Engine::UIImage>();
    headImage->SetSprite(ArtNames::WormHead(config, skin, ArtDetail::Screen));
    headImage->preserveAspect = true;
    headImage->raycastTarget = false;
    head->transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    return worm;
}

Engine::Slider* ScreenLook::ProgressBar(Engine::Transform& parent, std::string_view name, glm::vec2 position,
                                        glm::vec2 size, Color fill) {
    RectTransform* track = WindowLook::Well(parent, name, position, size);
    track->gameObject().GetComponent<Engine::UIImage>()->color = Color::Hex(0x101646, 0.9f);
    RectTransform* area = RectTransform::Create("Area", &track->transform());
    const float inset = std::min(7.0f, size.y * 0.15f);
    area->Stretch(glm::vec2(inset), glm::vec2(inset));
    RectTransform* bar = RectTransform::Create("Fill", &area->transform());
    bar->Stretch();
    auto* image = bar->gameObject().AddComponent<Engine::UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.5f);
    image->color = fill;
    image->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<Engine::Slider>();
    slider->interactable = false;
    slider->SetFillRect(bar);
    slider->SetValue(0.0f, false);
    return slider;
}

Engine::Button* ScreenLook::BackButton(Engine::Transform& screen) {
    Engine::Button* back = WindowLook::MakeButton(screen, "BackButton", "\u25C0 " + LocalizationManager::GetUIText("BackToMenu"),
                                                  WindowLook::ButtonStyle::Yellow, {0.0f, 0.0f}, {360.0f, 110.0f});
    back->gameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {40.0f, 34.0f}, {360.0f, 110.0f}, {0.0f, 0.0f});
    back->gameObject().AddComponent<SceneButton>()->sceneToLoad = SceneType::ZE_Menu;
    return back;
}

Engine::Selectable* ScreenLook::FocusStop(Engine::RectTransform& row, Engine::UIImage& face) {
    face.raycastTarget = true;
    // No graphic of its own to tint: pressed, disabled or under the mouse the row stays as drawn.
    return row.gameObject().AddComponent<Engine::Selectable>();
}

}  // namespace Zelmora::Game
