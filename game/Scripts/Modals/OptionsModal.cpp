/*
 * Lists the player's options as rows, each with a name, a value and a button on either side of it.
 * The buttons call Step, which works out the next value, stores it through PlayerOptions and has
 * Refresh rewrite all the rows from the stored values. The window keeps no copy of the settings,
 * so what it shows is what PlayerOptions returns. StepOf and IsChoice decide how each option moves
 * and reads.
 */
#include "game/Scripts/Modals/OptionsModal.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"

#include <fmt/format.h>

namespace Zelmora::Game {

namespace {
constexpr glm::vec2 kBodySize{1240.0f, 1000.0f};
// Nine rows run from 330 down to 330 - 8 * 84 = -342. A row is 74 high, which leaves a gap of 10,
// and the lowest edge, -379, stays within the body's half height of 500.
constexpr float kFirstRowY = 330.0f;
constexpr float kRowStep = 84.0f;
constexpr glm::vec2 kRowSize{1120.0f, 74.0f};

// Sizes and scales move by ten percent, the dead zone by one, choices by one.
int StepOf(const PlayerOptions::Range& option) {
    // Options are recognised by address, so callers must pass the PlayerOptions constants
    // themselves; a copy would match nothing and fall through to a step of one.
    if (&option == &PlayerOptions::kJoystickSize || &option == &PlayerOptions::kInterfaceScale) return 10;
    if (&option == &PlayerOptions::kJoystickDeadZone) return 1;
    return 1;
}
// A new option left out of StepOf counts as a choice: it wraps round and reads On or Off. A
// percentage therefore has to be named in StepOf, and also here if it moves by one.
bool IsChoice(const PlayerOptions::Range& option) { return StepOf(option) == 1 && &option != &PlayerOptions::kJoystickDeadZone; }
}  // namespace

// Options with words of their own come first, because the general On or Off test would catch them
// too. What remains is a percentage, so 110 reads "110 %".
std::string OptionsModal::Describe(const PlayerOptions::Range& option, int value) {
    if (&option == &PlayerOptions::kJoystickFloating) return ModalTexts::Get(value ? "Floating" : "Fixed");
    if (&option == &PlayerOptions::kBoostOnLeft) return ModalTexts::Get(value ? "Left" : "Right");
    if (&option == &PlayerOptions::kPlayerMarker) {
        static const char* kMarkers[] = {"Off", "Outline", "Arrow"};
        // The clamp keeps an out-of-range value from reading past the three names; a 5 would read
        // as Arrow.
        return ModalTexts::Get(kMarkers[std::clamp(value, 0, 2)]);
    }
    if (IsChoice(option)) return ModalTexts::Get(value ? "On" : "Off");
    return fmt::format("{} %", value);
}

Engine::GameObject* OptionsModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<OptionsModal>("OptionsModal", parent, kBodySize, ModalTexts::Get("Options"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    struct Entry {
        const PlayerOptions::Range* option;
        const char* key;
    };
    const Entry entries[] = {
        {&PlayerOptions::kInterfaceScale, "InterfaceScale"}, {&PlayerOptions::kFullscreen, "Fullscreen"},
        {&PlayerOptions::kJoystickSize, "JoystickSize"},     {&PlayerOptions::kJoystickDeadZone, "JoystickDeadZone"},
        {&PlayerOptions::kJoystickFloating, "JoystickMode"}, {&PlayerOptions::kBoostOnLeft, "BoostSide"},
        {&PlayerOptions::kPlayerMarker, "PlayerMarker"},     {&PlayerOptions::kReducedMotion, "ReducedMotion"},
        {&PlayerOptions::kShowFps, "ShowFps"},
    };
    int index = 0;
    for (const Entry& entry : entries) {
        Engine::RectTransform* row = Engine::RectTransform::Create(std::string(entry.option->key) + "Row", &b);
        row->Place({0.5f, 0.5f}, {0.0f, kFirstRowY - kRowStep * static_cast<float>(index++)}, kRowSize);
        auto* strip = row->gameObject().AddComponent<Engine::UIImage>();
        strip->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
        strip->color = WindowLook::kWellColor;
        Engine::UIText* label = WindowLook::Label(row->transform(), "Label", ModalTexts::Get(entry.key), 38.0f,
                                                  {-250.0f, 2.0f}, {580.0f, 66.0f});
        label->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
        // The label's shadow is a separate text beside it, so it needs the same alignment or it
        // would drift away from the words.
        if (Engine::Transform* shadow = row->transform().Find("LabelShadow"))
            if (auto* text = shadow->gameObject().GetComponent<Engine::UIText>())
                text->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
        // The listeners outlive the local entries array, so they capture the option's own pointer
        // and not a reference to the entry.
        const PlayerOptions::Range* option = entry.option;
        Engine::Button* less = WindowLook::MakeButton(row->transform(), "Less", "<", WindowLook::ButtonStyle::Blue,
                                                      {170.0f, 0.0f}, {76.0f, 62.0f});
        less->Listen(less->onClick, [window, option] { window->Step(*option, -1); });
        Engine::UIText* value = WindowLook::Label(row->transform(), "Value", "", 38.0f, {335.0f, 2.0f}, {230.0f, 66.0f});
        Engine::Button* more = WindowLook::MakeButton(row->transform(), "More", ">", WindowLook::ButtonStyle::Blue,
                                                      {500.0f, 0.0f}, {76.0f, 62.0f});
        more->Listen(more->onClick, [window, option] { window->Step(*option, 1); });
        // The value text is held by a handle, which lets Refresh skip it if it no longer exists.
        window->rows.push_back({option, Engine::HandleOf(value)});
    }
    window->Refresh();
    return &window->gameObject();
}

void OptionsModal::Step(const PlayerOptions::Range& option, int direction) {
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
    int value = PlayerOptions::Get(option) + direction * StepOf(option);
    // Choices go round; amounts stop at their ends.
    if (IsChoice(option)) {
        const int count = option.maximum - option.minimum + 1;
        // The remainder of a negative number is negative in C++, hence the added count. With a
        // range of 0 to 2, stepping up from 2 gives 3 and wraps to 0, while stepping down from 0
        // gives -1, then 2.
        value = option.minimum + ((value - option.minimum) % count + count) % count;
    }
    // An amount is passed on without a limit applied here, and Refresh then shows what Get
    // returns, not the value computed above.
    PlayerOptions::Set(option, value);
    // The stored setting alone would not change the window, so fullscreen is applied at once.
    if (&option == &PlayerOptions::kFullscreen) Engine::Application::SetFullscreen(PlayerOptions::Fullscreen());
    Refresh();
}

void OptionsModal::Refresh() {
    for (const Row& row : rows)
        if (auto* label = row.value.Get()) label->SetText(Describe(*row.option, PlayerOptions::Get(*row.option)));
}

// Values may have changed while the window was hidden, so they are read again each time it is
// enabled.
void OptionsModal::OnEnable() {
    BaseModal::OnEnable();
    Refresh();
}

}  // namespace Zelmora::Game
