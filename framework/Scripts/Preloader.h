// The loading screen's bar: a track with a fill running from 0 to 100 and the percentage under
// it. It belongs to the first scene; the hub's start-up sequence shows it (EnableLoadingBar) and
// moves it to 30, 60, 80 and 100 as the steps finish (SetProcess). Preloader::Ref is the bar of
// the first scene while it is loaded.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmora::Engine {
class CanvasGroup;
class Slider;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class Preloader : public Engine::Component {
public:
    static inline Preloader* Ref = nullptr;

    static constexpr float kFadeInSeconds = 1.0f;

    Engine::Slider* sliderLoadingBar = nullptr;
    Engine::UIText* textLoadingBar = nullptr;
    Engine::CanvasGroup* loadingBar = nullptr;

    // A "Preloader" holder under parent with the bar group ("LoadingBar" with "Slider" and
    // "Text"), hidden.
    static Preloader* Build(Engine::Transform& parent);

    void Awake() override;
    void OnDestroy() override;

    void EnableLoadingBar();
    void SetProcess(float newValue);
    // The label under the bar, in whole percent.
    void ShowPercent(float value);

private:
    Engine::Tween fade;
};

}  // namespace Zelmora::Game
