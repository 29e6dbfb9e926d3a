/*
 * Covers the screen with a tweened curtain and uncovers it again, using an interface tree that is
 * built once in code. Build leaves the panel switched off. StartAnimation switches it on, plays
 * the covering sequence and then calls its callback; ReverseAnimation opens the curtains and ends
 * in Complete, which switches the panel off. Both directions share one sequence handle, so
 * starting either kills the one still running. The spinner's turn is a tween of its own beside the
 * sequence, because it has no end.
 */
#include "game/Scripts/GameLoop/ModernTransitionPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ZelmoraManager.h"

#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
constexpr Color kCurtainColor = Color::Hex(0x1A2160);
constexpr Color kCurtainEdgeColor = Color::Hex(0xFF9F1C);
constexpr Color kWaveColor = Color::Hex(0x3B4BB8);

// A curtain as wide as the screen and a little over half its height, hanging from (top) or
// standing on (bottom) the screen's edge, with a bright hem on its free edge. Both grow to a
// scale of 1: mirrored geometry (a scale of -1) breaks the software renderer, so the bottom one
// stands on its own edge instead of being a flipped copy of the top one.
RectTransform* Curtain(std::string_view name, Engine::Transform& parent, bool top) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    // The anchors span the parent's width, so a size delta of 0 in x means full width. The pivot
    // lies on the same edge, so scaling in y grows the curtain from there. At the reference height
    // of 1080 each curtain needs 540 to reach the middle; 600 makes the two overlap by 120 when
    // closed.
    rect->SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
    rect->SetPivot({0.5f, top ? 1.0f : 0.0f});
    rect->SetSizeDelta({0.0f, 600.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* face = rect->gameObject().AddComponent<Engine::UIImage>();
    face->color = kCurtainColor;
    RectTransform* hem = RectTransform::Create("Hem", &rect->transform());
    hem->SetAnchors({0.0f, top ? 0.0f : 1.0f}, {1.0f, top ? 0.0f : 1.0f});
    hem->SetPivot({0.5f, top ? 0.0f : 1.0f});
    hem->SetSizeDelta({0.0f, 14.0f});
    hem->gameObject().AddComponent<Engine::UIImage>()->color = kCurtainEdgeColor;
    // Starts open: at a y scale of 0 the curtain and its hem have no height.
    rect->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    return rect;
}
}  // namespace

ModernTransitionPanel* ModernTransitionPanel::Build() {
    Engine::Canvas* canvas = Engine::Canvas::Create(kCanvasName, {1920.0f, 1080.0f}, 0.5f);
    canvas->sortingOrder = kCanvasSortingOrder;
    Engine::SceneManager::DontDestroyOnLoad(&canvas->gameObject());
    auto* self = canvas->gameObject().AddComponent<ModernTransitionPanel>();

    RectTransform* panel = RectTransform::Create("Panel", &canvas->transform());
    panel->Stretch();
    // Only this child is switched on and off. The component sits on the canvas object above it,
    // which stays active.
    self->panel = &panel->gameObject();

    self->topGradient = Curtain("TopGradient", panel->transform(), true);
    self->bottomGradient = Curtain("BottomGradient", panel->transform(), false);

    // The circle swells over the closed curtains.
    RectTransform* wave = RectTransform::Create("Wave", &panel->transform());
    // At kWaveScale the 100-unit circle is 2500 units across, more than the diagonal of the 1920
    // by 1080 reference screen (about 2203), so it reaches the corners.
    wave->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    auto* waveImage = wave->gameObject().AddComponent<Engine::UIImage>();
    waveImage->SetSprite(Engine::UISprites::kCircle);
    waveImage->color = kWaveColor;
    self->waveImage = wave;

    RectTransform* logo = RectTransform::Create("GameLogo", &panel->transform());
    logo->Place({0.5f, 0.5f}, {0.0f, 60.0f}, {1200.0f, 260.0f});
    auto* logoText = logo->gameObject().AddComponent<Engine::UIText>();
    logoText->SetText("<b>SQUIRMIX</b>");
    logoText->fontSize = 190.0f;
    logoText->color = Color::Hex(0xFFD23F);
    self->gameLogoImage = logoText;

    // The spinner: eight dots round a ring, fading along it, turned as one.
    RectTransform* spinner = RectTransform::Create("LoadingCircle", &panel->transform());
    spinner->Place({0.5f, 0.5f}, {0.0f, -200.0f}, {120.0f, 120.0f});
    self->loadingCircle = spinner->gameObject().AddComponent<Engine::CanvasGroup>();
    for (int i = 0; i < 8; ++i) {
        // The step is a quarter of pi, so eight dots close the ring: dot 2 stands at 90 degrees,
        // at about (0, 48).
        const float angle = static_cast<float>(i) * 0.785398f;
        RectTransform* dot = RectTransform::Create("Dot" + std::to_string(i), &spinner->transform());
        dot->Place({0.5f, 0.5f}, {std::cos(angle) * 48.0f, std::sin(angle) * 48.0f}, {26.0f, 26.0f});
        auto* image = dot->gameObject().AddComponent<Engine::UIImage>();
        image->SetSprite(Engine::UISprites::kCircle);
        // Alpha climbs evenly from 0.25 at dot 0 to 1 at dot 7.
        image->color = Color(1.0f, 1.0f, 1.0f, 0.25f + 0.75f * static_cast<float>(i) / 7.0f);
        image->raycastTarget = false;
    }

    panel->gameObject().SetActive(false);
    return self;
}

