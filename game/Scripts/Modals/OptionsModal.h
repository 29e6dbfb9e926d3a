// The controls and accessibility options, opened from the settings window: each row names an
// option and shows its value between a "<" and a ">" button that step it (sizes and scales by
// ten percent, choices round in turn). Every change is stored at once with the local preferences
// and takes effect at once where it shows (the interface scale, fullscreen, the frame counter);
// the match's own options (joystick, boost side, marker, reduced motion) apply from its next start.
#pragma once

#include "engine/core/Handle.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/PlayerOptions.h"

#include <string>
#include <vector>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class OptionsModal : public BaseModal {
public:
    static Engine::GameObject* Build(Engine::Transform* parent);

    // Moves the option by one step (a negative one steps back), wrapping choices around.
    void Step(const PlayerOptions::Range& option, int direction);
    // The value texts from the stored options.
    void Refresh();
    // How an option's value reads in its row ("120 %", "On", "Outline").
    static std::string Describe(const PlayerOptions::Range& option, int value);

    void OnEnable() override;

private:
    struct Row {
        const PlayerOptions::Range* option;
        Engine::Handle<Engine::UIText> value;
    };
    std::vector<Row> rows;
};

}  // namespace Zelmora::Game
