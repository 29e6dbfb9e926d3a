/*
 * Plays a panel's pop-in and returns it to its starting look. Awake and OnDisable both reset it
 * through RestartPanel, so StartAnimation can count on the rest pose.
 */
#include "game/Scripts/Panels/BasePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Zelmora::Game {

void BasePanel::Awake() { RestartPanel(); }

void BasePanel::OpenPanel() {
    gameObject().SetActive(true);
    StartAnimation();
}

void BasePanel::StartAnimation() {
    // Opening a panel that is already active skips OnDisable, so a running sequence is stopped
    // here before being replaced.
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    if (canvasGroup) sequence.Append(Engine::UITweens::Fade(*canvasGroup, 1.0f, kOpenSeconds));
    if (panelTransform)
        sequence.Join(Engine::Tween::Scale(*panelTransform, 1.0f, kOpenSeconds)
                          .SetEase(outJump ? Engine::Ease::OutBack : Engine::Ease::InSine));
    sequence.SetTarget(gameObject());
}

void BasePanel::OnDisable() {
    // Killed first, so no tween writes over the pose RestartPanel sets.
    sequence.Kill();
    RestartPanel();
}

void BasePanel::RestartPanel() {
    if (panelTransform) panelTransform->SetLocalScale({kRestScale, kRestScale, 1.0f});
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}

}  // namespace Zelmora::Game
