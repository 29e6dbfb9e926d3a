#include "framework/Scripts/Modals/BaseModal.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/ContentManager.h"

namespace Zelmora::Game {

ContentManager* BaseModal::Content() { return ContentManager::Current(); }

void BaseModal::OnEnable() {
    if (ContentManager* content = Content())
        closeRequest = content->ModalCloseRequest.Subscribe([this] { CloseModal(); });
}

void BaseModal::OnDisable() {
    if (sequence.IsActive()) sequence.Complete();
    closeRequest.Cancel();
}

void BaseModal::OpenModal() {
    if (sequence.IsActive()) sequence.Complete();
    if (ContentManager* content = Content()) content->IsModalOpened = true;
    if (!modalTransform) return;
    modalTransform->SetLocalScale(glm::vec3(0.0f));
    // Windows are interface, not arena: their animations run in real time, untouched by the
    // end-of-match slow motion.
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::Tween::Scale(*modalTransform, kPopScale, kPopSeconds))
        .Append(Engine::Tween::Scale(*modalTransform, 1.0f, kSettleSeconds))
        .SetEase(Engine::Ease::Linear)
        .SetRealTime()
        .SetTarget(gameObject());
}

void BaseModal::OpenPanelModal() {
    if (sequence.IsActive()) sequence.Complete();
    sequence = Engine::Sequence::Create();
    if (canvasGroup) sequence.Append(Engine::UITweens::Fade(*canvasGroup, 1.0f, kPanelSeconds));
    if (modalTransform) sequence.Join(Engine::Tween::Scale(*modalTransform, 1.0f, kPanelSeconds));
    sequence.SetEase(Engine::Ease::Linear).SetRealTime().SetTarget(gameObject());
}

void BaseModal::CloseModal() {
    if (!interactableBg) return;
    Close();
}

void BaseModal::ForceCloseModal() { Close(); }

void BaseModal::Close() {
    // A second close while the first fades (a background tap and a button in the same moment)
    // must not release a template a newer window has loaded meanwhile, nor destroy twice.
    if (closing) return;
    closing = true;
    ContentManager* content = Content();
    if (content) {
        content->IsModalOpened = false;
        content->EnableDimmedObject(false, false);
    }
    onConfirm = nullptr;
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
    // No button of a window on its way out may act again.
    canvasGroup->interactable = false;
    closeFade = Engine::UITweens::Fade(*canvasGroup, 0.0f, kCloseFadeSeconds)
                    .SetEase(Engine::Ease::OutSine)
                    .SetRealTime()
                    .OnComplete([this] {
                        if (modalTransform) modalTransform->SetLocalScale(glm::vec3(0.0f));
                        if (ContentManager* manager = Content()) manager->ReleaseModal();
                        Engine::GameObject::Destroy(&gameObject());
                    });
}

}  // namespace Zelmora::Game
