/*
 * Builds the settings window and keeps its layout, language row and copied note up to date. Build
 * lays everything out once with the vibration row visible and records the movable parts through
 * Place; ShowVibrationRow later shifts them from those recorded positions. OnEnable settles that
 * layout and then calls SetData to show the current language, as the language picker also does
 * through its callback. The support and privacy addresses are read from settings.json during
 * Build, and their buttons only log a warning when they are empty. The two note animations are
 * kept so that a new tap or OnDestroy can stop them.
 */
#include "game/Scripts/Modals/SettingsModal.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/LanguageSelector.h"
#include "game/Scripts/ZelmoraToggle.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIText;

namespace {

constexpr glm::vec2 kBodySize{1000.0f, 940.0f};
constexpr glm::vec2 kRowSize{880.0f, 104.0f};
// Rows are 104 high, so a step of 116 leaves 12 between them: their centres fall at 300, 184, 68
// and, for the language row, -48.
constexpr float kRowStep = 116.0f;
constexpr float kFirstRowY = 300.0f;
constexpr float kIconSize = 80.0f;
// Where a row's parts sit, from its centre.
constexpr float kIconX = -kRowSize.x * 0.5f + 24.0f + kIconSize * 0.5f;
// With a row 880 wide the badge centre is at -376, the label starts at -312 and the switch centre
// is at 328.
constexpr float kLabelLeft = kIconX + kIconSize * 0.5f + 24.0f;
constexpr float kSwitchX = kRowSize.x * 0.5f - 24.0f - 88.0f;
constexpr float kButtonsY = -200.0f;
constexpr float kCopyY = -325.0f;
constexpr float kVersionY = -420.0f;

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

std::string Text(std::string_view key) { return LocalizationManager::GetUIText(key); }

// The window's own texts follow the language through their bindings (the picker's Save switches it
// while this window stays open behind).
void Bind(UIText* label, std::string key) {
    if (label) LocalizationManager::BindBoldUIText(*label, std::move(key));
}

// A row of the window: a dark rounded strip that takes taps, a round coloured badge with a
// symbol on its left, and its name beside it.
RectTransform* Row(Engine::Transform& body, std::string_view name, int index, Color badge, std::string_view symbol,
                   UIText*& label) {
    RectTransform* row = RectTransform::Create(name, &body);
    row->Place({0.5f, 0.5f}, {0.0f, kFirstRowY - kRowStep * static_cast<float>(index)}, kRowSize);
    auto* strip = row->gameObject().AddComponent<Engine::UIImage>();
    strip->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.2f);
    strip->color = WindowLook::kWellColor;

    RectTransform* icon = RectTransform::Create("Icon", &row->transform());
    icon->Place({0.5f, 0.5f}, {kIconX, 0.0f}, {kIconSize, kIconSize});
    auto* disc = icon->gameObject().AddComponent<Engine::UIImage>();
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->color = badge;
    // The badge lets taps through to the strip, which is the part that takes them for the whole
    // row.
    disc->raycastTarget = false;
    WindowLook::Label(icon->transform(), "Symbol", "<b>" + std::string(symbol) + "</b>", kIconSize * 0.55f,
                      {0.0f, 2.0f}, {kIconSize, kIconSize}, WindowLook::kTextColor, false);

    const float width = 380.0f;
    label = WindowLook::Label(row->transform(), "Label", "", 46.0f, {kLabelLeft + width * 0.5f, 2.0f},
                              {width, kRowSize.y - 16.0f});
    label->horizontalAlignment = UIText::HorizontalAlign::Left;
    // The label draws its shadow as a separate text, which has to take the same alignment or it
    // would no longer lie under the letters.
    if (Engine::Transform* shadow = row->transform().Find("LabelShadow"))
        if (auto* text = shadow->gameObject().GetComponent<UIText>()) text->horizontalAlignment = label->horizontalAlignment;
    return row;
}

}  // namespace

