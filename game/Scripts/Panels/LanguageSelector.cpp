#include "game/Scripts/Panels/LanguageSelector.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Cells/LocaleSlot.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <fmt/format.h>

#include <string>

namespace Zelmora::Game {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIImage;
using Engine::UIText;

constexpr Color kBackdrop = Color::Hex(0x000000, 0.6f);

// The picker's layout on the 1920 x 1080 interface: a window of the settings window's size, so it
// covers that one whole (its ribbon and close button land on the settings' own), with the
// languages as cards in two columns of three under its ribbon and the Save button at the bottom.
constexpr glm::vec2 kBodySize{1000.0f, 940.0f};
constexpr glm::vec2 kSlotSize{420.0f, 150.0f};
constexpr float kColumnX = 226.0f;
constexpr float kFirstRowY = 230.0f;
constexpr float kRowStep = 182.0f;
constexpr float kSaveY = -318.0f;
constexpr glm::vec2 kSaveSize{420.0f, 124.0f};
// A card: a dark lip under its face, an orange ring around it while highlighted, the flag on the
// left of the face and the name after it, and a tick badge over the top-right corner.
constexpr float kLip = 8.0f;
constexpr float kRing = 8.0f;
constexpr glm::vec2 kFlagSize{104.0f, 78.0f};
constexpr float kFlagX = -kSlotSize.x * 0.5f + 22.0f + kFlagSize.x * 0.5f;
constexpr float kNameLeft = kFlagX + kFlagSize.x * 0.5f + 20.0f;
constexpr float kNameWidth = kSlotSize.x * 0.5f - 16.0f - kNameLeft;
constexpr float kTickSize = 64.0f;
constexpr Color kTickColor = Color::Hex(0x3DD15F);

std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

UIImage* Rounded(RectTransform& rt, Color color, float cornerScale, bool hit = false) {
    auto* image = rt.gameObject().AddComponent<UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, cornerScale);
    image->color = color;
    image->raycastTarget = hit;
    return image;
}

UIImage* Disc(RectTransform& rt, Color color) {
    auto* image = rt.gameObject().AddComponent<UIImage>();
    image->SetSprite(Engine::UISprites::kCircle);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

RectTransform* Stretched(std::string_view name, Engine::Transform& parent, glm::vec2 minOffset, glm::vec2 maxOffset) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->Stretch(minOffset, maxOffset);
    return rt;
}

// A label from WindowLook laid out from its left edge, its shadow too.
UIText* LeftLabel(Engine::Transform& parent, std::string_view name, float fontSize, glm::vec2 position, glm::vec2 size) {
    UIText* label = WindowLook::Label(parent, name, "", fontSize, position, size);
    label->horizontalAlignment = UIText::HorizontalAlign::Left;
    label->wordWrapping = false;
    if (Engine::Transform* shadow = parent.Find(std::string(name) + "Shadow"))
        if (auto* text = shadow->gameObject().GetComponent<UIText>()) text->horizontalAlignment = label->horizontalAlignment;
    return label;
}

LocaleSlot* BuildSlot(Engine::Transform& parent, int index, const GameConfig& config) {
    const int column = index % 2;
    const int row = index / 2;
    const glm::vec2 position{column == 0 ? -kColumnX : kColumnX, kFirstRowY - kRowStep * static_cast<float>(row)};
    RectTransform* rt = RectTransform::Create(fmt::format("LocaleSlot{}", index), &parent);
    rt->Place({0.5f, 0.5f}, position, kSlotSize);
    auto* slot = rt->gameObject().AddComponent<LocaleSlot>();
    slot->defaultColor = config.languageDefaultColor;
    slot->selectedColor = config.languageSelectedColor;

    UIImage* ring = Rounded(*Stretched("Ring", rt->transform(), glm::vec2(-kRing), glm::vec2(-kRing)),
                            WindowLook::kRibbonColor, 1.3f);
    slot->ring = Engine::HandleOf(ring);
    // The lip is the card's hit area: a tap anywhere on the card, face or lip, picks it.
    RectTransform* lip = Stretched("Lip", rt->transform(), {}, {});
    Rounded(*lip, WindowLook::kOutlineColor, 1.1f, true);
    UIImage* face = Rounded(*Stretched("Face", rt->transform(), {0.0f, kLip}, {0.0f, 0.0f}), config.languageDefaultColor, 1.1f);
    slot->slotImage = Engine::HandleOf(face);
    RectTransform* gloss = RectTransform::Create("Gloss", &rt->transform());
    gloss->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    gloss->SetSizeDelta({-16.0f, -6.0f});
    gloss->SetAnchoredPosition({0.0f, -3.0f});
    Rounded(*gloss, Color(1.0f, 1.0f, 1.0f, 0.07f), 0.8f);

    auto* button = rt->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.96f;
    slot->button = Engine::HandleOf(button);

    const float middle = kLip * 0.5f;
    UIImage* flag = WindowLook::Picture(rt->transform(), "Flag", {kFlagX, middle}, kFlagSize);
    flag->SetSprite(ArtNames::FlagIcon(index));
    slot->flagImage = Engine::HandleOf(flag);

    UIText* name = LeftLabel(rt->transform(), "Name", 46.0f, {kNameLeft + kNameWidth * 0.5f, middle + 2.0f},
                             {kNameWidth, 90.0f});
    const auto& names = config.supportedLanguages;
    name->SetText(index < static_cast<int>(names.size()) ? Bold(names[static_cast<size_t>(index)]) : std::string());
    slot->nameText = Engine::HandleOf(name);

    RectTransform* tick = RectTransform::Create("Tick", &rt->transform());
    tick->Place({1.0f, 1.0f}, {-6.0f, -6.0f}, {kTickSize, kTickSize});
    UIImage* rim = Disc(*tick, WindowLook::kOutlineColor);
    Disc(*Stretched("Face", tick->transform(), glm::vec2(6.0f), glm::vec2(6.0f)), kTickColor);
    WindowLook::Label(tick->transform(), "Mark", "<b>\u2714</b>", 34.0f, {0.0f, 1.0f}, glm::vec2(kTickSize),
                      WindowLook::kTextColor, false);
    slot->tick = Engine::HandleOf(rim);

    slot->SetActive(false);
    return slot;
}