bool ModernTransitionPanel::IsCovering() const { return panel && panel->activeSelf(); }

// Restarts the spinner's endless turn and fades it in from its present alpha, which StartAnimation
// has just set to 0. The old turn is killed first, since two relative rotations on one transform
// would work against each other.
void ModernTransitionPanel::DoAlpha() {
    rotation.Kill();
    rotation = Engine::Tween::LocalRotateZ(loadingCircle->transform(), -360.0f, kSpinSeconds)
                   .SetRelative()
                   .SetEase(Engine::Ease::Linear)
                   .SetLoops(-1, Engine::LoopType::Incremental);
    alpha.Kill();
    alpha = Engine::UITweens::Fade(*loadingCircle, 1.0f, kSpinnerFadeSeconds).SetEase(Engine::Ease::InSine);
}

// Puts the wave, logo and spinner back to their hidden start before playing the cover. The
// curtains are not reset: they grow from the scale they have, which is 0 after Build or a finished
// ReverseAnimation.
void ModernTransitionPanel::StartAnimation(std::function<void()> onComplete) {
    panel->SetActive(true);
    waveImage->transform().SetLocalScale(glm::vec3(0.0f));
    gameLogoImage->color.a = 0.0f;
    gameLogoImage->transform().SetLocalScale(glm::vec3(0.0f));
    loadingCircle->alpha = 0.0f;
    DoAlpha();
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Audio) hub->Audio->PlaySound(SoundType::Thud);

    sequence.Kill();
    sequence = Engine::Sequence::Create();
    // Append starts a step after those before it, Join runs beside the last appended one. Curtains
    // take 0.3 s, the wave 0.9 s with the logo's shorter fade and pop inside it, the logo's
    // fade-out 0.25 s and the hold 0.3 s, so the callback comes after 1.75 s. A new step here must
    // also go into kCoverSeconds.
    sequence.Append(Engine::Tween::ScaleY(topGradient->transform(), 1.0f, kCurtainSeconds).SetEase(Engine::Ease::InSine))
        .Join(Engine::Tween::ScaleY(bottomGradient->transform(), kBottomCoveredScale, kCurtainSeconds).SetEase(Engine::Ease::InSine))
        .Append(Engine::Tween::Scale(waveImage->transform(), kWaveScale, kWaveSeconds).SetEase(Engine::Ease::Linear))
        .Join(Engine::UITweens::Fade(*gameLogoImage, 1.0f, kLogoFadeInSeconds).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tween::Scale(gameLogoImage->transform(), 1.0f, kLogoPopSeconds).SetEase(Engine::Ease::OutElastic))
        .Append(Engine::UITweens::Fade(*gameLogoImage, 0.0f, kLogoFadeOutSeconds).SetEase(Engine::Ease::Linear))
        .AppendInterval(kHoldSeconds)
        .AppendCallback([done = std::move(onComplete)] {
            if (done) done();
        });
    sequence.SetEase(Engine::Ease::Linear).SetTarget(*this);
}

void ModernTransitionPanel::ReverseAnimation() {
    loadingCircle->alpha = 0.0f;
    gameLogoImage->transform().SetLocalScale(glm::vec3(0.0f));
    // The circle goes at once, so the opening curtains reveal the arena rather than the circle.
    waveImage->transform().SetLocalScale(glm::vec3(0.0f));
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::Tween::ScaleY(topGradient->transform(), 0.0f, kCurtainSeconds).SetEase(Engine::Ease::InSine))
        .Join(Engine::Tween::ScaleY(bottomGradient->transform(), 0.0f, kCurtainSeconds).SetEase(Engine::Ease::InSine));
    // The handle turns empty once this panel is destroyed, so Complete cannot run on a dead
    // object.
    sequence.SetEase(Engine::Ease::Linear).SetTarget(*this).OnComplete([this, life = Engine::HandleOf(this)] {
        if (life) Complete();
    });
}

// Calls startTheGame, if one is set, while the panel is still on. The rotation loops without end,
// so it has to be killed here.
void ModernTransitionPanel::Complete() {
    if (startTheGame) startTheGame();
    rotation.Kill();
    panel->SetActive(false);
}

void ModernTransitionPanel::OnDestroy() {
    alpha.Complete();
    alpha.Kill();
    rotation.Kill();
    sequence.Kill();
}

}  // namespace Zelmora::Game
