// The settings window, opened from the top bar's gear: switches for music, sounds and vibrations
// (ZelmoraToggle rows that read and write the audio service's settings; the vibrations row only
// while something connected can vibrate, the window closing up around it otherwise, also when a
// controller comes or goes while it is open), the language row that
// opens the language picker, and three buttons: mail to support, the privacy policy in the
// browser, and the installation's id copied for a support reply. The version sits at the bottom.
//
// The window opens with the window manager's panel animation (ShowSettingsModal). The support
// address and the web site are deployment settings, read from the "support" and "consent"
// sections of the settings file when the template is built; nothing of them is compiled in.
#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Modals/BaseModal.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class LanguageSelector;
class ZelmoraToggle;

class SettingsModal : public BaseModal {
public:
    static constexpr const char* kSupportSubject = "Squirmix - Support Request";
    // How long the "copied" note stays before it fades.
    static constexpr float kCopiedNoteSeconds = 1.6f;

    // The flag and the name of the language in use.
    Engine::UIImage* languageButtonIcon = nullptr;
    Engine::UIText* languageValueText = nullptr;
    ZelmoraToggle* musicToggle = nullptr;
    ZelmoraToggle* soundToggle = nullptr;
    ZelmoraToggle* vibrationToggle = nullptr;
    // The support mail address and the privacy page; empty when the settings file lacks them,
    // and then their buttons only say so in the log.
    std::string supportEmail;
    std::string privacyPolicyUrl;
    // The picker the language row opens (absent without a hub to switch the language through).
    Engine::Handle<LanguageSelector> languageSelector;
    // The small note over the copy button that tells the player the id is on the clipboard.
    Engine::CanvasGroup* copiedNote = nullptr;

    // The window's template, registered with the window manager under its key.
    static Engine::GameObject* Build(Engine::Transform* parent);
    // support.email of the settings file; empty (logged) when it cannot be read.
    static std::string LoadSupportEmail(const std::filesystem::path& settingsFile);

    // The language row: the catalogue's flag and name of the selected language.
    void SetData();
    // Opens the mail composer on a message to support with the subject and a body that carries
    // the version, the device model and the system.
    void OnSupportButtonClicked();
    // The whole "mailto:" address OnSupportButtonClicked opens.
    std::string SupportMailAddress() const;
    // Percent-encodes text for an address; spaces come out as %20, never as +.
    static std::string EscapeURL(std::string_view url);
    // Puts the installation's id on the clipboard.
    static void CopyToClipboard();
    void OpenPrivacyPolicy();
    void PlayButtonSound();
    // The language row: shows the picker on the current language.
    void OpenLanguageSelector();
    // The copy button: the id to the clipboard, and the note that says so.
    void CopyIdClicked();

    // Shows or hides the vibrations row, moving the rest of the window to close the gap.
    void ShowVibrationRow(bool shown);
    bool IsVibrationRowShown() const { return vibrationRowShown; }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A part of the window that moves by half a row when the vibrations row goes: up for what is
    // above it (the window's top edge comes down), down for what is below (its bottom goes up).
    struct Placed {
        Engine::Handle<Engine::RectTransform> rect;
        glm::vec2 position;
        bool belowVibrations;
    };
    void Place(Engine::RectTransform* rect, bool belowVibrations);

    std::vector<Placed> placed;
    Engine::Handle<Engine::RectTransform> body;
    Engine::Handle<Engine::RectTransform> vibrationRow;
    bool vibrationRowShown = true;
    // Where the "copied" note rests, over the copy button wherever the layout put it.
    float copiedNoteY = 0.0f;
    Engine::Tween noteFade;
    Engine::Tween noteRise;
};

}  // namespace Zelmora::Game