// The round red close button on the body's top-right corner, drawn the way every window's is;
// the picker is a panel inside the settings window rather than a window of its own, so it hides
// itself instead of asking a window to close.
Engine::Button* CloseButton(RectTransform& body) {
    RectTransform* root = RectTransform::Create("CloseButton", &body.transform());
    root->Place({1.0f, 1.0f}, {-18.0f, -18.0f}, {100.0f, 100.0f});
    Disc(*root, Color::Hex(0x8E1B2A))->raycastTarget = true;
    UIImage* face = Disc(*Stretched("Face", root->transform(), {8.0f, 12.0f}, {8.0f, 6.0f}), Color::Hex(0xFF5A5F));
    auto* button = root->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.9f;
    WindowLook::Label(root->transform(), "Label", "<b>X</b>", 52.0f, {0.0f, 3.0f}, {100.0f, 88.0f},
                      WindowLook::kTextColor, false);
    return button;
}

void PlayButtonSound() {
    if (auto* hub = ZelmoraManager::Ref; hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
}

}  // namespace

LanguageSelector* LanguageSelector::Create(Engine::Transform* parent, LocalizationManager* localization,
                                           const GameConfig& config) {
    RectTransform* root = RectTransform::Create("LanguageSelector", parent);
    root->Stretch();
    // Built hidden so the first SetData runs when the settings window shows it.
    root->gameObject().SetActive(false);
    auto* selector = root->gameObject().AddComponent<LanguageSelector>();
    selector->localization = localization;

    // The dimmed backdrop takes the taps that miss the window, so nothing behind reacts.
    RectTransform* backdrop = RectTransform::Create("Backdrop", &root->transform());
    backdrop->Stretch();
    backdrop->gameObject().AddComponent<UIImage>()->color = kBackdrop;

    // The body keeps the name "Panel" that flows and tests tap the entries under.
    RectTransform* body = WindowLook::Body(*root, kBodySize, LocalizationManager::GetUIText("Language"));
    body->gameObject().name = "Panel";
    if (UIText* title = WindowLook::Title(*body)) LocalizationManager::BindBoldUIText(*title, "Language");

    Engine::Button* close = CloseButton(*body);
    selector->Listen(close->onClick, [selector] { selector->Close(); });

    const int count = static_cast<int>(config.supportedLanguages.size());
    for (int i = 0; i < count; ++i) {
        LocaleSlot* slot = BuildSlot(body->transform(), i, config);
        selector->localeSlots.push_back(Engine::HandleOf(slot));
        selector->Listen(slot->button->onClick, [selector, i] { selector->SelectLanguage(i); });
    }

    Engine::Button* save = WindowLook::MakeButton(body->transform(), "SaveButton",
                                                  LocalizationManager::GetUIText("Save"),
                                                  WindowLook::ButtonStyle::Green, {0.0f, kSaveY}, kSaveSize);
    if (UIText* caption = WindowLook::Caption(*save)) LocalizationManager::BindBoldUIText(*caption, "Save");
    selector->Listen(save->onClick, [selector] { selector->Save(); });
    return selector;
}

void LanguageSelector::OnEnable() { SetData(); }

void LanguageSelector::SetData() {
    SelectedLanguage = localization ? localization->selectedLanguage : 0;
    SelectLanguage(SelectedLanguage);
}

void LanguageSelector::SelectLanguage(int index) {
    const int count = static_cast<int>(localeSlots.size());
    // The highlight is found on the slots rather than at SelectedLanguage: SetData moves
    // SelectedLanguage to the language in use before this runs, while the slot highlighted may
    // still be a choice abandoned without Save.
    for (const auto& slot : localeSlots)
        if (slot && slot->isHighlighted()) slot->SetActive(false);
    if (index < 0 || index >= count) {
        Engine::Log::Warning("The language picker has no entry {}", index);
        return;
    }
    if (auto* slot = localeSlots[static_cast<size_t>(index)].Get()) slot->SetActive(true);
    SelectedLanguage = index;
    PlayButtonSound();
}

void LanguageSelector::Save() {
    if (localization) localization->SetLanguage(SelectedLanguage);
    else Engine::Log::Warning("The language picker has no localisation service; the language stays");
    if (settings) settings();
    gameObject().SetActive(false);
}

void LanguageSelector::Close() {
    PlayButtonSound();
    gameObject().SetActive(false);
}

}  // namespace Zelmora::Game
