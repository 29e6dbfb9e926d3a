// The window manager, the hub's Content service: it loads window templates by key, places them on
// its own canvas over a dimmed background, lets a tap on that background ask the open windows to
// close, and keeps the two flags that screens consult before they react to taps
// (IsClaimingReward while a reward, an advertisement or a purchase is in flight; IsModalOpened
// while a window is on screen). Every window of the game is opened through one of its Show
// operations; the screen that owns a window's content hands over its data.
//
// The templates themselves are registered by the game's own folders when the hub starts
// (game/Scripts/Modals/WindowRegistry); this class only names their keys. The match transition
// (MatchTransition, a base so its fields stay ours) and the arena's floating markers
// (ArenaIndicators) live in classes of their own; the operations named here hand over to them.
//
// Loading a template takes a frame (the registry answers at the start of the next one), so every
// Show operation is asynchronous; callers usually drop the ModalTask it answers. Only one loaded
// template is remembered as activeModal: opening a second window releases the first one's
// template (the window itself stays), and closing any window releases whatever activeModal then
// holds.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/platform/CloudKeyValueStore.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Modals/AssetReference.h"
#include "framework/Scripts/Modals/ModalTask.h"
#include "framework/Scripts/Transitions/MatchTransition.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Zelmora::Engine {
class Canvas;
class CanvasGroup;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BaseModal;
class BoosterConfirmationModal;
class DailyLoginModal;
class WheelConfirmationModal;
class GlobalConfirmationModal;
class LevelUpModal;
class NetworkErrorModal;
class NoScoreModal;
class NotEnoughCurrenciesModal;
class NotEnoughKeysModal;
class OptionsModal;
class PauseModal;
class ProfileModal;
class QuitModal;
class RewardConfirmModal;
class RoyalWormModal;
class SaveProblemModal;
class SettingsModal;
class SkinConfirmationModal;
struct FoodConfig;
struct WormConfig;

class ContentManager : public MatchTransition {
public:
    // Seconds after a window opens before a tap on the dimmed background may close it.
    static constexpr float kBackgroundGuardSeconds = 0.5f;
    static constexpr float kDimFadeSeconds = 0.15f;
    static constexpr int kCanvasSortingOrder = 100;
    static constexpr const char* kCanvasName = "ModalCanvas";
    // The smallest canvas the windows are laid out on (each window fits itself to it).
    static constexpr glm::vec2 kLeastCanvas{720.0f, 620.0f};
    static constexpr const char* kDimmedName = "Dimmed";

    ContentManager();
    ~ContentManager();
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;

    // The manager alive now (the latest made), which windows reach from their hooks.
    static ContentManager* Current() { return current; }

    // Every enabled window listens with its CloseModal.
    Engine::Event<> ModalCloseRequest;

    AssetReference gdprModalReference{"GdprModal"};
    AssetReference networkErrorModalReference{"NetworkErrorModal"};
    AssetReference settingsModalReference{"SettingsModal"};
    AssetReference levelUpModalReference{"LevelUpModal"};
    AssetReference profileModalReference{"ProfileModal"};
    AssetReference dailyLoginModalReference{"DailyLoginModal"};
    AssetReference confirmationModalReference{"SkinConfirmationModal"};
    AssetReference globalConfirmationModalReference{"GlobalConfirmationModal"};
    AssetReference boosterConfirmationModalReference{"BoosterConfirmationModal"};
    AssetReference notEnoughCurrenciesModalReference{"NotEnoughCurrenciesModal"};
    AssetReference notEnoughKeysModalReference{"NotEnoughKeysModal"};
    AssetReference wheelConfirmationModalReference{"WheelConfirmationModal"};
    AssetReference rewardConfirmModalReference{"RewardConfirmModal"};
    AssetReference royalWormModalReference{"RoyalWormModal"};
    AssetReference noScoreModalReference{"NoScoreModal"};
    // The desktop's own windows: the match's pause window and the question before quitting.
    AssetReference pauseModalReference{"PauseModal"};
    AssetReference quitModalReference{"QuitModal"};
    AssetReference optionsModalReference{"OptionsModal"};
    AssetReference saveProblemModalReference{"SaveProblemModal"};

    // The template most recently loaded for a window (an invalid reference when none).
    AssetReference activeModal;
    // Loaded templates by key, each with the number of the load that brought it in.
    std::map<std::string, uint64_t, std::less<>> loadedAssets;

    bool IsClaimingReward = false;
    bool IsModalOpened = false;

    // Uses a canvas and dimmed background built by the scene instead of our own.
    void SetCanvas(Engine::Canvas& canvas, Engine::CanvasGroup& dimmed);
    // The parent of every window: our canvas, built (and kept across scene loads) when missing.
    Engine::Transform* canvasTransform();
    Engine::CanvasGroup* dimmedObject();

