/*
 * Builds the bar on a canvas that outlives scene loads, writes the hub's balances into its labels
 * and routes its buttons to the settings window and the shop. Build wires everything once and
 * leaves the bar both switched off and transparent, so showing it takes SetActive as well as Fade.
 * While the bar is active, LateUpdate refits its canvas and counters, and it reads the active flag
 * that ShowKeyPanel and HideKeyPanel set on the key counter. OpenShop either tells a running shop
 * which section to show or loads the shop scene.
 */
#include "game/Scripts/Panels/TopBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/Modals/SettingsModal.h"
#include "game/Scripts/Scenes/ShopScene.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
constexpr float kBarHeight = TopBar::kDesignedHeight;
constexpr glm::vec2 kPillSize{330.0f, 92.0f};
// The settings button's right edge from the bar's left, and the counters' group from the right.
constexpr float kLeftInset = 40.0f;
constexpr float kSettingsX = -30.0f;
constexpr float kSettingsSize = 110.0f;
// The settings button hangs from the centre of the 200 unit wide left group, hence the 100: 40 +
// 100 - 30 + 55 = 165 units from the bar's left edge. If that group's width changes in Build, the
// 100 must change with it.
constexpr float kSettingsRight = kLeftInset + 100.0f + kSettingsX + kSettingsSize * 0.5f;
constexpr float kRightInset = 30.0f;
constexpr float kCountersWidth = 1200.0f;
// Distance between the centres of neighbouring pills: 330 + 90 = 420. The 90 leaves room for the
// next pill's icon, which sticks out 48 units to the left.
constexpr float kPillStep = kPillSize.x + 90.0f;
// A pill's icon overlaps its left end by this much.
constexpr float kIconOverhang = 56.0f - 8.0f;
constexpr float kCounterGap = 24.0f;

// The parts of a finished pill that Build still has to wire: the root to fade and switch, the
// label to write and the button to listen to.
struct Pill {
    RectTransform* root;
    Engine::UIText* value;
    Engine::Button* buyMore;
};

// A counter: a dark rounded pill with the currency's icon overlapping its left end, the count,
// and a green plus button at its right end.
Pill MakePill(Engine::Transform& parent, std::string_view name, std::string_view icon, glm::vec2 position) {
    RectTransform* root = RectTransform::Create(name, &parent);
    root->Place({0.5f, 0.5f}, position, kPillSize);
    auto* back = root->gameObject().AddComponent<Engine::UIImage>();
    back->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.6f);
    back->color = Color::Hex(0x101646, 0.78f);
    // The dark back is only decoration, so it must not catch taps; the plus button takes them.
    back->raycastTarget = false;
    Engine::UIImage* picture =
        WindowLook::Picture(root->transform(), "Icon", {-kPillSize.x * 0.5f + 8.0f, 0.0f}, {112.0f, 112.0f});
    picture->SetSprite(icon);
    Engine::UIText* value = WindowLook::Label(root->transform(), "Value", "0", 50.0f, {-6.0f, 2.0f}, {170.0f, 80.0f});
    Engine::Button* plus = WindowLook::MakeButton(root->transform(), "BuyMore", "+", WindowLook::ButtonStyle::Green,
                                                  {kPillSize.x * 0.5f - 40.0f, 2.0f}, {84.0f, 84.0f});
    return {root, value, plus};
}

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
}  // namespace

// Takes the lowest of the bar's screen corners in pixels and divides by the asking canvas's scale,
// because the two canvases may scale differently. A bar reaching 225 pixels down gives 150 units
// on a canvas scaled by 1.5. Without a hub, or with the bar inactive, the designed height is
// returned, so layouts made before the bar appears still leave room for it.
float TopBar::HeightIn(const Engine::Canvas& canvas) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    const TopBar* bar = hub ? hub->topBar.Get() : nullptr;
    const auto* rect = bar && bar->gameObject().activeInHierarchy() ? bar->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) return kBarHeight;
    float lowest = 0.0f;  // screen pixels down from the top
    for (const glm::vec2& corner : rect->GetScreenCorners()) lowest = std::max(lowest, corner.y);
    return lowest / canvas.scaleFactor();
}

