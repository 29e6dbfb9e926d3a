#include "game/Scripts/Panels/LanguageSelector.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/LocalizationManager.h"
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
constexpr Color kPanel = Color::Hex(0x1B2747);
constexpr Color kTitle = Color::Hex(0xFFFFFF);
constexpr Color kCloseButton = Color::Hex(0xE5484D);

// The picker's layout on the 1920 x 1080 interface: a panel with the title on top, the languages
// in two columns of three, and the confirm button at the bottom.
constexpr glm::vec2 kPanelSize{1100.0f, 820.0f};
constexpr glm::vec2 kSlotSize{480.0f, 130.0f};
constexpr float kColumnX = 255.0f;
constexpr float kFirstRowY = 170.0f;
constexpr float kRowStep = 150.0f;
constexpr glm::vec2 kFlagSize{120.0f, 80.0f};

RectTransform* Element(std::string_view name, Engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->Place({0.5f, 0.5f}, position, size);
    return rt;
}

UIImage* Panel(RectTransform* rt, Color color, float borderScale = 1.0f) {
    auto* image = rt->gameObject().AddComponent<UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, borderScale);
    image->color = color;
    return image;
}

UIText* Label(RectTransform* rt, float size, UIText::HorizontalAlign align = UIText::HorizontalAlign::Center) {
    auto* text = rt->gameObject().AddComponent<UIText>();
    text->fontSize = size;
    text->color = kTitle;
    text->horizontalAlignment = align;
    text->autoSize = true;
    text->minFontSize = size * 0.5f;
    text->wordWrapping = false;
    return text;
}

// A button with a rounded background and a label bound to a text key.
Engine::Button* TextButton(std::string_view name, Engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                           Color color, std::string key) {
    RectTransform* rt = Element(name, parent, position, size);
    UIImage* background = Panel(rt, color);
    auto* button = rt->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    button->pressedScale = 0.95f;
    RectTransform* labelRect = RectTransform::Create("Label", &rt->transform());
    labelRect->Stretch({16.0f, 8.0f}, {16.0f, 8.0f});
    LocalizationManager::BindUIText(*Label(labelRect, size.y * 0.45f), std::move(key));
    return button;
}

LocaleSlot* BuildSlot(Engine::Transform& parent, int index, const GameConfig& config) {
    const int column = index % 2;
    const int row = index / 2;
    const glm::vec2 position{column == 0 ? -kColumnX : kColumnX, kFirstRowY - kRowStep * static_cast<float>(row)};
    RectTransform* rt = Element(fmt::format("LocaleSlot{}", index), parent, position, kSlotSize);

    auto* slot = rt->gameObject().AddComponent<LocaleSlot>();
    slot->defaultColor = config.languageDefaultColor;
    slot->selectedColor = config.languageSelectedColor;
    UIImage* background = Panel(rt, config.languageDefaultColor);
    slot->slotImage = Engine::HandleOf(background);
    auto* button = rt->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    slot->button = Engine::HandleOf(button);

    RectTransform* flag = Element("Flag", rt->transform(), {-kSlotSize.x / 2 + 30.0f + kFlagSize.x / 2, 0.0f}, kFlagSize);
    auto* flagImage = flag->gameObject().AddComponent<UIImage>();
    flagImage->SetSprite(ArtNames::FlagIcon(index));
    flagImage->preserveAspect = true;
    flagImage->raycastTarget = false;
    slot->flagImage = Engine::HandleOf(flagImage);

    const float nameLeft = -kSlotSize.x / 2 + 30.0f + kFlagSize.x + 30.0f;
    const float nameWidth = kSlotSize.x / 2 - 24.0f - nameLeft;
    RectTransform* name = Element("Name", rt->transform(), {nameLeft + nameWidth / 2, 0.0f}, {nameWidth, 90.0f});
    UIText* nameText = Label(name, 48.0f, UIText::HorizontalAlign::Left);
    const auto& names = config.supportedLanguages;
    nameText->SetText(index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : std::string());
    slot->nameText = Engine::HandleOf(nameText);

    slot->SetActive(false);
    return slot;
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

    // The dimmed backdrop takes the taps that miss the panel, so nothing behind reacts.
    RectTransform* backdrop = RectTransform::Create("Backdrop", &root->transform());
    backdrop->Stretch();
    backdrop->gameObject().AddComponent<UIImage>()->color = kBackdrop;

    RectTransform* panel = Element("Panel", root->transform(), {0.0f, 0.0f}, kPanelSize);
    Panel(panel, kPanel);

    RectTransform* title = Element("Title", panel->transform(), {0.0f, kPanelSize.y / 2 - 80.0f}, {800.0f, 100.0f});
    LocalizationManager::BindUIText(*Label(title, 64.0f), "Language");

    RectTransform* close = Element("CloseButton", panel->transform(),
                                   {kPanelSize.x / 2 - 70.0f, kPanelSize.y / 2 - 70.0f}, {84.0f, 84.0f});
    auto* closeImage = close->gameObject().AddComponent<UIImage>();
    closeImage->SetSprite(Engine::UISprites::kCircle);
    closeImage->color = kCloseButton;
    auto* closeButton = close->gameObject().AddComponent<Engine::Button>();
    closeButton->pressedScale = 0.9f;
    RectTransform* cross = RectTransform::Create("Label", &close->transform());
    cross->Stretch();
    Label(cross, 56.0f)->SetText("\u00D7");
    selector->Listen(closeButton->onClick, [selector] { selector->Close(); });

    const int count = static_cast<int>(config.supportedLanguages.size());
    for (int i = 0; i < count; ++i) {
        LocaleSlot* slot = BuildSlot(panel->transform(), i, config);
        selector->localeSlots.push_back(Engine::HandleOf(slot));
        selector->Listen(slot->button->onClick, [selector, i] { selector->SelectLanguage(i); });
    }

    Engine::Button* save = TextButton("SaveButton", panel->transform(), {0.0f, -kPanelSize.y / 2 + 95.0f},
                                      {420.0f, 110.0f}, config.activeColor, "Save");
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