Engine::GameObject* SettingsModal::Build(Engine::Transform* parent) {
    RectTransform* body = nullptr;
    auto* window = WindowLook::Window<SettingsModal>("SettingsModal", parent, kBodySize, Text("Settings"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Bind(WindowLook::Title(*body), "Settings");
    // The panel animation brings the window from here to full opacity and size.
    window->canvasGroup->alpha = 0.0f;
    body->transform().SetLocalScale(glm::vec3(1.15f, 1.15f, 1.0f));
    window->body = Engine::HandleOf(body);
    window->copiedNoteY = kCopyY;

    const std::filesystem::path settingsFile = Engine::Paths::Data("settings.json");
    window->supportEmail = LoadSupportEmail(settingsFile);
    window->privacyPolicyUrl = AdsConsentManager::Settings::Load(settingsFile).PrivacyPolicyUrl();

    struct SwitchRow {
        const char* name;
        ZelmoraToggle::ToggleType type;
        Color badge;
        const char* symbol;
        const char* key;
        ZelmoraToggle** field;
    };
    // The order of the entries is the order of the rows, top to bottom. Each carries the address
    // of the window's own pointer, so the loop can store the new toggle there.
    const SwitchRow switches[] = {
        {"MusicToggle", ZelmoraToggle::ToggleType::Music, Color::Hex(0xA66BFF), "\u266B", "Music", &window->musicToggle},
        {"SoundToggle", ZelmoraToggle::ToggleType::Sounds, Color::Hex(0x38A8FF), "\u25C0)", "Sounds",
         &window->soundToggle},
        {"VibrationToggle", ZelmoraToggle::ToggleType::Vibration, Color::Hex(0xFF8A3D), "\u224B", "Vibrations",
         &window->vibrationToggle},
    };
    int index = 0;
    for (const SwitchRow& row : switches) {
        UIText* label = nullptr;
        RectTransform* rect = Row(b, row.name, index++, row.badge, row.symbol, label);
        // The vibration row is hidden rather than moved, so it gets its own handle and stays out
        // of the placed parts.
        if (row.type == ZelmoraToggle::ToggleType::Vibration) window->vibrationRow = Engine::HandleOf(rect);
        else window->Place(rect, false);
        Bind(label, row.key);
        ZelmoraToggle* toggle = ZelmoraToggle::Create(rect->transform(), row.type, {kSwitchX, 0.0f});
        *row.field = toggle;
        // After the toggle's own listener, so switching sounds on already clicks.
        window->Listen(toggle->toggle->onValueChanged, [window](bool) { window->PlayButtonSound(); });
    }

    // The language row: the flag and the name of the language in use, and an arrow to the picker.
    UIText* languageLabel = nullptr;
    RectTransform* language = Row(b, "LanguageButton", index, Color::Hex(0x3DD15F), "\u2691", languageLabel);
    // The language row and everything placed after it lie below the vibration row, hence true:
    // these parts move up when it is hidden.
    window->Place(language, true);
    Bind(languageLabel, "Language");
    auto* languageButton = language->gameObject().AddComponent<Engine::Button>();
    languageButton->SetTargetGraphic(language->gameObject().GetComponent<Engine::UIImage>());
    languageButton->pressedScale = 0.97f;
    window->languageButtonIcon =
        WindowLook::Picture(language->transform(), "Flag", {40.0f, 0.0f}, {96.0f, 72.0f});
    window->languageValueText =
        WindowLook::Label(language->transform(), "Value", "", 42.0f, {225.0f, 2.0f}, {240.0f, 80.0f});
    window->languageValueText->horizontalAlignment = UIText::HorizontalAlign::Left;
    if (Engine::Transform* shadow = language->transform().Find("ValueShadow"))
        if (auto* text = shadow->gameObject().GetComponent<UIText>()) text->horizontalAlignment = UIText::HorizontalAlign::Left;
    WindowLook::Label(language->transform(), "Arrow", "<b>\u276F</b>", 44.0f, {kRowSize.x * 0.5f - 44.0f, 2.0f},
                      {50.0f, 80.0f}, WindowLook::kSoftTextColor);
    languageButton->Listen(languageButton->onClick, [window] { window->OpenLanguageSelector(); });

    Engine::Button* support = WindowLook::MakeButton(b, "SupportButton", Text("Support"), WindowLook::ButtonStyle::Blue,
                                                     {-222.0f, kButtonsY}, {424.0f, 112.0f});
    window->Place(support->gameObject().GetComponent<RectTransform>(), true);
    Bind(WindowLook::Caption(*support), "Support");
    support->Listen(support->onClick, [window] {
        window->PlayButtonSound();
        window->OnSupportButtonClicked();
    });
    Engine::Button* privacy = WindowLook::MakeButton(b, "PrivacyButton", Text("PrivacyPolicy"),
                                                     WindowLook::ButtonStyle::Purple, {222.0f, kButtonsY},
                                                     {424.0f, 112.0f});
    window->Place(privacy->gameObject().GetComponent<RectTransform>(), true);
    Bind(WindowLook::Caption(*privacy), "PrivacyPolicy");
    privacy->Listen(privacy->onClick, [window] {
        window->PlayButtonSound();
        window->OpenPrivacyPolicy();
    });
    Engine::Button* copy = WindowLook::MakeButton(b, "CopyIdButton", Text("CopyId"), WindowLook::ButtonStyle::Yellow,
                                                  {-222.0f, kCopyY}, {424.0f, 100.0f});
    window->Place(copy->gameObject().GetComponent<RectTransform>(), true);
    Bind(WindowLook::Caption(*copy), "CopyId");
    copy->Listen(copy->onClick, [window] { window->CopyIdClicked(); });
    // Controls and accessibility have a window of their own.
    Engine::Button* options = WindowLook::MakeButton(b, "OptionsButton", Text("Options"), WindowLook::ButtonStyle::Green,
                                                     {222.0f, kCopyY}, {424.0f, 100.0f});
    window->Place(options->gameObject().GetComponent<RectTransform>(), true);
    Bind(WindowLook::Caption(*options), "Options");
    // The sound plays only when there is a window manager to open the options, so a press that can
    // do nothing stays silent.
    options->Listen(options->onClick, [] {
        if (ZelmoraManager* hub = Hub(); hub && hub->Content) {
            if (hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
            hub->Content->ShowOptionsModal();
        }
    });

    // The note that covers the copy button for a moment after a tap, rising a little as it goes.
    RectTransform* note = RectTransform::Create("CopiedNote", &b);
    note->Place({0.5f, 0.5f}, {-222.0f, kCopyY}, {440.0f, 92.0f});
    auto* noteBack = note->gameObject().AddComponent<Engine::UIImage>();
    noteBack->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.4f);
    noteBack->color = Color::Hex(0x23A94A);
    noteBack->raycastTarget = false;
    Bind(WindowLook::Label(note->transform(), "Text", "", 38.0f, {0.0f, 2.0f}, {420.0f, 76.0f}),
                  "IdCopied");
    // Registered while it rests at kCopyY, so it follows the copy button when the layout moves.
    window->Place(note, true);
    window->copiedNote = note->gameObject().AddComponent<Engine::CanvasGroup>();
    // The note lies over the copy button, so it must not catch taps: a second tap has to reach the
    // button to start the note again.
    window->copiedNote->blocksRaycasts = false;
    note->gameObject().SetActive(false);

    UIText* version = WindowLook::Label(b, "Version", "Version " + Engine::Device::ApplicationVersion(), 32.0f,
                                        {0.0f, kVersionY}, {600.0f, 50.0f}, WindowLook::kSoftTextColor, false);
    window->Place(version->gameObject().GetComponent<RectTransform>(), true);

    // The picker covers the whole screen over the window; it refreshes the language row on Save.
    if (ZelmoraManager* hub = Hub(); hub && hub->Localization) {
        // Without a localization manager no picker is created; the handle stays empty and
        // OpenLanguageSelector answers with a warning.
        LanguageSelector* selector =
            LanguageSelector::Create(&window->transform(), hub->Localization, hub->gameConfig);
        selector->settings = [window] { window->SetData(); };
        window->languageSelector = Engine::HandleOf(selector);
    }
    return &window->gameObject();
}

std::string SettingsModal::LoadSupportEmail(const std::filesystem::path& settingsFile) {
    std::ifstream in(settingsFile);
    // The last argument turns exceptions off, so broken JSON gives a discarded value, and a file
    // that cannot be opened gives null. Neither is an object, so both end in the warning and an
    // empty address.
    const auto root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    // Each key is checked before it is read, because the const index operator of this library is
    // undefined for a missing key.
    if (root.is_object() && root.contains("support") && root["support"].is_object()) {
        const auto& section = root["support"];
        if (section.contains("email") && section["email"].is_string()) return section["email"].get<std::string>();
    }
    Engine::Log::Warning("Settings: support.email is missing");
    return "";
}

void SettingsModal::Place(RectTransform* rect, bool belowVibrations) {
    // The position is taken as it is at this moment, so a part must be at its full-layout place
    // before the call. Keeping that original lets ShowVibrationRow run any number of times without
    // drift.
    if (rect) placed.push_back({Engine::HandleOf(rect), rect->anchoredPosition(), belowVibrations});
}

void SettingsModal::ShowVibrationRow(bool shown) {
    vibrationRowShown = shown;
    if (RectTransform* row = vibrationRow.Get()) row->gameObject().SetActive(shown);
    // Half a row is 58, so hiding the row takes the panel from 940 to 824 high and brings its top
    // and bottom edges in by 58 each.
    const float half = shown ? 0.0f : kRowStep * 0.5f;
    if (RectTransform* rect = body.Get()) rect->SetSizeDelta({kBodySize.x, kBodySize.y - 2.0f * half});
    for (const Placed& part : placed) {
        RectTransform* rect = part.rect.Get();
        if (!rect) continue;
        // Below the gap everything rises half a row while the top edge comes down half a row:
        // the language row lands where the vibrations row was.
        const float rise = part.belowVibrations ? half : -half;
        // With the row hidden, the sounds row goes from 184 to 126 and the language row from -48
        // to 10, again 116 apart. Once it is shown, half is 0 and each part returns to its
        // recorded place.
        rect->SetAnchoredPosition(part.position + glm::vec2(0.0f, rise));
        // The note's resting height moves with it, since CopyIdClicked starts each rise from
        // copiedNoteY.
        if (copiedNote && rect == copiedNote->gameObject().GetComponent<RectTransform>()) copiedNoteY = part.position.y + rise;
    }
}

void SettingsModal::OnEnable() {
    BaseModal::OnEnable();
    // Whether vibration is available can have changed while the window was closed, so the layout
    // is settled on every enable.
    ShowVibrationRow(AudioManager::CanVibrate());
    SetData();
}

// Compares on every frame but lays out only on a change; since the two values differ at that
// point, flipping the stored one gives the current state.
void SettingsModal::Update() {
    // A controller plugged in or pulled out while the window is open.
    if (AudioManager::CanVibrate() != vibrationRowShown) ShowVibrationRow(!vibrationRowShown);
}

// Stops both animations so that neither goes on changing the note after the window is destroyed.
void SettingsModal::OnDestroy() {
    noteFade.Kill();
    noteRise.Kill();
}

void SettingsModal::SetData() {
    const ZelmoraManager* hub = Hub();
    const int language = hub && hub->Localization ? hub->Localization->selectedLanguage : 0;
    const std::vector<std::string>* names = hub ? &hub->gameConfig.supportedLanguages : nullptr;
    if (languageButtonIcon) languageButtonIcon->SetSprite(ArtNames::FlagIcon(language));
    if (languageValueText) {
        // An index outside the list of names shows an empty text instead of reading past its end;
        // the flag is still asked for by that index.
        const bool known = names && language >= 0 && language < static_cast<int>(names->size());
        languageValueText->SetText(known ? (*names)[static_cast<size_t>(language)] : std::string());
    }
}

std::string SettingsModal::EscapeURL(std::string_view url) {
    // Form encoding first (a space becomes "+", a real "+" becomes "%2B"), then every "+" left is
    // a space and goes out as "%20": mail programs take a "+" in a mailto body literally.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Three characters per byte is the most the first pass can write, as in %0A for a line break.
    encoded.reserve(url.size() * 3);
    for (const char c : url) {
        // Where char is signed, a byte above 0x7F would be negative and index before kHex. As
        // unsigned, 0xC3 splits into 0xC and 0x3 and becomes %C3.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) encoded += c;
        else if (byte == ' ') encoded += '+';
        else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    std::string out;
    out.reserve(encoded.size());
    // For "a b+c" the first pass gives a+b%2Bc and this one a%20b%2Bc: a real plus is already
    // hidden as %2B, so it cannot be mistaken for a space.
    for (const char c : encoded) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

std::string SettingsModal::SupportMailAddress() const {
    const std::string body = "Please describe your issue here.\n\n\n---\nApp Version: " +
                             Engine::Device::ApplicationVersion() + "\nDevice Model: " + Engine::Device::Model() +
                             "\nOperating System: " + Engine::Device::OperatingSystem();
    // Subject and body are escaped because a "&" inside them would end the field early; the "?",
    // "=" and "&" written here have to stay plain. The address goes in as it stands in the
    // settings file.
    return "mailto:" + supportEmail + "?subject=" + EscapeURL(kSupportSubject) + "&body=" + EscapeURL(body);
}

void SettingsModal::OnSupportButtonClicked() {
    if (supportEmail.empty()) {
        Engine::Log::Warning("No support address is set, so there is no mail to write");
        return;
    }
    Engine::Device::OpenURL(SupportMailAddress());
}

void SettingsModal::CopyToClipboard() { Engine::Device::SetClipboardText(Engine::Device::UniqueIdentifier()); }

void SettingsModal::CopyIdClicked() {
    PlayButtonSound();
    CopyToClipboard();
    if (!copiedNote) return;
    // The note pops in where it rests, rises a little and fades after a moment; a second tap
    // starts it over.
    noteFade.Kill();
    noteRise.Kill();
    auto* rect = copiedNote->gameObject().GetComponent<RectTransform>();
    // A killed rise leaves the note partway up, so it goes back to its resting height; x is kept.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, copiedNoteY});
    copiedNote->alpha = 1.0f;
    copiedNote->gameObject().SetActive(true);
    // Real time keeps the note moving even when game time stands still, as the settings can be
    // opened from the pause window.
    noteRise = Engine::UITweens::AnchorPosY(*rect, copiedNoteY + 24.0f, kCopiedNoteSeconds)
                   .SetEase(Engine::Ease::OutSine)
                   .SetRealTime()
                   .SetTarget(copiedNote->gameObject());
    Engine::CanvasGroup* note = copiedNote;
    // The delay equals the length of the rise, so the note stays fully opaque on its way up and
    // then fades for 0.35 seconds.
    noteFade = Engine::UITweens::Fade(*copiedNote, 0.0f, 0.35f)
                   .SetDelay(kCopiedNoteSeconds)
                   .SetEase(Engine::Ease::InSine)
                   .SetRealTime()
                   .SetTarget(copiedNote->gameObject())
                   .OnComplete([note, life = Engine::HandleOf(note)] {
                       // The handle tells whether the note still exists, and the plain pointer is
                       // used only after that test.
                       if (life) note->gameObject().SetActive(false);
                   });
}

void SettingsModal::OpenPrivacyPolicy() {
    if (privacyPolicyUrl.empty()) {
        Engine::Log::Warning("No web site is set, so there is no privacy policy to open");
        return;
    }
    Engine::Device::OpenURL(privacyPolicyUrl);
}

void SettingsModal::PlayButtonSound() {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
}

void SettingsModal::OpenLanguageSelector() {
    // Empty when Build made no picker or the picker has been destroyed since.
    LanguageSelector* selector = languageSelector.Get();
    if (!selector) {
        Engine::Log::Warning("The language picker is not available here");
        return;
    }
    // Opening highlights the current language, which clicks.
    selector->gameObject().SetActive(true);
}

}  // namespace Zelmora::Game
