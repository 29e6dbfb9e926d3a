/*
 * Joins a two-state switch in a settings row to the audio service. Create builds both looks of the
 * switch in the same place and adds the Toggle and this component to the row. From then on a
 * change runs Toggle, which writes the setting, while OnEnable goes the other way and loads the
 * stored setting into the switch. Both paths end in UpdateToggleVisual, which reads the state of
 * the Toggle and not the stored one.
 */
#include "game/Scripts/ZelmoraToggle.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ZelmoraManager.h"

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {

constexpr glm::vec2 kSwitchSize{176.0f, 84.0f};
constexpr float kKnobInset = 8.0f;
constexpr float kLip = 8.0f;

// Null both without a hub and with a hub that has no audio service, so callers have one pointer to
// check.
AudioManager* Audio() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    return hub ? hub->Audio : nullptr;
}

Engine::UIImage* Pill(RectTransform& rect, Color color) {
    auto* image = rect.gameObject().AddComponent<Engine::UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.75f);
    image->color = color;
    // The pictures take no taps themselves, because the Toggle that should receive them sits on
    // the row.
    image->raycastTarget = false;
    return image;
}

// One look of the switch: a track with a darker lip under it, a white knob at one end and a
// mark at the other, so on and off read apart even without colour.
Engine::GameObject* Status(Engine::Transform& parent, std::string_view name, bool on) {
    RectTransform* root = RectTransform::Create(name, &parent);
    root->Stretch();
    Pill(*root, on ? Color::Hex(0x1F8A3B) : Color::Hex(0x4A4F73));
    RectTransform* face = RectTransform::Create("Track", &root->transform());
    // The lighter track stops 8 * 0.6 = 4.8 units short of the bottom, and the strip of the root's
    // darker pill left there is the lip.
    face->Stretch({0.0f, kLip * 0.6f}, {0.0f, 0.0f});
    Pill(*face, on ? Color::Hex(0x45DB68) : Color::Hex(0x8A90B8));

    const float knob = kSwitchSize.y - 2.0f * kKnobInset;
    // The knob is 84 - 16 = 68 units wide, so its centre lies 88 - 8 - 34 = 46 units from the
    // middle: +46 when on, -46 when off. The mark goes to the other end, 4 units further in, at
    // -42 or +42.
    const float knobX = kSwitchSize.x * 0.5f - kKnobInset - knob * 0.5f;
    RectTransform* knobRect = RectTransform::Create("Knob", &root->transform());
    knobRect->Place({0.5f, 0.5f}, {on ? knobX : -knobX, 2.0f}, {knob, knob});
    auto* knobImage = knobRect->gameObject().AddComponent<Engine::UIImage>();
    knobImage->SetSprite(Engine::UISprites::kCircle);
    knobImage->color = Color::Hex(0xFFFFFF);
    knobImage->raycastTarget = false;

    RectTransform* markRect = RectTransform::Create("Mark", &root->transform());
    markRect->Place({0.5f, 0.5f}, {on ? -knobX + 4.0f : knobX - 4.0f, 4.0f}, {knob, knob});
    auto* mark = markRect->gameObject().AddComponent<Engine::UIText>();
    mark->SetText(on ? "<b>\u2714</b>" : "<b>\u2716</b>");
    mark->fontSize = knob * 0.62f;
    mark->color = on ? Color::Hex(0xFFFFFF) : Color::Hex(0x3A3F63);
    return &root->gameObject();
}

}  // namespace

ZelmoraToggle* ZelmoraToggle::Create(Engine::Transform& row, ToggleType type, glm::vec2 switchPosition) {
    RectTransform* track = RectTransform::Create("Switch", &row);
    track->Place({0.5f, 0.5f}, switchPosition, kSwitchSize);
    Engine::GameObject* on = Status(track->transform(), "On", true);
    Engine::GameObject* off = Status(track->transform(), "Off", false);

    auto* control = row.gameObject().AddComponent<Engine::Toggle>();
    auto* result = row.gameObject().AddComponent<ZelmoraToggle>();
    result->type = type;
    result->toggle = Engine::HandleOf(control);
    // The order matters: UpdateToggleVisual shows index 0 for on and index 1 for off.
    result->toggleStatuses = {Engine::HandleOf(on), Engine::HandleOf(off)};
    // The value passed with the change is dropped, since Toggle asks the control for its state.
    result->Listen(control->onValueChanged, [result](bool) { result->Toggle(); });
    return result;
}

bool ZelmoraToggle::StoredSetting(ToggleType type) {
    const AudioManager* audio = Audio();
    if (!audio) return false;
    switch (type) {
        case ToggleType::Sounds: return audio->IsSoundAllowed();
        case ToggleType::Music: return audio->IsMusicAllowed();
        case ToggleType::Vibration: return audio->AreVibrationsAllowed();
    }
    return false;
}

void ZelmoraToggle::OnEnable() {
    // Showing the stored value must not store it again (nor restart the music), so the switch
    // is set without raising its change.
    if (Engine::Toggle* control = toggle.Get()) control->SetIsOn(StoredSetting(type), false);
    UpdateToggleVisual();
}

void ZelmoraToggle::Toggle() {
    const Engine::Toggle* control = toggle.Get();
    AudioManager* audio = Audio();
    if (!control || !audio) {
        Engine::Log::Warning("A settings switch changed with no audio service to store it");
        // The picture still follows the switch when nothing could be stored; with the control gone
        // it shows off.
        UpdateToggleVisual();
        return;
    }
    const bool on = control->isOn();
    switch (type) {
        case ToggleType::Sounds: audio->SetSounds(on); break;
        case ToggleType::Music: audio->SetMusic(on); break;
        case ToggleType::Vibration: audio->SetVibrations(on); break;
    }
    UpdateToggleVisual();
}

void ZelmoraToggle::UpdateToggleVisual() {
    const Engine::Toggle* control = toggle.Get();
    const bool on = control && control->isOn();
    if (Engine::GameObject* shown = toggleStatuses[0].Get()) shown->SetActive(on);
    if (Engine::GameObject* shown = toggleStatuses[1].Get()) shown->SetActive(!on);
}

}  // namespace Zelmora::Game