TopBar* TopBar::Build() {
    Engine::Canvas* canvas = Engine::Canvas::Create(kCanvasName, {1920.0f, 1080.0f}, 0.5f);
    canvas->sortingOrder = kCanvasSortingOrder;
    // Fitted to the screen's shape like the menu under it, so the two scale alike on 4:3.
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    Engine::SceneManager::DontDestroyOnLoad(&canvas->gameObject());
    // An event system is created only when none is current, and it is kept across scene loads like
    // the canvas, so the bar's buttons go on receiving input.
    if (!Engine::EventSystem::current) {
        Engine::EventSystem* events = Engine::EventSystem::Create();
        Engine::SceneManager::DontDestroyOnLoad(&events->gameObject());
    }

    RectTransform* root = RectTransform::Create("TopBar", &canvas->transform());
    root->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    root->SetPivot({0.5f, 1.0f});
    // The anchors span the full width of the canvas, so a width delta of 0 means exactly as wide
    // as the screen.
    root->SetSizeDelta({0.0f, kBarHeight});
    root->SetAnchoredPosition({0.0f, 0.0f});
    auto* bar = root->gameObject().AddComponent<TopBar>();
    bar->canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    // Starts transparent so that the first Fade(true, ...) has something to fade in from;
    // SetActive(true) alone would leave the bar invisible.
    bar->canvasGroup->alpha = 0.0f;

    // A soft dark band behind the counters keeps them readable over any screen.
    RectTransform* band = RectTransform::Create("Band", &root->transform());
    band->Stretch();
    auto* shade = band->gameObject().AddComponent<Engine::UIImage>();
    shade->color = Color::Hex(0x0A0F36, 0.35f);
    shade->raycastTarget = false;

    RectTransform* left = RectTransform::Create("Left", &root->transform());
    left->Place({0.0f, 0.5f}, {kLeftInset, 0.0f}, {200.0f, kBarHeight}, {0.0f, 0.5f});
    Engine::Button* settings = WindowLook::MakeButton(left->transform(), "SettingsButton", "\u2699", WindowLook::ButtonStyle::Blue,
                                                      {kSettingsX, 0.0f}, glm::vec2(kSettingsSize));
    settings->Listen(settings->onClick, [bar] { bar->OpenSettings(); });

    RectTransform* right = RectTransform::Create("Right", &root->transform());
    // The pivot sits on the group's right edge, so when LateUpdate scales the group it shrinks
    // towards that edge and keeps its right inset.
    right->Place({1.0f, 0.5f}, {-kRightInset, 0.0f}, {kCountersWidth, kBarHeight}, {1.0f, 0.5f});
    bar->counters = right;
    const float step = kPillStep;
    // Keys, coins and gems stand at -420, 0 and 420 from the group's centre. Keys are leftmost, so
    // hiding them frees the space nearest the settings button without moving the other two.
    Pill keys = MakePill(right->transform(), "Keys", ArtNames::kKeyIcon, {-step, 0.0f});
    Pill coins = MakePill(right->transform(), "Coins", ArtNames::kCoinsIcon, {0.0f, 0.0f});
    Pill gems = MakePill(right->transform(), "Gems", ArtNames::kGemsIcon, {step, 0.0f});
    bar->zelmorasBasicValue = coins.value;
    bar->zelmorasPremiumValue = gems.value;
    bar->keyValue = keys.value;
    bar->buyMoreGemsButton = gems.buyMore;
    bar->keyGroup = keys.root->gameObject().AddComponent<Engine::CanvasGroup>();
    bar->keyGroup->alpha = 0.0f;
    keys.root->gameObject().SetActive(false);
    coins.buyMore->Listen(coins.buyMore->onClick, [bar] { bar->BuyMoreCoins(); });
    gems.buyMore->Listen(gems.buyMore->onClick, [bar] { bar->BuyMoreGems(); });
    keys.buyMore->Listen(keys.buyMore->onClick, [bar] { bar->BuyMoreKeys(); });

    root->gameObject().SetActive(false);
    return bar;
}

// Divides the room between the settings button and the right inset by the length of the counters
// at full size. That length is 600 + 165 + 48 = 813 units, or 1233 with the keys, and the room is
// the width less 219. At a width of 1440 with the keys shown the scale is 1221 / 1233, about 0.99;
// without them it stays 1. The lower bound of 0.1 keeps the scale positive on a very narrow bar.
float TopBar::CountersScale(float width, bool keysShown) {
    // From the group's right end to the left end of its leftmost pill (keys, else coins).
    const float reach = kCountersWidth * 0.5f + (keysShown ? kPillStep : 0.0f) + kPillSize.x * 0.5f + kIconOverhang;
    const float room = width - kRightInset - kSettingsRight - kCounterGap;
    return std::clamp(room / reach, 0.1f, 1.0f);
}