    // Opening operations. Each loads its template, places the window, then sets it up.
    ModalTask<NetworkErrorModal> ShowNetworkErrorModal();
    // The notice that progress cannot be saved this run, saying why.
    ModalTask<SaveProblemModal> ShowSaveProblemModal(Engine::StoreWriteProblem problem);
    ModalTask<GlobalConfirmationModal> ShowGlobalConfirmationModal(std::string itemImage, std::string priceValue,
                                                                   int amount, std::string localizationKey,
                                                                   std::function<void()> onPurchase);
    // The booster slot's confirmation: the booster's sprite and its gem price.
    ModalTask<BoosterConfirmationModal> ShowBoosterConfirmationModal(std::string boosterSprite, int price,
                                                                     std::function<void()> onPurchase);
    // The skins screen's confirmation of a worm skin.
    ModalTask<SkinConfirmationModal> ShowConfirmationModal(const WormConfig& config, std::function<void()> confirmAction);
    ModalTask<NotEnoughCurrenciesModal> ShowNotEnoughCurrencies(CurrencyType currency);
    ModalTask<NotEnoughKeysModal> ShowNotEnoughKeys(bool fromGame);
    // The reward notice: an item (a sprite, its name and how many), a worm skin or a food skin.
    ModalTask<RewardConfirmModal> ShowRewardConfirm(std::string rewardSprite, std::string itemName, int amount,
                                                    std::function<void()> onComplete);
    ModalTask<RewardConfirmModal> ShowRewardConfirm(const WormConfig& config, std::function<void()> onComplete);
    ModalTask<RewardConfirmModal> ShowRewardConfirm(const FoodConfig& config, std::function<void()> onComplete);
    ModalTask<RoyalWormModal> ShowRoyalWormModal();
    ModalTask<NoScoreModal> ShowNoScoreModal();
    // The level-up window opens with its own pop-in.
    ModalTask<LevelUpModal> ShowLevelUpModal();
    ModalTask<SettingsModal> ShowSettingsModal();
    ModalTask<ProfileModal> ShowProfileModal();
    // The login calendar on the day on offer.
    ModalTask<DailyLoginModal> ShowDailyLogin(int currentDay);
    // The lucky wheel's claim window for the sector it stopped on.
    ModalTask<WheelConfirmationModal> ShowWheelConfirmationModal(int rewardIndex);
    ModalTask<PauseModal> ShowPauseModal();
    ModalTask<QuitModal> ShowQuitModal();
    ModalTask<OptionsModal> ShowOptionsModal();

    // Releases the previous template, loads this one, places an instance under the canvas with
    // the dimmer on, and answers its window component (null, with the dimmer untouched, when the
    // template fails to load or has no such component).
    template <typename T>
    Engine::Task<Engine::Handle<T>> InstantiateModalWindow(AssetReference reference);
    // Answers whether the template is loaded; a failure logs "Failed to load asset: <key>". The
    // category is carried for the callers' sake ("UserInterface"); it changes nothing.
    Engine::Task<bool> LoadAssetAsync(AssetReference reference, std::string assetCategory);
    void ReleaseModal();
    void UnloadAsset(const AssetReference& reference);
    bool IsLoaded(std::string_view key) const { return loadedAssets.contains(key); }

    // Shows or hides the dimmed background. Shown, it ignores taps for the first half second
    // unless disableInteractability keeps it ignoring them for good.
    void EnableDimmedObject(bool value, bool disableInteractability);
    // Bound to a tap on the dimmed background: asks every open window to close.
    void RequestBackgroundCloseModal();

    // A floating number ("+1") and an elimination marker in the arena, taken from the pool
    // (ArenaIndicators does it).
    void CreateZelmoraNumbers(std::string_view text, glm::vec3 position = glm::vec3(0.0f),
                              Engine::Color colour = Engine::Color::White());
    void CreateEliminationIndicator(glm::vec3 position = glm::vec3(0.0f));

private:
    template <typename T, typename Setup>
    Engine::Task<Engine::Handle<T>> Open(AssetReference reference, Setup setup);
    // The reward notice in its worm or food form.
    template <typename Config>
    ModalTask<RewardConfirmModal> ShowSkinReward(const Config& config, std::function<void()> onComplete);
    void BuildCanvas();
    static void PlayRewardSound();

    static inline ContentManager* current = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::CanvasGroup> dimmed;
    Engine::Tween dimmerFade;
    Engine::Tween dimmerGuard;
    uint64_t loads = 0;
};

template <typename T>
Engine::Task<Engine::Handle<T>> ContentManager::InstantiateModalWindow(AssetReference reference) {
    const auto live = alive;
    ReleaseModal();
    const bool loaded = co_await LoadAssetAsync(reference, "UserInterface");
    if (!*live || !loaded) co_return Engine::Handle<T>();
    activeModal = reference;
    Engine::GameObject* root = Engine::Templates::Instantiate(reference.key, canvasTransform());
    T* window = root ? root->GetComponent<T>() : nullptr;
    if (!window) {
        Engine::Log::Error("Window template {} does not carry the window asked for", reference.key);
        if (root) Engine::GameObject::Destroy(root);
        co_return Engine::Handle<T>();
    }
    EnableDimmedObject(true, false);
    co_return Engine::HandleOf(window);
}

template <typename T, typename Setup>
Engine::Task<Engine::Handle<T>> ContentManager::Open(AssetReference reference, Setup setup) {
    const auto live = alive;
    Engine::Handle<T> window = co_await InstantiateModalWindow<T>(std::move(reference));
    if (!*live || !window) co_return Engine::Handle<T>();
    setup(*window.Get());
    co_return window;
}

}  // namespace Zelmora::Game
