#include "engine/app/HeadlessDriver.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace Zelmora::Engine {

HeadlessDriver::HeadlessDriver(bool rendering, glm::ivec2 size) {
    ApplicationOptions options;
    options.headless = true;
    options.headlessRendering = rendering;
    options.size = size;
    options.audio = false;
    opened = Application::Open(options);
}

HeadlessDriver::~HeadlessDriver() {
    if (opened) Application::Close();
}

void HeadlessDriver::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / Application::kHeadlessFrameTime - 1e-4f)));
}

void HeadlessDriver::PressKey(Key key) {
    Input::InjectKey(key, true);
    RunFrames(1);
    Input::InjectKey(key, false);
}

bool HeadlessDriver::Tap(std::string_view path) {
    if (!EventSystem::current) {
        Log::Error("Cannot tap \"{}\": the scene has no event system", path);
        return false;
    }
    return EventSystem::current->Tap(path);
}

GameObject* HeadlessDriver::Find(std::string_view path) const { return SceneManager::Find(path); }

}  // namespace Zelmora::Engine
