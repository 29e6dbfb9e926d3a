/*
 * Turns the stored options into live state: Awake loads them, builds the counter and calls Apply,
 * which runs again on each options change. Update measures frames over windows of real time and
 * writes the text only when a window closes.
 */
#include "game/Scripts/Managers/DisplayOptions.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/PlayerOptions.h"

#include <fmt/format.h>

#include <cmath>

namespace Zelmora::Game {

void DisplayOptions::Awake() {
    PlayerOptions::Load();
    Listen(PlayerOptions::Changed, [this] { Apply(); });
    // Stores the state only when it differs, so a switch that began in the options is not written
    // back again.
    Listen(Engine::Application::FullscreenChanged, [](bool fullscreen) {
        if (PlayerOptions::Fullscreen() != fullscreen) PlayerOptions::Set(PlayerOptions::kFullscreen, fullscreen ? 1 : 0);
    });

    Engine::Canvas* canvas = Engine::Canvas::Create(kCanvasName, {1920.0f, 1080.0f}, 0.5f);
    canvas->sortingOrder = 1000;
    Engine::SceneManager::DontDestroyOnLoad(&canvas->gameObject());
    Engine::RectTransform* rect = Engine::RectTransform::Create("Counter", &canvas->transform());
    rect->Place({1.0f, 1.0f}, {-16.0f, -8.0f}, {260.0f, 48.0f}, {1.0f, 1.0f});
    auto* text = rect->gameObject().AddComponent<Engine::UIText>();
    text->fontSize = 32.0f;
    text->raycastTarget = false;
    text->horizontalAlignment = Engine::UIText::HorizontalAlign::Right;
    text->color = Engine::Color::Hex(0xFFFF66);
    counter = Engine::HandleOf(text);
    // Must come after the handle is set, or a counter switched off in the options would stay
    // visible until the next change.
    Apply();
}

void DisplayOptions::Apply() {
    Engine::InterfaceScale::value = PlayerOptions::InterfaceScale();
    if (auto* text = counter.Get()) text->gameObject().SetActive(PlayerOptions::ShowFps());
    // An empty text makes Update write on its first frame after the counter returns, without
    // waiting out the half second.
    if (!PlayerOptions::ShowFps()) shown.clear();
}

void DisplayOptions::Update() {
    if (!PlayerOptions::ShowFps()) return;
    ++frames;
    const double elapsed = Engine::Clock::realTime - since;
    if (elapsed < 0.5 && !shown.empty()) return;
    // 30 frames in 0.5 s give "60 FPS"; the floor on elapsed prevents division by zero.
    shown = fmt::format("{} FPS", static_cast<int>(std::lround(frames / std::max(elapsed, 1e-6))));
    frames = 0;
    since = Engine::Clock::realTime;
    if (auto* text = counter.Get()) text->SetText(shown);
}

}  // namespace Zelmora::Game