void TopBar::LateUpdate() {
    Engine::Canvas* own = gameObject().GetComponentInParent<Engine::Canvas>();
    if (!own) return;
    // Width and height are maximised separately, so they may come from different canvases. The
    // result is worked out afresh on each call and falls back to zero when no canvas lies below
    // this one.
    glm::vec2 least{0.0f};
    for (const Engine::Canvas* under : Engine::Canvas::ActiveCanvases())
        if (under != own && under->sortingOrder < own->sortingOrder) least = glm::max(least, under->leastSize());
    own->minimumSize = least;
    if (counters) {
        // The canvas size is read after the new minimum is set. The key counter counts as shown as
        // soon as its object is active, even while it is still fading in.
        const float scale = CountersScale(own->size().x, keyGroup && keyGroup->gameObject().activeSelf());
        counters->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

void TopBar::OpenSettings() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Content || hub->Content->IsModalOpened) return;
    // The settings window opens with the panel animation, which leaves IsModalOpened alone, and
    // its template takes a frame to load: without this a quick second tap would stack a second
    // settings window over the first.
    if (!settingsOpening.IsCompleted()) return;
    // A window that is already closing does not block, so the gear answers again at once; an empty
    // result counts as no window.
    if (const SettingsModal* open = settingsOpening.Result(); open && !open->IsClosing()) return;
    if (hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
    // The task is kept in the member because both checks above read it on the next tap.
    settingsOpening = hub->Content->ShowSettingsModal();
}

void TopBar::SetActive(bool active) {
    gameObject().SetActive(active);
    // Balances may have changed while the bar was off, so the labels are written again from the
    // stored values.
    UpdateTexts();
}

// Writes the stored balances directly, replacing whatever number a counting animation last put
// there through UpdateAnimBasic or UpdateAnimPremium.
void TopBar::UpdateTexts() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    if (zelmorasBasicValue) zelmorasBasicValue->SetText(fmt::format("{}", hub->Data->zelmorasBasic));
    if (zelmorasPremiumValue) zelmorasPremiumValue->SetText(fmt::format("{}", hub->Data->zelmorasPremium));
    UpdateKeys();
}

void TopBar::UpdateAnimBasic(int value) {
    if (zelmorasBasicValue) zelmorasBasicValue->SetText(fmt::format("{}", value));
}

void TopBar::UpdateAnimPremium(int value) {
    if (zelmorasPremiumValue) zelmorasPremiumValue->SetText(fmt::format("{}", value));
}

void TopBar::UpdateKeys() {
    const ZelmoraManager* hub = Hub();
    if (keyValue && hub && hub->Data) keyValue->SetText(fmt::format("{}", hub->Data->keys));
}

void TopBar::Fade(bool visible, bool disable) {
    // Stored in a member because the completion callback reads it when the fade ends, not when it
    // starts. The flag applies in both directions: Fade(true, true) would also switch the bar off
    // at the end.
    forceDisable = disable;
    if (!canvasGroup) return;
    fade.Kill();
    fade = Engine::UITweens::Fade(*canvasGroup, visible ? 1.0f : 0.0f, kFadeSeconds)
               .SetEase(Engine::Ease::InSine)
               .OnComplete([this, life = Engine::HandleOf(this)] {
                   // The handle is checked first, so a bar destroyed during the fade is not
                   // touched.
                   if (life && forceDisable) SetActive(false);
               });
}

void TopBar::OpenShop(int section) {
    ZelmoraManager* hub = Hub();
    if (hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
    // Set before the scene is loaded, so the choice is already in place when the shop starts.
    ShopScene::SelectedSection = section;
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    if (active && active->buildIndex == static_cast<int>(SceneType::ZE_Shop)) {
        // In the shop itself the section is only announced and the scene is not loaded again.
        if (ShopScene::SectionRequested.HandlerCount() > 0) ShopScene::SectionRequested.Invoke(section);
        return;
    }
    if (hub && hub->Scene) hub->Scene->LoadScene(SceneType::ZE_Shop);
}

void TopBar::BuyMoreCoins() { OpenShop(static_cast<int>(ShopSectionType::Coins)); }
void TopBar::BuyMoreGems() { OpenShop(static_cast<int>(ShopSectionType::Gems)); }

void TopBar::BuyMoreKeys() {
    OpenShop(static_cast<int>(ShopSectionType::Offers));
    // The bar may be fading out with a pending switch-off; Fade(true, false) kills that fade and
    // clears forceDisable, so the bar stays up in the shop.
    SetActive(true);
    Fade(true, false);
}

void TopBar::ShowKeyPanel() {
    if (!keyGroup) return;
    // Activated before the fade, which starts from the current alpha: 0 after Build or
    // HideKeyPanel.
    keyGroup->gameObject().SetActive(true);
    keyFade.Kill();
    keyFade = Engine::UITweens::Fade(*keyGroup, 1.0f, kKeyFadeSeconds);
}

void TopBar::HideKeyPanel() {
    if (!keyGroup) return;
    // The fade is killed before alpha is set, or a running fade-in would raise it again. Hiding is
    // immediate, and the zero alpha readies the next ShowKeyPanel.
    keyFade.Kill();
    keyGroup->alpha = 0.0f;
    keyGroup->gameObject().SetActive(false);
}

void TopBar::SetStoreAvailable(bool available) {
    if (!buyMoreGemsButton) return;
    buyMoreGemsButton->interactable = available;
    auto* group = buyMoreGemsButton->gameObject().GetComponent<Engine::CanvasGroup>();
    // The group is added on the first call and found again on later ones, so repeated calls do not
    // stack groups.
    if (!group) group = buyMoreGemsButton->gameObject().AddComponent<Engine::CanvasGroup>();
    group->alpha = available ? 1.0f : 0.4f;
}

}  // namespace Zelmora::Game
