/*
 * Builds the elimination banner once, hidden, and replays one scale animation on it for each kill.
 * The component sits on the holder object, which stays active, while the banner below it is
 * switched on and off. The running sequence is shared between the calls: a new announcement ends
 * the old one first, and destruction kills it because its completion callback uses this component.
 */
#include "game/Scripts/KillAnnouncer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"

namespace Zelmora::Game {

using Engine::RectTransform;

namespace {
constexpr glm::vec2 kBannerSize{620.0f, 120.0f};
}  // namespace

KillAnnouncer* KillAnnouncer::Build(Engine::Transform& canvas) {
    RectTransform* holder = RectTransform::Create("KillAnnouncer", &canvas);
    holder->Place({0.5f, 1.0f}, {0.0f, -250.0f}, kBannerSize);
    RectTransform* banner = RectTransform::Create("Banner", &holder->transform());
    banner->Stretch();
    Engine::Transform& b = banner->transform();
    // The windows' ribbon: an outlined orange band with the skull of the kills board and the text.
    auto* rim = banner->gameObject().AddComponent<Engine::UIImage>();
    rim->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    rim->color = WindowLook::kOutlineColor;
    // Neither image takes pointer input, so the banner does not block the controls beneath it
    // while it shows.
    rim->raycastTarget = false;
    RectTransform* band = RectTransform::Create("Band", &b);
    // The inset of 7 units on each side leaves the rim's colour visible around the band as its
    // outline.
    band->Stretch(glm::vec2(7.0f), glm::vec2(7.0f));
    auto* fill = band->gameObject().AddComponent<Engine::UIImage>();
    fill->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    fill->color = WindowLook::kRibbonColor;
    fill->raycastTarget = false;
    static const GameConfig defaults;
    const GameConfig& config = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
    WindowLook::Picture(b, "Skull", {-230.0f, 0.0f}, glm::vec2(92.0f))->SetSprite(ArtNames::LeaderboardIcon(config, LeaderboardType::KillsRanked));
    WindowLook::Label(b, "Text", ModalTexts::Get("KillBanner"), 62.0f, {40.0f, 2.0f}, {480.0f, 100.0f});

    auto* announcer = holder->gameObject().AddComponent<KillAnnouncer>();
    announcer->banner = &banner->gameObject();
    banner->gameObject().SetActive(false);
    return announcer;
}

void KillAnnouncer::PlayElimination() {
    // Two live sequences would drive the same scale, and the older one's completion would hide the
    // banner in the middle of the new announcement.
    if (sequence.IsActive()) sequence.Kill(true);
    // Counted before the banner check, so the count and the sound do not depend on there being a
    // banner.
    ++played;
    if (banner) {
        banner->SetActive(true);
        Engine::Transform& t = banner->transform();
        // Starts from nothing in x and y. The two bounces take 0.1 + 0.1 + 0.1 + 0.15 = 0.45
        // seconds, the hold 0.5 and the shrinking 0.35, 1.3 seconds in all.
        t.SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
        sequence = Engine::Sequence::Create();
        sequence.Append(Engine::Tween::Scale(t, 1.1f, 0.1f))
            .Append(Engine::Tween::Scale(t, 1.0f, 0.1f))
            .Append(Engine::Tween::Scale(t, 1.1f, 0.1f))
            .Append(Engine::Tween::Scale(t, 1.0f, 0.15f))
            .AppendInterval(0.5f)
            .Append(Engine::Tween::Scale(t, 0.0f, 0.35f))
            .OnComplete([this] {
                if (banner) banner->SetActive(false);
            });
        sequence.SetTarget(*this);
    }
    if (ZelmoraManager::Ref && ZelmoraManager::Ref->Audio) ZelmoraManager::Ref->Audio->PlaySound(SoundType::EliminationSound);
}

bool KillAnnouncer::IsShowing() const { return banner && banner->activeSelf() && sequence.IsActive(); }

void KillAnnouncer::OnDestroy() { sequence.Kill(); }

}  // namespace Zelmora::Game
