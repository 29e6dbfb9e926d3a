/*
 * Opens the game's windows and runs the canvas and shade behind them. Each Show operation packs
 * its arguments into a setup closure and hands it to Open, which loads the template, places the
 * window under canvasTransform, turns the shade on and only then runs the closure. Loading
 * suspends for a frame, so closures own copies of their data, and a shared alive flag tells
 * resumed code whether the manager still exists. Canvas and shade are held through handles and
 * rebuilt together on demand when either is gone.
 */
#include "framework/Scripts/ContentManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/Modals/SaveProblemModal.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Configs/FoodConfig.h"
#include "game/Scripts/Configs/WormConfig.h"
#include "game/Scripts/Indicators/ArenaIndicators.h"
#include "game/Scripts/Modals/BoosterConfirmationModal.h"
#include "game/Scripts/Modals/DailyLoginModal.h"
#include "game/Scripts/Modals/GlobalConfirmationModal.h"
#include "game/Scripts/Modals/LevelUpModal.h"
#include "game/Scripts/Modals/NoScoreModal.h"
#include "game/Scripts/Modals/NotEnoughCurrenciesModal.h"
#include "game/Scripts/Modals/NotEnoughKeysModal.h"
#include "game/Scripts/Modals/OptionsModal.h"
#include "game/Scripts/Modals/PauseModal.h"
#include "game/Scripts/Modals/ProfileModal.h"
#include "game/Scripts/Modals/QuitModal.h"
#include "game/Scripts/Modals/RewardConfirmModal.h"
#include "game/Scripts/Modals/RoyalWormModal.h"
#include "game/Scripts/Modals/SettingsModal.h"
#include "game/Scripts/Modals/WheelConfirmationModal.h"
#include "game/Scripts/Modals/SkinConfirmationModal.h"

