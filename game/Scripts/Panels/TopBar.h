// The currency bar at the top of every menu screen: coins and gems with buttons to buy more, the
// key counter while the mode selection is open, and the settings button. It lives with the hub
// on a canvas of its own that survives scene loads; the hub builds it and reaches it as topBar.
// The wallet counts its labels from one balance to the next (UpdateAnimBasic/Premium) and raises
// the two balance events every screen with prices listens to. A match fades it out and switches
// it off; the way back to the menu switches it on again.
//
// The bar grows with the interface size as far as the screen under it does (the most any screen
// canvas under it lets its layout grow), so each screen keeps the bar's height in its own units
// clear. Where the counters with the key counter would reach the settings button on a narrow
// screen, they are drawn smaller towards the right edge.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Modals/ModalTask.h"

namespace Zelmora::Engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SettingsModal;

class TopBar : public Engine::Component {
public:
    static constexpr const char* kCanvasName = "TopBarCanvas";
    static constexpr int kCanvasSortingOrder = 50;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kKeyFadeSeconds = 0.2f;
    // How long the wallet's counting animation runs.
    static constexpr float kCountSeconds = 0.45f;

    // Raised by the wallet after every coin and gem change.
    static inline Engine::Event<> ZelmorasBasicChanged;
    static inline Engine::Event<> ZelmorasPremiumChanged;

    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::UIText* zelmorasBasicValue = nullptr;
    Engine::UIText* zelmorasPremiumValue = nullptr;
    Engine::UIText* keyValue = nullptr;
    Engine::CanvasGroup* keyGroup = nullptr;
    Engine::Button* buyMoreGemsButton = nullptr;
    Engine::RectTransform* counters = nullptr;
    bool forceDisable = false;

    // The counters' scale on a bar this wide (canvas units), with the key counter shown or not:
    // 1, or less where they would come nearer the settings button than a gap.
    static float CountersScale(float width, bool keysShown);

    // The bar on its own persistent canvas, switched off until the start-up shows it.
    static TopBar* Build();
    // How far down from the screen's top the hub's bar reaches, in the units of another canvas
    // (screens keep their parts under it); the designed height when no bar is shown.
    static float HeightIn(const Engine::Canvas& canvas);
    static constexpr float kDesignedHeight = 150.0f;

    // The gear: opens the settings window, unless a window is open or the settings window is
    // already loading or on screen.
    void OpenSettings();
    void SetActive(bool active);
    void UpdateTexts();
    void UpdateAnimBasic(int value);
    void UpdateAnimPremium(int value);
    void UpdateKeys();
    void Fade(bool visible, bool disable);
    void BuyMoreCoins();
    void BuyMoreGems();
    void BuyMoreKeys();
    void ShowKeyPanel();
    void HideKeyPanel();
    // Without a store gems cannot be bought: the gems' buy-more button greys out and stops
    // taking taps, so the player sees it rather than meeting an empty shop.
    void SetStoreAvailable(bool available);

    void LateUpdate() override;

private:
    void OpenShop(int section);
    ModalTask<SettingsModal> settingsOpening;
    Engine::Tween fade;
    Engine::Tween keyFade;
};

}  // namespace Zelmora::Game
