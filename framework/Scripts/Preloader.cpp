#include "framework/Scripts/Preloader.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Modals/WindowLook.h"

#include <fmt/format.h>

#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
Engine::UIImage* RoundedImage(RectTransform& rect, Color color, float corner) {
    auto* image = rect.gameObject().AddComponent<Engine::UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, corner);
    image->color = color;
    image->raycastTarget = false;
    return image;
}
}  // namespace

Preloader* Preloader::Build(Engine::Transform& parent) {
    // The component sits on an always-active holder so it wakes (and claims Ref) while the bar
    // itself is still hidden.
    RectTransform* holder = RectTransform::Create("Preloader", &parent);
    holder->Stretch();
    auto* preloader = holder->gameObject().AddComponent<Preloader>();
    RectTransform* group = RectTransform::Create("LoadingBar", &holder->transform());
    group->Place({0.5f, 0.0f}, {0.0f, 150.0f}, {1000.0f, 170.0f});
    preloader->loadingBar = group->gameObject().AddComponent<Engine::CanvasGroup>();

    // The track: a dark outlined groove; the fill inside it is a bright green with a shine.
    RectTransform* track = RectTransform::Create("Slider", &group->transform());
    track->Place({0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 70.0f});
    RoundedImage(*track, WindowLook::kOutlineColor, 0.9f);
    RectTransform* groove = RectTransform::Create("Groove", &track->transform());
    groove->Stretch({8.0f, 8.0f}, {8.0f, 8.0f});
    RoundedImage(*groove, Color::Hex(0x0B1040), 0.7f);
    RectTransform* area = RectTransform::Create("FillArea", &groove->transform());
    area->Stretch({4.0f, 4.0f}, {4.0f, 4.0f});
    RectTransform* fill = RectTransform::Create("Fill", &area->transform());
    fill->SetSizeDelta({0.0f, 0.0f});  // exactly the span the slider's anchors give it
    RoundedImage(*fill, Color::Hex(0x3DD15F), 0.6f);
    RectTransform* shine = RectTransform::Create("Shine", &fill->transform());
    shine->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    shine->SetSizeDelta({-16.0f, -6.0f});
    RoundedImage(*shine, Color(1.0f, 1.0f, 1.0f, 0.3f), 0.4f);
    auto* slider = track->gameObject().AddComponent<Engine::Slider>();
    slider->interactable = false;
    slider->SetRange(0.0f, 100.0f);
    slider->SetFillRect(fill);
    slider->SetValue(0.0f, false);
    preloader->sliderLoadingBar = slider;

    preloader->textLoadingBar = WindowLook::Label(group->transform(), "Text", "0%", 54.0f, {0.0f, -30.0f}, {400.0f, 80.0f});
    // The percentage reads what the fill shows, frame by frame as it moves, never the target
    // the fill is still on its way to.
    preloader->Listen(slider->onValueChanged, [preloader](float value) { preloader->ShowPercent(value); });

    preloader->loadingBar->alpha = 0.0f;
    group->gameObject().SetActive(false);
    return preloader;
}

void Preloader::Awake() { Ref = this; }

void Preloader::OnDestroy() {
    if (Ref == this) Ref = nullptr;
}

void Preloader::EnableLoadingBar() {
    if (!loadingBar) return;
    loadingBar->gameObject().SetActive(true);
    fade.Kill();
    fade = Engine::UITweens::Fade(*loadingBar, 1.0f, kFadeInSeconds).SetEase(Engine::Ease::InSine);
}

void Preloader::SetProcess(float newValue) {
    // The fill and the percentage change together: the steps arrive a few frames apart, so a fill
    // easing after its label would show 30 % over a bar that is still nearly empty.
    if (sliderLoadingBar) sliderLoadingBar->SetValue(newValue);
    else ShowPercent(newValue);
}

void Preloader::ShowPercent(float value) {
    if (textLoadingBar) textLoadingBar->SetText(fmt::format("{}%", static_cast<int>(std::lround(value))));
}

}  // namespace Zelmora::Game