namespace Zelmora::Game {

using Engine::Log;

// The latest manager wins: making a second one redirects Current() to it while the first still
// lives.
ContentManager::ContentManager() { current = this; }

// Clearing the shared flag tells coroutines still waiting on a load that the manager is gone. They
// hold their own copy of the pointer, so they can read it after this object is destroyed and leave
// without touching its members.
ContentManager::~ContentManager() {
    *alive = false;
    dimmerFade.Kill();
    dimmerGuard.Kill();
    // A newer manager may have taken over already, and destroying the older one must not
    // unregister it.
    if (current == this) current = nullptr;
}

// --- canvas and dimmed background ---------------------------------------------------------------

void ContentManager::SetCanvas(Engine::Canvas& sceneCanvas, Engine::CanvasGroup& dimmedGroup) {
    // Only handles are kept, so the scene still owns both objects. If either is destroyed, for
    // instance by a scene load, the next canvasTransform or dimmedObject call builds our own pair
    // instead.
    canvas = Engine::HandleOf(&sceneCanvas);
    dimmed = Engine::HandleOf(&dimmedGroup);
}

// Canvas and shade count as one unit: losing just one of them rebuilds both, so a window is not
// placed on a canvas that has no shade.
Engine::Transform* ContentManager::canvasTransform() {
    if (!canvas || !dimmed) BuildCanvas();
    return canvas ? &canvas->transform() : nullptr;
}

Engine::CanvasGroup* ContentManager::dimmedObject() {
    if (!canvas || !dimmed) BuildCanvas();
    return dimmed.Get();
}

// Builds the canvas, an event system if there is none, and the shade with its tap listener, and
// stores the two handles last. The shade is made here, before any window is placed on the new
// canvas.
void ContentManager::BuildCanvas() {
    // Reached with a live canvas when only the shade was lost. The old canvas is destroyed so that
    // two window canvases do not exist side by side.
    if (Engine::Canvas* old = canvas.Get()) Engine::GameObject::Destroy(&old->gameObject());
    // Windows outlive the screens they were opened on, so their canvas sits with the hub in the
    // scene that survives scene loads, drawn over every screen's own canvas.
    Engine::Canvas* built = Engine::Canvas::Create(kCanvasName, {1920.0f, 1080.0f}, 0.5f);
    built->sortingOrder = kCanvasSortingOrder;
    built->gameObject().AddComponent<CanvasScalerAdjuster>();
    // Each window is drawn smaller where the screen is too small for it (WindowLook's bodies fit
    // themselves), so the windows grow with the interface size as far as a small canvas.
    built->minimumSize = kLeastCanvas;
    Engine::SceneManager::DontDestroyOnLoad(&built->gameObject());
    // A scene may have brought its own event system, so one is made only when none is current.
    // Ours is kept across scene loads like the canvas, which needs it for taps after the screen
    // changes.
    if (!Engine::EventSystem::current) {
        Engine::EventSystem* events = Engine::EventSystem::Create();
        Engine::SceneManager::DontDestroyOnLoad(&events->gameObject());
    }

    Engine::RectTransform* dim = Engine::RectTransform::Create(kDimmedName, &built->transform());
    dim->Stretch();
    auto* shade = dim->gameObject().AddComponent<Engine::UIImage>();
    shade->color = Engine::Color::Hex(0x060A1E, 0.72f);
    auto* group = dim->gameObject().AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    auto* tap = dim->gameObject().AddComponent<Engine::Button>();
    // One white tint for the pressed, highlighted and disabled states keeps the shade's look
    // steady, also while its group is not interactable.
    tap->colors.pressedColor = tap->colors.highlightedColor = tap->colors.disabledColor = Engine::Color::White();
    // The manager may go before its canvas does (the hub is torn down first); the tap asks
    // whichever manager is current then.
    tap->Listen(tap->onClick, [] {
        if (ContentManager* content = ContentManager::Current()) content->RequestBackgroundCloseModal();
    });
    // Starts inactive and fully transparent, so building the canvas shows nothing.
    // EnableDimmedObject activates it and fades it in.
    dim->gameObject().SetActive(false);

    canvas = Engine::HandleOf(built);
    dimmed = Engine::HandleOf(group);
}

// Stops whatever the previous call left running, blocks taps, then fades towards the new state.
// Both tweens are kept as members so that the next call, or the destructor, can cancel them.
void ContentManager::EnableDimmedObject(bool value, bool disableInteractability) {
    Engine::CanvasGroup* group = dimmedObject();
    if (!group) return;
    // A newer request decides: an earlier fade or guard still running would otherwise switch
    // the background off under a window that just opened, or let it take taps too early.
    dimmerFade.Kill();
    dimmerGuard.Kill();
    // Taps are blocked in both directions: until the guard ends when showing, and throughout the
    // fade when hiding, so a shade on its way out cannot ask windows to close.
    group->interactable = false;
    // The callbacks run later, when the canvas may have been destroyed, so they hold a handle and
    // check it rather than keep the raw pointer.
    const Engine::Handle<Engine::CanvasGroup> target = Engine::HandleOf(group);
    if (value) {
        group->gameObject().SetActive(true);
        // The guard outlasts the fade: for a window opened at 0 s the shade is fully dark at 0.15
        // s and takes taps from 0.5 s. A second window opened at 0.3 s cancels that guard and
        // starts another, so taps count from 0.8 s. With disableInteractability no guard is
        // scheduled, and the group stays blocked until a later call.
        if (!disableInteractability)
            dimmerGuard = Engine::Tween::DelayedCall(
                              kBackgroundGuardSeconds,
                              [target] {
                                  if (auto* g = target.Get()) g->interactable = true;
                              },
                              true)
                              .SetTarget(*group);
        dimmerFade = Engine::UITweens::Fade(*group, 1.0f, kDimFadeSeconds).SetEase(Engine::Ease::InSine);
    } else {
        dimmerFade = Engine::UITweens::Fade(*group, 0.0f, kDimFadeSeconds).SetEase(Engine::Ease::OutSine);
    }
    // Hiding switches the object off only once the fade has ended, otherwise the shade would
    // vanish at once. When showing, the object is already active and this changes nothing.
    dimmerFade.SetRealTime().OnComplete([target, value] {
        if (auto* g = target.Get()) g->gameObject().SetActive(value);
    });
}

void ContentManager::RequestBackgroundCloseModal() {
    // With no window listening, a tap on the shade does nothing.
    if (ModalCloseRequest.HandlerCount() > 0) ModalCloseRequest.Invoke();
}

// --- templates ----------------------------------------------------------------------------------

Engine::Task<bool> ContentManager::LoadAssetAsync(AssetReference reference, std::string assetCategory) {
    // Copied before the first suspension, because the manager may be destroyed during the wait and
    // its own member could then no longer be read. The reference and category are taken by value
    // for the same reason.
    const auto live = alive;
    co_await Engine::NextFrame();
    // This test has to come before any use of loadedAssets or loads, which are gone if the manager
    // is.
    if (!*live) co_return false;
    if (!reference.IsValid() || !Engine::Templates::Has(reference.key)) {
        Log::Error("Failed to load asset: {}", reference.key);
        co_return false;
    }
    // A key that is already loaded keeps its number and the counter stands still. Loading A, B,
    // then A again leaves A at 1 and B at 2, and the next new key gets 3. If A is unloaded first,
    // loading it again gives it 3.
    if (!loadedAssets.contains(reference.key)) loadedAssets.emplace(reference.key, ++loads);
    co_return true;
}

// A reference that is not loaded is ignored, and activeModal is then left alone. Only the record
// of the template is dropped; windows made from it are not touched.
void ContentManager::UnloadAsset(const AssetReference& reference) {
    const auto found = loadedAssets.find(reference.key);
    if (found == loadedAssets.end()) return;
    loadedAssets.erase(found);
    // ReleaseModal passes activeModal itself, so reference may name the very object cleared here.
    // Keep this as the last step, since reference.key is empty afterwards.
    if (reference == activeModal) activeModal = {};
}

// InstantiateModalWindow calls this before it loads the next template, so when that load fails,
// the previous template has been released all the same.
void ContentManager::ReleaseModal() {
    if (activeModal.IsValid()) UnloadAsset(activeModal);
}

// --- opening operations -------------------------------------------------------------------------

void ContentManager::PlayRewardSound() {
    // Called from setup closures, so the sound belongs to a window that really opened. Without a
    // hub or its audio service the reward is shown silently.
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
}

// The pattern of the Show operations: the closure runs once, after the window is placed and the
// shade is on. If the load fails, the template lacks the component or the manager goes away
// meanwhile, the closure is dropped unrun and the task answers an empty handle.
ModalTask<NetworkErrorModal> ContentManager::ShowNetworkErrorModal() {
    return ModalTask<NetworkErrorModal>(
        Open<NetworkErrorModal>(networkErrorModalReference, [](NetworkErrorModal& window) { window.OpenModal(); }));
}

// The window is told the problem before it opens. Other operations open first and fill in
// afterwards, so keep each one's order when editing.
ModalTask<SaveProblemModal> ContentManager::ShowSaveProblemModal(Engine::StoreWriteProblem problem) {
    return ModalTask<SaveProblemModal>(Open<SaveProblemModal>(saveProblemModalReference, [problem](SaveProblemModal& window) {
        window.SetData(problem);
        window.OpenModal();
    }));
}

ModalTask<GlobalConfirmationModal> ContentManager::ShowGlobalConfirmationModal(std::string itemImage,
                                                                               std::string priceValue, int amount,
                                                                               std::string localizationKey,
                                                                               std::function<void()> onPurchase) {
    // The closure runs at least a frame after this call returns, so it takes ownership of the
    // strings and the callback. It is mutable because onPurchase is moved on to the window, which
    // is sound only because Open runs a setup once. If the window never opens, onPurchase is
    // destroyed without being called.
    return ModalTask<GlobalConfirmationModal>(Open<GlobalConfirmationModal>(
        globalConfirmationModalReference,
        [itemImage = std::move(itemImage), priceValue = std::move(priceValue), amount,
         localizationKey = std::move(localizationKey),
         onPurchase = std::move(onPurchase)](GlobalConfirmationModal& window) mutable {
            window.OpenModal();
            window.SetData(itemImage, priceValue, amount, localizationKey, std::move(onPurchase));
        }));
}

ModalTask<BoosterConfirmationModal> ContentManager::ShowBoosterConfirmationModal(std::string boosterSprite, int price,
                                                                                 std::function<void()> onPurchase) {
    return ModalTask<BoosterConfirmationModal>(Open<BoosterConfirmationModal>(
        boosterConfirmationModalReference, [boosterSprite = std::move(boosterSprite), price,
                                            onPurchase = std::move(onPurchase)](BoosterConfirmationModal& window) mutable {
            window.OpenModal();
            window.SetData(boosterSprite, price, std::move(onPurchase));
        }));
}

ModalTask<SkinConfirmationModal> ContentManager::ShowConfirmationModal(const WormConfig& config,
                                                                       std::function<void()> confirmAction) {
    // The closure captures a copy of config, since the caller's object may be gone by the time the
    // window is ready.
    return ModalTask<SkinConfirmationModal>(Open<SkinConfirmationModal>(
        confirmationModalReference,
        [config, confirmAction = std::move(confirmAction)](SkinConfirmationModal& window) mutable {
            window.OpenModal();
            window.SetData(config, std::move(confirmAction));
        }));
}

ModalTask<NotEnoughCurrenciesModal> ContentManager::ShowNotEnoughCurrencies(CurrencyType currency) {
    return ModalTask<NotEnoughCurrenciesModal>(
        Open<NotEnoughCurrenciesModal>(notEnoughCurrenciesModalReference, [currency](NotEnoughCurrenciesModal& window) {
            // The currency is set before opening, unlike in the purchase confirmations above.
            window.SetData(currency);
            window.OpenModal();
        }));
}

ModalTask<NotEnoughKeysModal> ContentManager::ShowNotEnoughKeys(bool fromGame) {
    return ModalTask<NotEnoughKeysModal>(
        Open<NotEnoughKeysModal>(notEnoughKeysModalReference, [fromGame](NotEnoughKeysModal& window) {
            window.OpenModal();
            window.SetStatus(fromGame);
        }));
}

ModalTask<RewardConfirmModal> ContentManager::ShowRewardConfirm(std::string rewardSprite, std::string itemName,
                                                                int amount, std::function<void()> onComplete) {
    return ModalTask<RewardConfirmModal>(Open<RewardConfirmModal>(
        rewardConfirmModalReference,
        [rewardSprite = std::move(rewardSprite), itemName = std::move(itemName), amount,
         onComplete = std::move(onComplete)](RewardConfirmModal& window) mutable {
            window.OpenModal();
            window.SetData(rewardSprite, itemName, amount, std::move(onComplete));
            PlayRewardSound();
        }));
}

// Shared body of the two skin overloads below; the type of config picks the matching SetData of
// the window. The template is defined in this source file, so its uses must stay here too.
template <typename Config>
ModalTask<RewardConfirmModal> ContentManager::ShowSkinReward(const Config& config, std::function<void()> onComplete) {
    return ModalTask<RewardConfirmModal>(Open<RewardConfirmModal>(
        rewardConfirmModalReference, [config, onComplete = std::move(onComplete)](RewardConfirmModal& window) mutable {
            window.OpenModal();
            window.SetData(config, std::move(onComplete));
            PlayRewardSound();
        }));
}

ModalTask<RewardConfirmModal> ContentManager::ShowRewardConfirm(const WormConfig& config,
                                                                std::function<void()> onComplete) {
    return ShowSkinReward(config, std::move(onComplete));
}

ModalTask<RewardConfirmModal> ContentManager::ShowRewardConfirm(const FoodConfig& config,
                                                                std::function<void()> onComplete) {
    return ShowSkinReward(config, std::move(onComplete));
}

ModalTask<RoyalWormModal> ContentManager::ShowRoyalWormModal() {
    return ModalTask<RoyalWormModal>(
        Open<RoyalWormModal>(royalWormModalReference, [](RoyalWormModal& window) { window.OpenModal(); }));
}

ModalTask<NoScoreModal> ContentManager::ShowNoScoreModal() {
    return ModalTask<NoScoreModal>(
        Open<NoScoreModal>(noScoreModalReference, [](NoScoreModal& window) { window.OpenModal(); }));
}

// Opens through OpenPanel rather than the OpenModal used by most windows, so a change made to one
// entry point may not reach this window.
ModalTask<LevelUpModal> ContentManager::ShowLevelUpModal() {
    return ModalTask<LevelUpModal>(
        Open<LevelUpModal>(levelUpModalReference, [](LevelUpModal& window) { window.OpenPanel(); }));
}

ModalTask<SettingsModal> ContentManager::ShowSettingsModal() {
    return ModalTask<SettingsModal>(
        Open<SettingsModal>(settingsModalReference, [](SettingsModal& window) { window.OpenPanelModal(); }));
}

ModalTask<ProfileModal> ContentManager::ShowProfileModal() {
    return ModalTask<ProfileModal>(
        Open<ProfileModal>(profileModalReference, [](ProfileModal& window) { window.OpenModal(); }));
}

ModalTask<DailyLoginModal> ContentManager::ShowDailyLogin(int currentDay) {
    return ModalTask<DailyLoginModal>(Open<DailyLoginModal>(dailyLoginModalReference, [currentDay](DailyLoginModal& window) {
        window.OpenModal();
        window.SetData(currentDay);
    }));
}

// Plays the reward sound on opening, as the reward notices do, after the window has been given its
// sector.
ModalTask<WheelConfirmationModal> ContentManager::ShowWheelConfirmationModal(int rewardIndex) {
    return ModalTask<WheelConfirmationModal>(
        Open<WheelConfirmationModal>(wheelConfirmationModalReference, [rewardIndex](WheelConfirmationModal& window) {
            window.OpenModal();
            window.SetData(rewardIndex);
            PlayRewardSound();
        }));
}

ModalTask<PauseModal> ContentManager::ShowPauseModal() {
    return ModalTask<PauseModal>(Open<PauseModal>(pauseModalReference, [](PauseModal& window) { window.OpenModal(); }));
}

ModalTask<OptionsModal> ContentManager::ShowOptionsModal() {
    return ModalTask<OptionsModal>(
        Open<OptionsModal>(optionsModalReference, [](OptionsModal& window) { window.OpenModal(); }));
}

ModalTask<QuitModal> ContentManager::ShowQuitModal() {
    return ModalTask<QuitModal>(Open<QuitModal>(quitModalReference, [](QuitModal& window) { window.OpenModal(); }));
}

// --- arena markers ------------------------------------------------------------------------------

void ContentManager::CreateZelmoraNumbers(std::string_view text, glm::vec3 position, Engine::Color colour) {
    // Arena markers bypass the window machinery: no template record, canvas or shade is involved,
    // and the call completes without waiting for a frame.
    ArenaIndicators::CreateNumber(text, position, colour);
}

void ContentManager::CreateEliminationIndicator(glm::vec3 position) { ArenaIndicators::CreateElimination(position); }

}  // namespace Zelmora::Game
