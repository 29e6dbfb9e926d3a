// The language picker the settings window opens, dressed like every other window (outlined body,
// orange title ribbon, round close button, chunky Save button): one LocaleSlot card per language
// with its flag and name, the current language highlighted when it opens. Tapping an entry only highlights it (and
// clicks); Save switches the game to it through the localisation manager, which stores it and
// raises LanguageChanged, then refreshes the settings window and hides the picker. Closing without
// Save changes nothing.
//
// Create builds the picker hidden under a canvas element; the settings window keeps it, sets
// `settings` to its own refresh and shows it with SetActive(true) on its object.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

struct GameConfig;
class LocaleSlot;
class LocalizationManager;

class LanguageSelector : public Engine::Component {
public:
    // The highlighted entry; -1 before the picker first opens.
    int SelectedLanguage = -1;
    // The hub's localisation service the choice is saved through.
    LocalizationManager* localization = nullptr;
    // Refreshes the settings window after a save (its language flag and name).
    std::function<void()> settings;
    // One per language, in language order.
    std::vector<Engine::Handle<LocaleSlot>> localeSlots;

    // The picker under parent (stretched over it), hidden, with an entry per catalogue language.
    static LanguageSelector* Create(Engine::Transform* parent, LocalizationManager* localization,
                                    const GameConfig& config);

    // Highlights the manager's current language.
    void SetData();
    // A tap on entry index: moves the highlight there and clicks.
    void SelectLanguage(int index);
    // The confirm button: switches to the highlighted language, refreshes the settings, hides.
    void Save();
    // The close button: hides without changing the language.
    void Close();

    void OnEnable() override;
};

}  // namespace Zelmora::Game
